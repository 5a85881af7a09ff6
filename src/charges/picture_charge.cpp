#include "charges/picture_charge.h"

#include "charges/charge_state.h"

void PaintPictureCharge(ChargeState& s)
{
    if (s.groupLine[std::size_t(s.groupIndex)] == kLineSemee)
        return;
    if (s.pictureCount >= 0 && s.pictureCount < kPlacedPictureSlots) {
        PlacedPicture& slot = s.placedPictures[std::size_t(s.pictureCount)];
        slot.pictureX = s.placeX;
        slot.pictureY = s.placeY;
        ++s.pictureCount;
    }
}
