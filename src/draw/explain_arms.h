// ExplainArms: how the program reads a blazon, as text: the words (ExplainBlazon), then the
// charge groups as committed and the copies they painted (ExplainCharges). The blazon is drawn
// as the interpreter draws it, so what is explained is what a render shows. Quartered and
// impaled arms show their text in the marshalling's form, then each quarter or half in turn.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct DrawingState;

// Nothing when the text holds no word. The state's dictionary must be open (OpenDictionary).
std::optional<std::string> ExplainArms(DrawingState& s, std::string_view blazon);
