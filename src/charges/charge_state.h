// ChargeState: the interpreter's state plus the charge groups. Each of the ten group slots is
// to be one value type (its name, extension, count, kind, flags, placement) held here as an
// array of kMaxGroups; the tables the shapes read while they paint (groupTincture, groupCount,
// groupLine, groupSecondTincture) and the cotise fields stay in RasterState.
#pragma once

#include "interpret/interpret_state.h"

struct ChargeState : InterpretState {
    explicit ChargeState(Host& host) : InterpretState(host) {}
};
