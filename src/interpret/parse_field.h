// ParseField: reads the field at the start of the word table (a tincture, fur or pattern, a
// semee field, a field divided "of" a number of pieces or "per" a partition), paints it, and
// leaves wordPos on the first word it did not use, where the charges begin. It also sets the
// group tincture the charge parser starts from.
#pragma once

struct InterpretState;

// Returns 0 after a field was drawn and 1 after a message about a malformed field (wordPos
// then stays where the fault was found).
int ParseField(InterpretState& s);
