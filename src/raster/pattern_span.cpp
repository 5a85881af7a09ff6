#include "raster/pattern_span.h"

#include <algorithm>

#include "raster/display_origin.h"
#include "raster/paint_span.h"
#include "raster/pattern_tables.h"
#include "raster/raster_state.h"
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
PatternColours ColoursFor(const RasterState& s, int code, bool wide)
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

// Paints the pixels x1 to the last before x2 (at least x1) of row y from a tile row: column c
// of the row is bitAt(c), the tile is `width` columns wide and the row shifted by `shift`.
// Where single pixels and runs could look different, every pixel is its own PaintSpan call;
// elsewhere neighbouring pixels of one colour are joined into one run, which paints the same.
template <class BitAt>
void PaintTileRow(RasterState& s, int x1, int y, int x2, int width, int shift, BitAt bitAt,
                  PatternColours colours)
{
    const Point origin = DisplayOrigin(s);
    const bool joinRuns = !PaintsPixelByPixel(s);
    const int last = std::max(x1, x2 - 1);
    int column = FloorMod(x1 + shift, width);
    int runStart = x1;
    int runColour = bitAt(column) ? colours.foreground : colours.background;
    for (int x = x1 + 1; x <= last; ++x) {
        if (++column == width)
            column = 0;
        const int colour = bitAt(column) ? colours.foreground : colours.background;
        if (!joinRuns || colour != runColour) {
            PaintSpan(s, runStart + origin.x, y + origin.y, x + origin.x, runColour);
            runStart = x;
            runColour = colour;
        }
    }
    PaintSpan(s, runStart + origin.x, y + origin.y, last + 1 + origin.x, runColour);
}

} // namespace

void PaintPatternSpan(RasterState& s, int x1, int y, int x2, int code)
{
    if (IsPlain(code)) {
        const Point origin = DisplayOrigin(s);
        PaintSpan(s, x1 + origin.x, y + origin.y, x2 + origin.x + 1, PlainColour(code));
        return;
    }

    // The group being painted picks the family: a counterchanged run (group tincture 7) shows
    // every patterned pixel with the ermine spot, whatever its tincture.
    const int t = s.groupTincture[std::size_t(s.groupIndex)];
    const bool semee = t >= kGuttee && t <= kCrusilly;
    const bool wide = t < kVair || semee;
    const PatternColours colours = ColoursFor(s, code, wide);

    if (wide) {
        const WideTile& tile = semee ? OwnWideTile(code) : ermineSpots;
        const int row = FloorMod(y, kWideTileHeight);
        const int shift = FloorMod(FloorDiv(y, kWideTileHeight), 2) == 0 ? kWideBandShift : 0;
        PaintTileRow(s, x1, y, x2, kWideTileWidth, shift,
                     [&](int column) { return WideBit(tile, row, column); }, colours);
        return;
    }
    const int row = FloorMod(y, kNarrowTileHeight);
    const int shift = FloorMod(FloorDiv(y, kNarrowTileHeight), 2) == 0 ? kNarrowBandShift : 0;
    PaintTileRow(s, x1, y, x2, kNarrowTileWidth, shift,
                 [&](int column) { return NarrowBit(vairBells, row, column); }, colours);
}
