// CommitGroup and the arrangement of a finished group: chooses where its copies go from the
// catalogues of positions and paints each copy: an ordinary through the shape dispatcher, a
// roundel as a disc, anything else as a picture.
#pragma once

struct ChargeState;

// Paints the group at groupIndex and moves on to the next slot; wordPos steps back one word so
// the word that ended the group is read again. A group without a count is dropped instead and
// its slot reused. Nothing happens when all ten slots are used.
void CommitGroup(ChargeState& s);

// Chooses the arrangement of a counted group and paints its copies.
void ArrangeGroup(ChargeState& s);
