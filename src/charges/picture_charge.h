// PaintPictureCharge: paints one copy of a charge from its picture file.
#pragma once

struct ChargeState;

// Paints the group at groupIndex at (placeX, placeY, placeScale), mirrored or turned as
// mirrorCharge and bendwise say, and takes the next placed-picture slot (strewn copies share
// one).
void PaintPictureCharge(ChargeState& s);
