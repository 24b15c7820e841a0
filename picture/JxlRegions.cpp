// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "JxlRegions.h"

#include <QIODevice>

namespace tintara {

std::unique_ptr<RegionSource> openJxlRegions(std::unique_ptr<QIODevice>, const ReadContext& context)
{
    context.fail();
}

} // namespace tintara
