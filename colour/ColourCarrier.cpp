// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026 The Tintara developers
#include "ColourCarrier.h"

namespace tintara {

ClickResult ColourCarrier::click(Place place, Colour placeColour)
{
    const PlaceRoles roles = rolesOf(place);
    switch (isCarrying() ? roles.whenCarrying : roles.whenEmpty) {
    case Role::Source:
        // A copy: the carried colour does not follow later changes of the source.
        m_carried = placeColour;
        return {Role::Source, placeColour};
    case Role::Target: {
        const Colour dropped = *m_carried;
        m_carried.reset();
        return {Role::Target, dropped};
    }
    case Role::None:
        break;
    }
    return {};
}

} // namespace tintara
