#include "ColourCarrier.h"

namespace tintara {

TClickResult TColourCarrier::Click(TPlace place, TColor placeColour)
{
    const TPlaceRoles roles = RolesOf(place);
    switch (IsCarrying() ? roles.WhenCarrying : roles.WhenEmpty) {
    case TRole::Source:
        // A copy: the carried colour does not follow later changes of the source.
        CarriedColour = placeColour;
        return {TRole::Source, placeColour};
    case TRole::Target: {
        const auto dropped = static_cast<TColor>(CarriedColour & 0xFFFFFFFF);
        CarriedColour = NoCarriedColour;
        return {TRole::Target, dropped};
    }
    case TRole::None:
        break;
    }
    return {};
}

} // namespace tintara
