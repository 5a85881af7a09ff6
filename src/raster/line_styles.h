// Line styles: the repeating bitmaps that a line of partition stamps along each border of a
// stroke. A style is a band of `depth` rows; row 0 lies farthest from the stroke's centre and
// the last row touches the core. Along the line the pattern repeats every `period` pixels;
// pattern column c of a row is bit (0x8000 >> c % 16) of word c / 16.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

// The rows lie one after another, `words` words each, so a style takes no more room than its
// pattern: the small tables stay as compact as the lookups along a stroke want them.
struct LineStyle {
    int depth = 0;
    int words = 0;
    int period = 0;
    const std::uint16_t* bits = nullptr;

    constexpr std::uint16_t Word(int row, int word) const { return bits[row * words + word]; }
    constexpr bool Bit(int row, int column) const
    {
        return (Word(row, column / 16) & (0x8000u >> (column % 16))) != 0;
    }
};

namespace line_style_detail {

template <int Depth, int Words>
using Bits = std::array<std::uint16_t, std::size_t(Depth * Words)>;

template <int Depth, int Words>
constexpr Bits<Depth, Words> Rows(std::initializer_list<std::array<std::uint16_t, Words>> rows)
{
    Bits<Depth, Words> bits{};
    std::size_t i = 0;
    for (const auto& row : rows)
        for (const std::uint16_t word : row)
            bits[i++] = word;
    return bits;
}

// Sets the columns from `first` to `last` inclusive of one row.
template <int Depth, int Words>
constexpr void Run(Bits<Depth, Words>& bits, int row, int first, int last)
{
    for (int c = first; c <= last; ++c) {
        auto& word = bits[std::size_t(row * Words + c / 16)];
        word = std::uint16_t(word | (0x8000u >> (c % 16)));
    }
}

// Triangular teeth 16 high and 31 wide: row k sets columns 15 - k to 15 + k.
constexpr Bits<16, 2> Teeth()
{
    Bits<16, 2> bits{};
    for (int k = 0; k < 16; ++k)
        Run<16, 2>(bits, k, 15 - k, 15 + k);
    return bits;
}

// Dancetty: the zigzag of indented drawn large, teeth 28 high and 136 wide, about three across
// the shield. Row k sets the columns within (k + 1) * 68 / 28 of the tooth's middle. Deeper
// teeth would leave a bend (the narrowest lined ordinary) no room between its two borders.
constexpr Bits<28, 9> Dancetty()
{
    Bits<28, 9> bits{};
    for (int k = 0; k < 28; ++k) {
        const int half = (k + 1) * 68 / 28;
        Run<28, 9>(bits, k, 68 - half, 67 + half);
    }
    return bits;
}

// Slanting blocks 31 wide, each row one column further right, on a solid base row.
constexpr Bits<8, 4> Raguly()
{
    Bits<8, 4> bits{};
    for (int k = 0; k < 7; ++k)
        Run<8, 4>(bits, k, 8 + k, 38 + k);
    Run<8, 4>(bits, 7, 0, 63);
    return bits;
}

inline constexpr auto kEngrailedBits = Rows<7, 1>({
    {0x0180}, {0x0180}, {0x03C0}, {0x07E0}, {0x07E0}, {0x1FF8}, {0xFFFE}});

inline constexpr auto kInvectedBits = Rows<8, 1>({
    {0x07C0}, {0x0FE0}, {0x1FF0}, {0x3FF8}, {0x7FFC}, {0x7FFC}, {0xFFFE}, {0xFFFE}});

inline constexpr auto kEmbattledBits = Rows<10, 3>({
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000}, {0x0001, 0xFFFF, 0xE000},
    {0xFFFF, 0xFFFF, 0xFFFC}});

inline constexpr auto kIndentedBits = Teeth();

inline constexpr auto kDancettyBits = Dancetty();

inline constexpr auto kWavyBits = Rows<8, 4>({
    {0x0000, 0x003F, 0xFC00, 0x0000}, {0x0000, 0x03FF, 0xFFC0, 0x0000},
    {0x0000, 0x1FFF, 0xFFF8, 0x0000}, {0x0001, 0xFFFF, 0xFFFF, 0x8000},
    {0x000F, 0xFFFF, 0xFFFF, 0xF000}, {0x001F, 0xFFFF, 0xFFFF, 0xF800},
    {0x00FF, 0xFFFF, 0xFFFF, 0xFF00}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}});

