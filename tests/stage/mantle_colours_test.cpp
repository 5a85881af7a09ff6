/*
 * Checks how a pixel of the mantle template maps to a tincture code for a given pair of tinctures,
 * and which codes paint directly, which go through the pattern fill, and which paint nothing.
 */
#include "stage/mantle_colours.h"

#include <gtest/gtest.h>

#include "raster/tinctures.h"

namespace {

TEST(MantleColours, EachKeyColourPaintsItsTincture)
{
    struct Case {
        std::uint32_t colourValue;  // blue, green, red
        int first;
        int second;
        std::optional<int> code;
    };
    // White gives no code. Black gives sable outlines unless either tincture is sable, in which
    // case it gives counterchanged. The yellow key takes the first tincture and the lime key the
    // second. Reds of 5 and 20 name their own codes, while 21 and unlisted colours such as
    // 0x123456 give argent.
    const Case cases[] = {
        {0xFFFFFF, kGules, kOr, std::nullopt},
        {0x000000, kGules, kOr, kSable},
        {0x000000, kSable, kOr, kCounterchanged},  // grey outlines on sable arms
        {0x000000, kOr, kSable, kCounterchanged},
        {0x0000FF, kSable, kOr, kSable},
        {0x800000, kGules, kOr, kAzure},
        {0x008000, kGules, kOr, kArgent},
        {0xC0C0C0, kGules, kOr, kArgent},
        {0xFF0000, kGules, kOr, kPean},
        {0x00FFFF, kErmine, kOr, kErmine},
        {0x00FF00, kGules, kVair, kVair},
        {0x000005, kGules, kOr, 5},   // a near-black red names its code
        {0x000014, kGules, kOr, 20},
        {0x000015, kGules, kOr, kArgent},
        {0x123456, kGules, kOr, kArgent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MantleTincture(FromColourValue(c.colourValue), c.first, c.second), c.code) << std::hex << c.colourValue;
}

TEST(MantleColours, PlainCodesPaintAtOnceFursAndPatternsThroughTheSpanFill)
{
    // Steps through every integer code from kOr to kCounterchanged, and each one must be Plain.
    for (int code = kOr; code <= kCounterchanged; ++code)
        EXPECT_EQ(MantlePaintOf(code), MantlePaint::Plain) << code;
    EXPECT_EQ(MantlePaintOf(kPean), MantlePaint::Plain);
    // Furs, vair, chequy, crusilly and code 19 go through the span fill, and kChargeBrown paints
    // nothing.
    for (const int code : {kErmine, kErmines, kErminois, kVair, kChequy, kCrusilly, 19})
        EXPECT_EQ(MantlePaintOf(code), MantlePaint::Pattern) << code;
    EXPECT_EQ(MantlePaintOf(kChargeBrown), MantlePaint::Nothing);
}

}  // namespace
