#include "raster/pattern_span.h"

#include "raster/display_origin.h"
#include "raster/drawing_state.h"
#include "raster/paint_span.h"
#include "raster/pattern_tables.h"
#include "raster/tinctures.h"

namespace {

struct PatternColours {
    int foreground;
    int background;
};

// Division and remainder rounding down, so a tile lines up the same way on either side of 0.
constexpr int FloorDiv(int a, int b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

constexpr int FloorMod(int a, int b)
{
    return a - FloorDiv(a, b) * b;
}

constexpr bool IsPlain(int code)
{
    return (code >= kOr && code < kCounterchanged) || code == kChargeBrown || code == kChargeWhite;
}

constexpr int PlainColour(int code)
{
    return code == kChargeBrown ? kColourIndexBrown : code == kChargeWhite ? kColourIndexWhite : code;
}

// Codes without colours of their own (13, 19, 22 and above) paint as argent on azure; tiled
// from the wide family they show the code itself as foreground colour, as long as there is
// a colour of that index.
PatternColours ColoursFor(const DrawingState& s, int code, bool wide)
{
    const int f0 = s.fieldTinctures[0];
    const int f1 = s.fieldTinctures[1];
    switch (code) {
    case kErmine: return {kSable, kColourIndexWhite};
    case kErmines: return {kColourIndexWhite, kSable};
    case kErminois: return {kSable, kOr};
    case kPean: return {kOr, kSable};
    case kVaire:
    case kGuttee:
    case kBillettee:
    case kCrusilly: return {f1, f0};
    case kBezantee: return {kOr, f0};
    default: return {wide && IsColourIndex(code) ? code : kArgent, kAzure};
    }
}

const WideTile& OwnWideTile(int code)
{
    switch (code) {
    case kGuttee: return dropPattern;
    case kBillettee: return billetPattern;
    case kBezantee: return bezantPattern;
    case kCrusilly: return crossPattern;
    default: return ermineSpots;
    }
}

} // namespace

void PaintPatternSpan(DrawingState& s, int x1, int y, int x2, int code)
{
    const Point origin = DisplayOrigin(s);
    const int ox = origin.x;
    const int oy = origin.y;
    if (IsPlain(code)) {
        PaintSpan(s, x1 + ox, y + oy, x2 + ox + 1, PlainColour(code));
        return;
    }

    // The group being painted picks the family: a counterchanged run (group tincture 7) shows
    // every patterned pixel with the ermine spot, whatever its tincture.
    const int t = s.groupTincture[std::size_t(s.groupIndex)];
    const bool semee = t >= kGuttee && t <= kCrusilly;
    const bool wide = t < kVair || semee;
    const auto [foreground, background] = ColoursFor(s, code, wide);

    if (wide) {
        const WideTile& tile = semee ? OwnWideTile(code) : ermineSpots;
        const int row = FloorMod(y, kWideTileHeight);
        const int shift = FloorMod(FloorDiv(y, kWideTileHeight), 2) == 0 ? kWideBandShift : 0;
        int x = x1;
        do {
            const bool set = WideBit(tile, row, FloorMod(x + shift, kWideTileWidth));
            PaintSpan(s, x + ox, y + oy, x + ox + 1, set ? foreground : background);
            ++x;
        } while (x < x2);
        return;
    }

    const int row = FloorMod(y, kNarrowTileHeight);
    const int shift = FloorMod(FloorDiv(y, kNarrowTileHeight), 2) == 0 ? kNarrowBandShift : 0;
    int x = x1;
    do {
        const bool set = NarrowBit(vairBells, row, FloorMod(x + shift, kNarrowTileWidth));
        PaintSpan(s, x + ox, y + oy, x + ox + 1, set ? foreground : background);
        ++x;
    } while (x < x2);
}