inline constexpr auto kNebulyBits = Rows<13, 2>({
    {0x01F8, 0x0000}, {0x07FE, 0x0000}, {0x0FFF, 0x0000}, {0x0FFF, 0x0000},
    {0x1FFF, 0x8000}, {0x1FFF, 0x8000}, {0x1FFF, 0x8000}, {0x0FFF, 0x0000},
    {0x07FE, 0x0000}, {0x01F8, 0x0000}, {0x01F8, 0x0000}, {0x03FC, 0x0000},
    {0xFFFF, 0xF000}});

inline constexpr auto kRagulyBits = Raguly();

inline constexpr auto kPotentyBits = Rows<10, 3>({
    {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000},
    {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000}, {0x0001, 0xFFFE, 0x0000},
    {0x0000, 0x3FF0, 0x0000}, {0x0000, 0x3FF0, 0x0000}, {0x0000, 0x3FF0, 0x0000},
    {0xFFFF, 0xFFFF, 0xFFFC}});

inline constexpr auto kDovetailedBits = Rows<10, 3>({
    {0x03FF, 0xFFFF, 0xF000}, {0x01FF, 0xFFFF, 0xE000}, {0x00FF, 0xFFFF, 0xC000},
    {0x007F, 0xFFFF, 0x8000}, {0x003F, 0xFFFF, 0x0000}, {0x001F, 0xFFFE, 0x0000},
    {0x000F, 0xFFFC, 0x0000}, {0x0007, 0xFFF8, 0x0000}, {0x0003, 0xFFF0, 0x0000},
    {0xFFFF, 0xFFFF, 0xFFC0}});

inline constexpr auto kFlammantBits = Rows<16, 1>({
    {0x0800}, {0x0C00}, {0x1C00}, {0x1E00}, {0x3E00}, {0x3E00}, {0x3C00}, {0x7C00},
    {0x7C00}, {0x7C00}, {0x3C00}, {0x3C00}, {0x3C00}, {0x7E00}, {0x7E00}, {0xFF00}});

inline constexpr LineStyle kEngrailed{7, 1, 15, kEngrailedBits.data()};
inline constexpr LineStyle kInvected{8, 1, 15, kInvectedBits.data()};
inline constexpr LineStyle kEmbattled{10, 3, 45, kEmbattledBits.data()};
inline constexpr LineStyle kIndented{16, 2, 31, kIndentedBits.data()};
inline constexpr LineStyle kDancetty{28, 9, 136, kDancettyBits.data()};
inline constexpr LineStyle kWavy{8, 4, 64, kWavyBits.data()};
inline constexpr LineStyle kNebuly{13, 2, 20, kNebulyBits.data()};
inline constexpr LineStyle kRaguly{8, 4, 64, kRagulyBits.data()};
inline constexpr LineStyle kPotenty{10, 3, 46, kPotentyBits.data()};
inline constexpr LineStyle kDovetailed{10, 3, 42, kDovetailedBits.data()};
inline constexpr LineStyle kFlammant{16, 1, 8, kFlammantBits.data()};

constexpr bool Fits(const LineStyle& style, std::size_t size)
{
    return style.depth > 0 && style.words > 0 && std::size_t(style.depth * style.words) == size &&
           style.period > 0 && style.period <= style.words * 16;
}

// Whether row `row` of a style holds exactly these words.
constexpr bool RowIs(const LineStyle& style, int row, std::initializer_list<std::uint16_t> words)
{
    int i = 0;
    for (const std::uint16_t word : words)
        if (style.Word(row, i++) != word)
            return false;
    return i == style.words;
}

static_assert(Fits(kEngrailed, kEngrailedBits.size()) && Fits(kInvected, kInvectedBits.size()) &&
              Fits(kEmbattled, kEmbattledBits.size()) && Fits(kIndented, kIndentedBits.size()) &&
              Fits(kDancetty, kDancettyBits.size()) && Fits(kWavy, kWavyBits.size()) &&
              Fits(kNebuly, kNebulyBits.size()) && Fits(kRaguly, kRagulyBits.size()) &&
              Fits(kPotenty, kPotentyBits.size()) && Fits(kDovetailed, kDovetailedBits.size()) &&
              Fits(kFlammant, kFlammantBits.size()));
static_assert(RowIs(kIndented, 1, {0x0003, 0x8000}));
static_assert(RowIs(kIndented, 15, {0xFFFF, 0xFFFE}));
static_assert(RowIs(kDancetty, 0, {0, 0, 0, 0, 0x3C00, 0, 0, 0, 0}));
static_assert(RowIs(kDancetty, 27, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00}));
static_assert(RowIs(kRaguly, 0, {0x00FF, 0xFFFF, 0xFE00, 0x0000}));
static_assert(RowIs(kRaguly, 6, {0x0003, 0xFFFF, 0xFFF8, 0x0000}));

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
