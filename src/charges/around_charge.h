// Charges set about a central charge ("a cross patonce between five martlets") in a count the
// catalogue has no places for: evenly round an oval from the top, clear of the centre and of the
// shield's edge, smaller as they are more.
#pragma once

struct ChargeState;

inline constexpr int kAroundFewest = 5;
inline constexpr int kAroundMost = 20;

// Paints count copies round the centre; false, painting nothing, for a count outside 5 to 20.
bool ArrangeAround(ChargeState& s, int count);
