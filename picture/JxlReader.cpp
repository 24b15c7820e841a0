// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JxlReader.h"

#include <QIODevice>

namespace tintara {

bool isJxl(const QByteArray&)
{
    return false;
}

DecodedPicture readJxl(QIODevice&, const ReadContext& context)
{
    context.fail();
}

} // namespace tintara
