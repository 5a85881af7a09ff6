// The arrangements of a counted group: each sets the place and size of every copy from its
// catalogue (arrangement_tables.h) and paints it. A count a catalogue does not list for the
// chosen arrangement paints nothing.
#pragma once

struct ChargeState;

// One free charge in the centre: large, smaller when the text says "in chief" or "an orle",
// and of common size when the next group stands around it.
void ArrangeSingle(ChargeState& s);
// Free charges by their count (three, and what the other arrangements fall back on).
void ArrangeByCount(ChargeState& s);
// Around the ordinary whose code is in `partition`.
void ArrangeBetween(ChargeState& s);
// On the ordinary whose code is in `partition`, or in its direction or area.
void ArrangeOnOrdinary(ChargeState& s);
// Around the edge of the shield.
void ArrangeInOrle(ChargeState& s);
// Strewn over the whole field, 48 small copies.
void ArrangeSemee(ChargeState& s);
