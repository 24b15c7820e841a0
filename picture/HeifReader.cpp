// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "HeifReader.h"

#include <QIODevice>

namespace tintara {

bool isHeif(const QByteArray&)
{
    return false;
}

DecodedPicture readHeif(QIODevice&, const ReadContext& context)
{
    context.fail();
}

} // namespace tintara
