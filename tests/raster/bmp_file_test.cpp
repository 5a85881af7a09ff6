/*
 * Tests the BMP encoder and decoder. EncodeBmp writes 24-bit bottom-up files that DecodeBmp reads
 * back, and WriteBmp and ReadBmp do the same through a file. Hand-built headers check that 8-bit
 * paletted, 32-bit and top-down files decode. Single-field corruptions of a good file check that
 * bad sizes, offsets, bit counts and compression are refused.
 */
#include "raster/bmp_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "support/temp_folder.h"

namespace {

// Little-endian, as BMP stores its fields: the low byte comes first.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}

void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A file header and a 40-byte info header; pixels follow the colour table.
std::vector<std::uint8_t> Header(int width, int height, int bits, std::size_t paletteEntries, std::size_t pixelBytes)
{
    // Pixels start after the 14-byte file header, the 40-byte info header and four bytes per
    // colour-table entry, so two entries put them at 62.
    const std::size_t offset = 54 + paletteEntries * 4;
    std::vector<std::uint8_t> b(offset + pixelBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, std::uint32_t(b.size()));
    Put32(b, 10, std::uint32_t(offset));
    Put32(b, 14, 40);
    Put32(b, 18, std::uint32_t(width));
    Put32(b, 22, std::uint32_t(height));
    Put16(b, 26, 1);
    Put16(b, 28, std::uint32_t(bits));
    // Offset 46 holds the number of colours used; compression, at offset 30, stays 0.
    Put32(b, 46, std::uint32_t(paletteEntries));
    return b;
}

Bitmap Sample()
{
    Bitmap b(5, 3, kTeal);  // odd width: rows are padded
    b.setPixel(0, 0, MakeRgb(255, 0, 0));
    b.setPixel(4, 0, MakeRgb(0, 255, 0));
    b.setPixel(0, 2, MakeRgb(0, 0, 255));
    b.setPixel(2, 1, MakeRgb(12, 34, 56));
    return b;
}

TEST(BmpFile, WritesTwentyFourBitFilesThatReadBack)
{
    const Bitmap b = Sample();
    const auto bytes = EncodeBmp(b);
    // A row of 5 pixels is 15 bytes, padded to 16, so 3 rows add 48 bytes to the 54 of the
    // headers; byte 28 is the bit count.
    EXPECT_EQ(bytes.size(), 54u + 3u * 16u);
    EXPECT_EQ(bytes[28], 24);
    // Bottom-up, blue-green-red: the first stored pixel is the bottom-left one.
    EXPECT_EQ(bytes[54], 255);
    EXPECT_EQ(bytes[55], 0);
    EXPECT_EQ(bytes[56], 0);
    EXPECT_EQ(DecodeBmp(bytes), b);

    const TempFolder folder;
    const auto path = folder.path() / "b.bmp";
    ASSERT_TRUE(WriteBmp(b, path));
    EXPECT_EQ(ReadBmp(path), b);
}

TEST(BmpFile, ReadsEightAndThirtyTwoBitAndTopDownFiles)
{
    // 8-bit, 3 by 2, two palette colours, bottom-up rows padded to 4 bytes.
    auto eight = Header(3, 2, 8, 2, 8);
    const std::size_t pal = 54;
    eight[pal + 0] = 0; eight[pal + 1] = 0; eight[pal + 2] = 255;      // red
    eight[pal + 4] = 255; eight[pal + 5] = 255; eight[pal + 6] = 255;  // white
    const std::size_t px = 62;
    eight[px + 0] = 1; eight[px + 1] = 0; eight[px + 2] = 1;  // bottom row
    eight[px + 4] = 0; eight[px + 5] = 1; eight[px + 6] = 7;  // top row; index 7 has no colour
    // Palette entries are stored blue, green, red, so index 0 is red and index 1 is white; index
    // 7, beyond both entries, must decode as black, as the check on pixel 2,0 shows.
    const auto e = DecodeBmp(eight);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->pixel(0, 1), kWhite);
    EXPECT_EQ(e->pixel(1, 1), MakeRgb(255, 0, 0));
    EXPECT_EQ(e->pixel(0, 0), MakeRgb(255, 0, 0));
    EXPECT_EQ(e->pixel(1, 0), kWhite);
    EXPECT_EQ(e->pixel(2, 0), kBlack);

    // 32-bit, 2 by 2, top-down (negative height).
    auto wide = Header(2, -2, 32, 0, 16);
    // Each 4-byte pixel is blue, green, red and an unused byte, and with a negative height the
    // first stored row is the top one: 1,2,3 becomes red 3, green 2, blue 1 at 0,0.
    const std::uint8_t pixels[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 10, 11, 12, 0};
    std::copy(std::begin(pixels), std::end(pixels), wide.begin() + 54);
    const auto w = DecodeBmp(wide);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->pixel(0, 0), MakeRgb(3, 2, 1));
    EXPECT_EQ(w->pixel(1, 1), MakeRgb(12, 11, 10));
}

TEST(BmpFile, RefusesWhatItCannotRead)
{
    // Each copy changes one thing in a good file: one byte short, a wrong signature, compression
    // 1, a 4-bit count, a width of 2^31 - 1, a height of -2^31, a colour table past the end, or a
    // pixel offset past the end.
    const auto good = EncodeBmp(Sample());
    auto truncated = good;
    truncated.resize(good.size() - 1);
    auto notBmp = good;
    notBmp[0] = 'X';
    auto compressed = good;
    compressed[30] = 1;
    auto fourBit = good;
    fourBit[28] = 4;
    auto huge = good;
    Put32(huge, 18, 0x7FFFFFFF);
    auto mostNegativeHeight = good;  // top-down with -2^31 rows
    Put32(mostNegativeHeight, 22, 0x80000000u);
    auto paletteOutside = Header(1, 1, 8, 0, 4);
    paletteOutside.resize(60);  // a 256-colour table does not fit
    auto offsetOutside = good;
    Put32(offsetOutside, 10, 0xFFFFFFF0u);
    for (const auto* bytes : {&truncated, &notBmp, &compressed, &fourBit, &huge, &mostNegativeHeight, &paletteOutside,
                              &offsetOutside})
        EXPECT_FALSE(DecodeBmp(*bytes));
    // An empty buffer, a missing file and a path into a missing folder must all report failure.
    EXPECT_FALSE(DecodeBmp(std::vector<std::uint8_t>{}));
    EXPECT_FALSE(ReadBmp("no/such/file.bmp"));
    EXPECT_FALSE(WriteBmp(Sample(), "no/such/folder/file.bmp"));
}

} // namespace
