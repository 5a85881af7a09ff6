// Line styles: the repeating bitmaps that a line of partition stamps along each border of a
// stroke. A style is a band of `depth` rows; row 0 lies farthest from the stroke's centre and
// the last row touches the core. Along the line the pattern repeats every `period` pixels;
// pattern column c of a row is bit (0x8000 >> c % 16) of word c / 16.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

inline constexpr int kMaxLineDepth = 32;
inline constexpr int kMaxLineWords = 9;

struct LineStyle {
    using Row = std::array<std::uint16_t, kMaxLineWords>;

    int depth = 0;
    int words = 0;
    int period = 0;
    std::array<Row, kMaxLineDepth> rows{};

    constexpr bool Bit(int row, int column) const
    {
        return (rows[row][column / 16] & (0x8000u >> (column % 16))) != 0;
    }
};

namespace line_style_detail {

constexpr LineStyle Make(int depth, int words, int period, std::initializer_list<LineStyle::Row> rows)
{
    LineStyle style{depth, words, period, {}};
    int i = 0;
    for (const auto& row : rows)
        style.rows[i++] = row;
    return style;
}

// A row whose set columns run from `first` to `last` inclusive.
constexpr LineStyle::Row Run(int first, int last)
{
    LineStyle::Row row{};
    for (int c = first; c <= last; ++c)
        row[c / 16] = std::uint16_t(row[c / 16] | (0x8000u >> (c % 16)));
    return row;
}

// Triangular teeth 16 high and 31 wide: row k sets columns 15 - k to 15 + k.
constexpr LineStyle Teeth()
{
    LineStyle style{16, 2, 31, {}};
    for (int k = 0; k < 16; ++k)
        style.rows[k] = Run(15 - k, 15 + k);
    return style;
}

// Dancetty: the zigzag of indented drawn large, teeth 28 high and 136 wide, about three across
// the shield. Row k sets the columns within (k + 1) * 68 / 28 of the tooth's middle. Deeper
// teeth would leave a bend (the narrowest lined ordinary) no room between its two borders.
constexpr LineStyle Dancetty()
{
    LineStyle style{28, 9, 136, {}};
    for (int k = 0; k < 28; ++k) {
        const int half = (k + 1) * 68 / 28;
        style.rows[k] = Run(68 - half, 67 + half);
    }
    return style;
}

// Slanting blocks 31 wide, each row one column further right, on a solid base row.
constexpr LineStyle Raguly()
{
    LineStyle style{8, 4, 64, {}};
    for (int k = 0; k < 7; ++k)
        style.rows[k] = Run(8 + k, 38 + k);
    style.rows[7] = Run(0, 63);
    return style;
}

inline constexpr LineStyle kEngrailed = Make(7, 1, 15, {
    {0x0180}, {0x0180}, {0x03C0}, {0x07E0}, {0x07E0}, {0x1FF8}, {0xFFFE}});

inline constexpr LineStyle kInvected = Make(8, 1, 15, {
    {0x07C0}, {0x0FE0}, {0x1FF0}, {0x3FF8}, {0x7FFC}, {0x7FFC}, {0xFFFE}, {0xFFFE}});

inline constexpr LineStyle kEmbattled = Make(10, 3, 45, {
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0xFFFF, 0xFFFF, 0xFFFC}});

inline constexpr LineStyle kIndented = Teeth();

inline constexpr LineStyle kDancetty = Dancetty();

inline constexpr LineStyle kWavy = Make(8, 4, 64, {
    {0x0000, 0x003F, 0xFC00, 0x0000}, {0x0000, 0x03FF, 0xFFC0, 0x0000},
    {0x0000, 0x1FFF, 0xFFF8, 0x0000}, {0x0001, 0xFFFF, 0xFFFF, 0x8000},
    {0x000F, 0xFFFF, 0xFFFF, 0xF000}, {0x001F, 0xFFFF, 0xFFFF, 0xF800},
    {0x00FF, 0xFFFF, 0xFFFF, 0xFF00}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}});

inline constexpr LineStyle kNebuly = Make(13, 2, 20, {
    {0x01F8, 0x0000}, {0x07FE, 0x0000}, {0x0FFF, 0x0000}, {0x0FFF, 0x0000},
    {0x1FFF, 0x8000}, {0x1FFF, 0x8000}, {0x1FFF, 0x8000}, {0x0FFF, 0x0000},
    {0x07FE, 0x0000}, {0x01F8, 0x0000}, {0x01F8, 0x0000}, {0x03FC, 0x0000},
    {0xFFFF, 0xF000}});

