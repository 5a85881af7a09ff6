// Painting the copies of a group: one copy at the placed position (a roundel as a disc, any
// other charge as its picture), a row of copies, the rows of an explicit row list, and a
// catalogue layout. Every copy painted is recorded for explain; every copy not painted on the
// copies of the group before it also goes into the placement list.
#pragma once

#include <span>

struct ChargeState;
struct Layout;

// One copy of the group at groupIndex at (placeX, placeY), size placeScale.
void DrawChargeCopy(ChargeState& s);
// n copies in a row at placeY; scale 0 means 1.0 - 0.1 n. Rows of fewer than three copies
// are placed by the catalogues instead and paint nothing here.
void DrawChargeRow(ChargeState& s, int n, float scale);
// A filled disc of radius r with a sable rim above and below, drawn into the placed-picture
// slot being filled too.
void DrawRoundel(ChargeState& s, int x, int y, int r);
// The rows of a row list ("3 2 and 1"), each row of its given length.
void PaintRows(ChargeState& s, std::span<const int> rows);
// The copies of a catalogue layout, at the given scale or else the layout's own,
// the first or second of two mirrored when the group's marker asks for it.
void PaintLayout(ChargeState& s, const Layout& layout, float scale = 0, bool mirrorMarkers = false);
