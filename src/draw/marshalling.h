// Quartered and impaled arms: each quarter or half is drawn as whole arms and the pictures are
// assembled in Image1.
#pragma once

#include <string>

struct DrawingState;

// text is the whole blazon text ("Quarterly 1&4: ... 2&3: ...", "X impaling: Y").
void DrawQuartered(DrawingState& s, const std::string& text);
void DrawImpaled(DrawingState& s, const std::string& text);
