// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "WebpReader.h"

#include <QIODevice>

namespace tintara {

bool isWebp(const QByteArray&)
{
    return false;
}

DecodedPicture readWebp(QIODevice&, const ReadContext& context)
{
    context.fail();
}

} // namespace tintara
