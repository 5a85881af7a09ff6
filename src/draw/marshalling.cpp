#include "draw/marshalling.h"

#include "draw/interpret_blazon.h"

// Until quarters and halves are assembled, marshalled texts are drawn as one coat.
void DrawQuartered(DrawingState& s, const std::string& text)
{
    InterpretBlazon(s, text);
}

void DrawImpaled(DrawingState& s, const std::string& text)
{
    InterpretBlazon(s, text);
}
