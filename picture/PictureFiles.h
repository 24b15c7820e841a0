// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

#include <QString>

class QUrl;

namespace tintara {

// The extension of a file name, lower-cased in ASCII: from the last dot that
// stands after the last folder separator to the end, dot included; empty
// when there is no such dot.
QString lowerExtensionOf(const QString& fileName);

// Whether a file dropped on the window is taken as a picture, by its extension.
bool isDroppablePictureName(const QString& fileName);

// The local file a dropped address names, or an empty string when it names
// none: only "file" addresses with no host or "localhost" and an absolute
// path are files of this machine.
QString localFileOfDroppedUrl(const QUrl& url);

// The open dialog's filter: "All" first, then one entry a kind, as
// "description|patterns" pairs.
QString openDialogFilter();

} // namespace tintara
