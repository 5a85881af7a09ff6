// The small bitmaps the furs, vair and the semee fields are tiled from. A set bit paints the
// pattern's foreground, a clear bit its background.
//
// Wide tiles are 48 columns by 28 rows, three 16-bit words a row (word 0, 1, 2). Tile column n
// reads word 2 for n 0-15, word 1 for n 17-31 and word 0 for n 33-47, the most significant bit
// first; columns 16 and 32 read no bit, so the top bits of words 0 and 1 never paint. The
// narrow tile is 19 columns by 16 rows, two words a row: word 0 for n 0-15, word 1 for 16-18.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int kWideTileWidth = 48;
inline constexpr int kWideTileHeight = 28;
inline constexpr int kWideBandShift = 24;
inline constexpr int kNarrowTileWidth = 19;
inline constexpr int kNarrowTileHeight = 16;
inline constexpr int kNarrowBandShift = 10;

using WideTile = std::array<std::uint16_t, kWideTileHeight * 3>;
using NarrowTile = std::array<std::uint16_t, kNarrowTileHeight * 2>;

namespace pattern_detail {

// Rows first to last (inclusive) hold the same words; rows no range names are blank.
struct WideRows {
    int first, last;
    std::uint16_t word0, word1, word2;
};

struct NarrowRows {
    int first, last;
    std::uint16_t word0, word1;
};

template <std::size_t N>
constexpr WideTile MakeWide(const WideRows (&ranges)[N])
{
    WideTile tile{};
    for (const WideRows& r : ranges)
        for (int row = r.first; row <= r.last; ++row) {
            tile[std::size_t(3 * row)] = r.word0;
            tile[std::size_t(3 * row + 1)] = r.word1;
            tile[std::size_t(3 * row + 2)] = r.word2;
        }
    return tile;
}

template <std::size_t N>
constexpr NarrowTile MakeNarrow(const NarrowRows (&ranges)[N])
{
    NarrowTile tile{};
    for (const NarrowRows& r : ranges)
        for (int row = r.first; row <= r.last; ++row) {
            tile[std::size_t(2 * row)] = r.word0;
            tile[std::size_t(2 * row + 1)] = r.word1;
        }
    return tile;
}

} // namespace pattern_detail

// The ermine spot: three dots above a tail (tile columns 34-44, rows 4-24).
inline constexpr WideTile ermineSpots = pattern_detail::MakeWide({
    {4, 4, 0x0380, 0, 0},
    {5, 5, 0x07C0, 0, 0},
    {6, 6, 0x0380, 0, 0},
    {8, 8, 0x1010, 0, 0},
    {9, 9, 0x3938, 0, 0},
    {10, 10, 0x1390, 0, 0},
    {11, 12, 0x0380, 0, 0},
    {13, 16, 0x07C0, 0, 0},
    {17, 18, 0x0FE0, 0, 0},
    {19, 20, 0x07C0, 0, 0},
    {21, 23, 0x0380, 0, 0},
    {24, 24, 0x0100, 0, 0},
});

// Guttee: a drop pointing up (tile columns 18-26, rows 4-21).
inline constexpr WideTile dropPattern = pattern_detail::MakeWide({
    {4, 4, 0, 0x0100, 0},
    {5, 5, 0, 0x0300, 0},
    {6, 6, 0, 0x0600, 0},
    {7, 8, 0, 0x0E00, 0},
    {9, 10, 0, 0x0700, 0},
    {11, 11, 0, 0x0780, 0},
    {12, 12, 0, 0x0F80, 0},
    {13, 13, 0, 0x0FC0, 0},
    {14, 15, 0, 0x1FC0, 0},
    {16, 17, 0, 0x3FE0, 0},
    {18, 19, 0, 0x1FC0, 0},
    {20, 20, 0, 0x0F80, 0},
    {21, 21, 0, 0x0600, 0},
});

// Billettee: an upright oblong (tile columns 17-27, rows 4-21).
inline constexpr WideTile billetPattern = pattern_detail::MakeWide({
    {4, 21, 0, 0xFFF0, 0},
});

// Bezantee: a roundel (tile columns 33-47, rows 5-16).
inline constexpr WideTile bezantPattern = pattern_detail::MakeWide({
    {5, 5, 0x0FF0, 0, 0},
    {6, 6, 0x1FF8, 0, 0},
    {7, 7, 0x3FFC, 0, 0},
    {8, 8, 0x7FFE, 0, 0},
    {9, 12, 0xFFFF, 0, 0},
    {13, 13, 0x7FFE, 0, 0},
    {14, 14, 0x3FFC, 0, 0},
    {15, 15, 0x1FF8, 0, 0},
    {16, 16, 0x0FF0, 0, 0},
});

// Crusilly: a cross crosslet (tile columns 33-47, rows 4-19).
inline constexpr WideTile crossPattern = pattern_detail::MakeWide({
    {4, 5, 0x0180, 0, 0},
    {6, 7, 0x07E0, 0, 0},
    {8, 8, 0x0180, 0, 0},
    {9, 10, 0x318C, 0, 0},
    {11, 12, 0xFFFF, 0x8000, 0},
    {13, 14, 0x318C, 0, 0},
    {15, 15, 0x0180, 0, 0},
    {16, 17, 0x07E0, 0, 0},
    {18, 19, 0x0180, 0, 0},
});

// Vair: a bell widening downward.
inline constexpr NarrowTile vairBells = pattern_detail::MakeNarrow({
    {0, 0, 0x00E0, 0},
    {1, 2, 0x01F0, 0},
    {3, 4, 0x03F8, 0},
    {5, 7, 0x07FC, 0},
    {8, 10, 0x0FFE, 0},
    {11, 12, 0x1FFF, 0},
    {13, 14, 0x3FFF, 0x8000},
    {15, 15, 0xFFFF, 0xC000},
});

static_assert(ermineSpots.size() == 84 && dropPattern.size() == 84 && billetPattern.size() == 84 &&
              bezantPattern.size() == 84 && crossPattern.size() == 84);
static_assert(vairBells.size() == 32);

// Bit of tile row `row` (0-27), tile column `column` (0-47).
constexpr bool WideBit(const WideTile& tile, int row, int column)
{
    const std::size_t base = std::size_t(3 * row);
    if (column < 16)
        return (tile[base + 2] & (0x8000u >> column)) != 0;
    if (column == 16 || column == 32)
        return false;
    if (column < 32)
        return (tile[base + 1] & (0x8000u >> (column - 16))) != 0;
    return (tile[base] & (0x8000u >> (column - 32))) != 0;
}

// Bit of tile row `row` (0-15), tile column `column` (0-18).
constexpr bool NarrowBit(const NarrowTile& tile, int row, int column)
{
    const std::size_t base = std::size_t(2 * row);
    if (column < 16)
        return (tile[base] & (0x8000u >> column)) != 0;
    return (tile[base + 1] & (0x8000u >> (column - 16))) != 0;
}
