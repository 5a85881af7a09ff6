#include "stage/mantle_colours.h"

#include <array>

#include "raster/tinctures.h"

namespace {

// Marks for the two template colours that take the tinctures of the arms, and for the
// outline colour that depends on them.
constexpr int kFirstNamed = -1;
constexpr int kSecondNamed = -2;
constexpr int kOutline = -3;

struct KeyColour {
    std::uint32_t colourValue;  // blue, green, red
    int code;
};

constexpr std::array<KeyColour, 8> kKeys = {{
    {0x000000, kOutline},
    {0x0000FF, kSable},       // red
    {0x800000, kAzure},       // navy
    {0x008000, kArgent},      // green
    {0xC0C0C0, kArgent},      // silver
    {0xFF0000, kPean},        // blue
    {0x00FFFF, kFirstNamed},  // yellow
    {0x00FF00, kSecondNamed}, // lime
}};
static_assert(kKeys.size() == 8);

constexpr int kHighestCodeColour = 20;

}  // namespace

std::optional<int> MantleTincture(Rgb32 templatePixel, int firstNamed, int secondNamed)
{
    if (templatePixel == kWhite)
        return std::nullopt;
    const std::uint32_t value = ToColourValue(templatePixel);
    for (const KeyColour& key : kKeys) {
        if (key.colourValue != value)
            continue;
        switch (key.code) {
        case kFirstNamed: return firstNamed;
        case kSecondNamed: return secondNamed;
        case kOutline: return firstNamed == kSable || secondNamed == kSable ? kCounterchanged : kSable;
        default: return key.code;
        }
    }
    if (value >= 1 && value <= kHighestCodeColour)
        return int(value);
    return kArgent;
}

MantlePaint MantlePaintOf(int code)
{
    if ((code >= kOr && code <= kCounterchanged) || code == kPean)
        return MantlePaint::Plain;
    if (code > kCounterchanged && code < kChargeBrown)
        return MantlePaint::Pattern;
    return MantlePaint::Nothing;
}
