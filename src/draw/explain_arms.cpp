#include "draw/explain_arms.h"

#include "charges/explain_charges.h"
#include "charges/parse_charges.h"
#include "draw/drawing_state.h"
#include "interpret/explain_blazon.h"
#include "interpret/parse_field.h"
#include "raster/set_up_shield.h"

std::optional<std::string> ExplainArms(DrawingState& s, std::string_view blazon)
{
    auto text = ExplainBlazon(s, blazon);
    if (!text)
        return std::nullopt;
    SetUpShield(s);
    s.shieldBitmap.resize(415, 521, kTeal);
    s.pictureCount = -1;
    ParseField(s);
    s.pictureCount = 0;
    ParseCharges(s);
    return *text + ExplainCharges(s);
}