inline constexpr LineStyle kRaguly = Raguly();

inline constexpr LineStyle kPotenty = Make(10, 3, 46, {
    {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000},
    {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000},
    {0x0000, 0x3FF0, 0x0000}, {0x0000, 0x3FF0, 0x0000}, {0x0000, 0x3FF0, 0x0000},
    {0xFFFF, 0xFFFF, 0xFFFC}});

inline constexpr LineStyle kDovetailed = Make(10, 3, 42, {
    {0x03FF, 0xFFFF, 0xF000}, {0x01FF, 0xFFFF, 0xE000}, {0x00FF, 0xFFFF, 0xC000},
    {0x007F, 0xFFFF, 0x8000}, {0x003F, 0xFFFF, 0x0000}, {0x001F, 0xFFFE, 0x0000},
    {0x000F, 0xFFFC, 0x0000}, {0x0007, 0xFFF8, 0x0000}, {0x0003, 0xFFF0, 0x0000},
    {0xFFFF, 0xFFFF, 0xFFC0}});

inline constexpr LineStyle kFlammant = Make(16, 1, 8, {
    {0x0800}, {0x0C00}, {0x1C00}, {0x1E00}, {0x3E00}, {0x3E00}, {0x3C00}, {0x7C00},
    {0x7C00}, {0x7C00}, {0x3C00}, {0x3C00}, {0x3C00}, {0x7E00}, {0x7E00}, {0xFF00}});

constexpr bool Fits(const LineStyle& style)
{
    return style.depth > 0 && style.depth <= kMaxLineDepth && style.words > 0 &&
           style.words <= kMaxLineWords && style.period > 0 && style.period <= style.words * 16;
}

static_assert(Fits(kEngrailed) && Fits(kInvected) && Fits(kEmbattled) && Fits(kIndented) &&
              Fits(kDancetty) && Fits(kWavy) && Fits(kNebuly) && Fits(kRaguly) && Fits(kPotenty) &&
              Fits(kDovetailed) && Fits(kFlammant));
static_assert(kIndented.rows[1] == LineStyle::Row{0x0003, 0x8000, 0, 0});
static_assert(kIndented.rows[15] == LineStyle::Row{0xFFFF, 0xFFFE, 0, 0});
static_assert(kDancetty.rows[0] == LineStyle::Row{0, 0, 0, 0, 0x3C00, 0, 0, 0, 0});
static_assert(kDancetty.rows[27] == LineStyle::Row{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                   0xFFFF, 0xFFFF, 0xFF00});
static_assert(kRaguly.rows[0] == LineStyle::Row{0x00FF, 0xFFFF, 0xFE00, 0x0000});
static_assert(kRaguly.rows[6] == LineStyle::Row{0x0003, 0xFFFF, 0xFFF8, 0x0000});

} // namespace line_style_detail

// Line codes that are not plain strokes.
// Line-of-partition codes (Sub1 of the line words).
inline constexpr int kLinePlain = -1;
inline constexpr int kLineEngrailed = 0;
inline constexpr int kLineInvected = 1;
inline constexpr int kLineEmbattled = 2;
inline constexpr int kLineBretessed = 3;
inline constexpr int kLineIndented = 4;
inline constexpr int kLineDancetty = 5;
inline constexpr int kLineWavy = 6;
inline constexpr int kLineNebuly = 7;
inline constexpr int kLineRaguly = 8;
inline constexpr int kLinePotenty = 9;
inline constexpr int kLineDovetailed = 10;
inline constexpr int kLineRayonny = 11;
inline constexpr int kLineFlammant = 12;
inline constexpr int kLineUrdy = 13;
inline constexpr int kLineNowy = 14;
inline constexpr int kLineDoubleStroke = 15;  // gamel

// The style of a line code; nullptr for the plain codes (11, 13, 14, 15, -1 and any other).
constexpr const LineStyle* FindLineStyle(int code)
{
    using namespace line_style_detail;
    switch (code) {
    case kLineEngrailed: return &kEngrailed;
    case kLineInvected: return &kInvected;
    case kLineEmbattled:
    case kLineBretessed: return &kEmbattled;
    case kLineIndented: return &kIndented;
    case kLineDancetty: return &kDancetty;
    case kLineWavy: return &kWavy;
    case kLineNebuly: return &kNebuly;
    case kLineRaguly: return &kRaguly;
    case kLinePotenty: return &kPotenty;
    case kLineDovetailed: return &kDovetailed;
    case kLineFlammant: return &kFlammant;
    default: return nullptr;
    }
}
