// InterpretBlazon: turns one blazon text into the painted shield in shieldBitmap and shows it in
// Image1. Called by the draw driver for plain arms and by the marshalling once per quarter or half.
#pragma once

#include <string>

struct DrawingState;

// Reads the words through the state's dictionary (opening "words1.db" in the data folder on
// the first interpretation when the state has none), paints the field and shows the shield.
// A text without a word draws nothing and says so.
void InterpretBlazon(DrawingState& s, std::string text);
