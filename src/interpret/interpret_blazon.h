// InterpretBlazon: turns one blazon text into the painted shield in shieldBitmap and shows it in
// Image1. Called by the draw driver for plain arms and by the marshalling once per quarter or half.
#pragma once

#include <string>

struct DrawingState;

void InterpretBlazon(DrawingState& s, std::string text);
