/*
 * Builds a text explanation of a blazon; marshalled arms are split into quarters or halves and
 * each part is explained in turn on the same state.
 */
#include "draw/explain_arms.h"

#include "charges/explain_charges.h"
#include "charges/parse_charges.h"
#include "draw/drawing_state.h"
#include "draw/marshal_text.h"
#include "interpret/explain_blazon.h"
#include "interpret/marshal_wording.h"
#include "interpret/parse_field.h"
#include "interpret/text_routines.h"
#include "raster/set_up_shield.h"

static std::optional<std::string> ExplainWholeArms(DrawingState& s, std::string_view blazon)
{
    auto text = ExplainBlazon(s, blazon);
    // Stops when the blazon itself cannot be explained, before the shield is set up.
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

std::optional<std::string> ExplainArms(DrawingState& s, std::string_view blazon)
{
    const std::string marshalled = RewordMarshalling(blazon);
    MarshalSplit split;
    int parts = 0;
    if (FindText(marshalled, "quarterly 1")) {
        split = SplitQuarteredText(marshalled);
        parts = 4;
    } else if (FindText(marshalled, "impaling:")) {
        split = SplitImpaledText(marshalled);
        parts = 2;
    }
    // Text that names a marshalling but does not split is explained as whole arms, from the
    // original blazon rather than the reworded one.
    if (parts == 0 || !split.ok())
        return ExplainWholeArms(s, blazon);

    std::string text = "marshalled: " + marshalled + "\n";
    for (int n = 0; n < parts; ++n) {
        text += "part " + std::to_string(n + 1) + ": " + split.parts[std::size_t(n)] + "\n";
        // A part that cannot be explained adds only its header line; the remaining parts still
        // follow.
        if (const auto part = ExplainWholeArms(s, split.parts[std::size_t(n)]))
            text += *part;
    }
    return text;
}
