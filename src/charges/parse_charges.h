// ParseCharges: reads the words after the field into charge groups and has each group painted
// the moment it is complete (CommitGroup), so a later group can build on what an earlier one
// left: its ordinary, the positions of its copies. It never reports anything; words it does
// not understand are skipped.
#pragma once

struct ChargeState;

// Reads from wordPos to wordCount. At most ten groups are read: the words after the tenth
// committed group are ignored.
void ParseCharges(ChargeState& s);

// Empties the ten group slots and the placement list's cursor.
void ResetChargeGroups(ChargeState& s);
