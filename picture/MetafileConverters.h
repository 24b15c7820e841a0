// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#pragma once

// Metafile converters, kept apart from Qt: the metafile libraries' headers
// define macros that clash with Qt's.

#include <string>

namespace tintara {

// An SVG document, or an empty string when the metafile cannot be read. The
// converters take a buffer they may write to, so the contents come by value.
std::string enhancedMetafileToSvg(std::string contents);
std::string windowsMetafileToSvg(std::string contents);

} // namespace tintara
