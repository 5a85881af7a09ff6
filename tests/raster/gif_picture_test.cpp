// The charge picture reader, held against giflib's decoder on the same bytes: pictures of every
// shape it must read, and the variants and damaged files it must refuse or read only in part.
#include "raster/gif_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "gif_writer.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

// Passed to the encoder and expected back unchanged in header bytes 6 and 9 of the decoded
// picture.
constexpr std::array<std::uint8_t, 4> kHints{4, 3, 0, 1};

// Palette indexes in runs of random lengths, like a drawing with flat areas; `noise` makes every
// pixel random, which fills the code table and makes the encoder start it again.
std::vector<std::uint8_t> Indexes(int width, int height, unsigned seed, bool noise = false)
{
    std::mt19937 random(seed);
    std::vector<std::uint8_t> indexes(std::size_t(width) * std::size_t(height));
    std::uint8_t value = 0;
    int left = 0;
    for (std::uint8_t& index : indexes) {
        // A value is held for its random count plus one pixels. Values 0..15 stay within the
        // 16-colour table the encoder writes.
        if (noise || left-- <= 0) {
            value = std::uint8_t(random() % 16);
            left = int(random() % 40);
        }
        index = value;
    }
    return indexes;
}

// An encoder failure is reported as a test failure and yields an empty byte vector, so the case
// then fails on decoding instead of crashing.
std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& indexes,
                                 const GifLayout& layout = {})
{
    auto bytes = EncodePaletteGif(width, height, indexes, kHints, layout);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// The picture's indexes as rows of the given width, for comparing with giflib's.
void ExpectSameIndexes(const GifPicture& picture, const GiflibImage& oracle)
{
    ASSERT_EQ(picture.pictureWidth, oracle.width);
    // Only the shorter of the two buffers is compared, so a picture cut to fit picbuf is checked
    // on the rows it kept.
    const std::size_t compared = std::min(picture.picbuf.size(), oracle.indexes.size());
    for (std::size_t i = 0; i < compared; ++i)
        ASSERT_EQ(picture.picbuf[i], oracle.indexes[i]) << "at index " << i;
}

// Offsets in a file with a global table of 16 colours and no extensions.
constexpr std::size_t kDescriptor = 13 + 48;
// In a GIF image descriptor, the separator and left and top positions take five bytes, so width is
// at +5 and height at +7, the flags byte at +9 and the LZW minimum code size at +10.
constexpr std::size_t kWidthAt = kDescriptor + 5;
constexpr std::size_t kFlagsAt = kDescriptor + 9;
constexpr std::size_t kCodeSizeAt = kDescriptor + 10;

// The cases cover a single pixel, a single column and row, and noisy images whose random pixels
// fill the code table.
TEST(GifPicture, ReadsWhatGiflibReads)
{
    struct Case {
        int width, height;
        bool noise;
    };
    const Case cases[] = {{1, 1, false},   {1, 40, false},  {40, 1, false},   {7, 5, true},
                          {93, 110, false}, {300, 360, false}, {200, 200, true}, {255, 3, true}};
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto indexes = Indexes(c.width, c.height, seed++, c.noise);
        const auto bytes = Encode(c.width, c.height, indexes);
        const GifReadResult read = DecodeGifPicture(bytes);
        ASSERT_EQ(read.status, GifStatus::Read);
        EXPECT_EQ(read.picture.pictureHeight, c.height);
        EXPECT_EQ(read.picture.picbuf, indexes);
        const auto oracle = DecodeWithGiflib(bytes);
        ASSERT_TRUE(oracle);
        ExpectSameIndexes(read.picture, *oracle);
        // The hints of the screen size stay with the picture.
        EXPECT_EQ(read.picture.header[6], kHints[0]);
        EXPECT_EQ(read.picture.header[9], kHints[3]);
    }
}

TEST(GifPicture, ReadsTheRowsThatStartInsideThePictureBuffer)
{
    // 407 x 300 indexes do not fit: 280 whole rows and 40 indexes of row 280 are kept.
    const int width = 407, height = 300;
    const auto indexes = Indexes(width, height, 9);
    const auto bytes = Encode(width, height, indexes);
    const GifReadResult read = DecodeGifPicture(bytes);
    ASSERT_EQ(read.status, GifStatus::Read);
    // 280 full rows of 407 plus 40 indexes make 114000 indexes; the partial row still counts
    // toward the height of 281.
    EXPECT_EQ(read.picture.pictureHeight, 281);
    ASSERT_EQ(read.picture.picbuf.size(), std::size_t(kPicbufBytes));
    ExpectSameIndexes(read.picture, *DecodeWithGiflib(bytes));
    EXPECT_EQ(read.picture.At(39, 280), indexes[280 * width + 39]);
    EXPECT_EQ(read.picture.At(40, 280), kNoIndex);
    EXPECT_EQ(read.picture.At(0, 281), kNoIndex);
}

TEST(GifPicture, SkipsWhatOurPicturesDoNotUseAndRefusesWhatItCannotRead)
{
    const int width = 30, height = 20;
    const auto indexes = Indexes(width, height, 3);
    const auto good = Encode(width, height, indexes);
    // patched overwrites bytes of the good file at an offset, cut keeps its first bytes, and
    // header keeps everything up to the image descriptor and appends the given tail.
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> values) {
        auto bytes = good;
        for (std::size_t i = 0; i < values.size(); ++i)
            bytes.at(at + i) = values[i];
        return bytes;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(size)); };
    auto header = [&](std::vector<std::uint8_t> tail) {
        tail.insert(tail.begin(), good.begin(), good.begin() + kDescriptor);
        return tail;
    };
    auto withoutGlobalTable = [&] {
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + 13);
        // Clearing bit 7 of the screen descriptor's flags marks the global table absent, and the
        // 48 table bytes are dropped to match.
        bytes[10] &= 0x7F;
        bytes.insert(bytes.end(), good.begin() + kDescriptor, good.end());
        return bytes;
    };

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        GifStatus status;
        int rowsOfTheImage;  // leading rows equal to `indexes` when read; -1: compare with giflib
    };
    const Case cases[] = {
        {"no global table", withoutGlobalTable(), GifStatus::Read, -1},
        {"local table", Encode(width, height, indexes, {.localTable = true}), GifStatus::Read, -1},
        {"comment of three sub-blocks", Encode(width, height, indexes, {.commentSubBlocks = 3}), GifStatus::Read, -1},
        {"a second image", Encode(width, height, indexes, {.secondImageIndex = 5}), GifStatus::Read, -1},
        {"interlaced", Encode(width, height, indexes, {.interlaced = true}), GifStatus::NoImage, 0},
        {"empty file", {}, GifStatus::NotGif, 0},
        {"truncated header", cut(10), GifStatus::NotGif, 0},
        {"not a GIF", patched(0, {'P', 'N', 'G'}), GifStatus::NotGif, 0},
        {"truncated colour table", cut(30), GifStatus::NoImage, 0},
        {"0x2C with no data", cut(kDescriptor + 1), GifStatus::NoImage, 0},
        {"no image", header({0x3B}), GifStatus::NoImage, 0},
        {"zero width", patched(kWidthAt, {0, 0}), GifStatus::NoImage, 0},
        {"code size 12", patched(kCodeSizeAt, {12}), GifStatus::NoImage, 0},
        {"truncated image data", cut(good.size() / 2), GifStatus::Read, 2},
        // Rows past the data stay 0; the picture is as high as the rows that fit.
        {"height of 65535", patched(kWidthAt + 2, {0xFF, 0xFF}), GifStatus::Read, height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GifReadResult read = DecodeGifPicture(c.bytes);
        ASSERT_EQ(read.status, c.status);
        // A refused file leaves an empty picture of width 0.
        if (!read.ok()) {
            EXPECT_EQ(read.picture.pictureWidth, 0);
            EXPECT_TRUE(read.picture.picbuf.empty());
            continue;
        }
        const GifPicture& p = read.picture;
        // A read picture holds exactly width x height indexes, even when rows past the data were
        // padded.
        EXPECT_EQ(p.picbuf.size(), std::size_t(p.pictureWidth) * std::size_t(p.pictureHeight));
        if (c.rowsOfTheImage < 0) {
            const auto oracle = DecodeWithGiflib(c.bytes);
            ASSERT_TRUE(oracle);
            EXPECT_EQ(p.pictureHeight, oracle->height);
            ExpectSameIndexes(p, *oracle);
            continue;
        }
        const std::size_t rowBytes = std::size_t(c.rowsOfTheImage) * std::size_t(width);
        for (std::size_t i = 0; i < rowBytes; ++i)
            ASSERT_EQ(p.picbuf[i], indexes[i]) << "at index " << i;
    }
    // The 65535-row height is cut to whole rows that fit picbuf: kPicbufBytes / 30 rows for this
    // width.
    EXPECT_EQ(DecodeGifPicture(patched(kWidthAt + 2, {0xFF, 0xFF})).picture.pictureHeight, kPicbufBytes / width);
}

TEST(GifPicture, ReadsTheRowsBeforeADamagedCode)
{
    // 1 x 3: clear, index 1, then a code past the table: one row, the others stay 0.
    std::vector<std::uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 3, 0, 0, 0, 0,
                                       0x2C, 0, 0, 0, 0, 1, 0, 3, 0, 0, 2, 2, 0xCC, 0x01, 0, 0x3B};
    // The rows decoded before the bad code are kept, and the remaining rows stay 0 while the
    // height stays 3.
    const GifReadResult read = DecodeGifPicture(bytes);
    ASSERT_EQ(read.status, GifStatus::Read);
    EXPECT_EQ(read.picture.pictureHeight, 3);
    EXPECT_EQ(read.picture.picbuf, (std::vector<std::uint8_t>{1, 0, 0}));
}

TEST(GifPicture, ReadsFilesAndSaysWhenItCannot)
{
    TempFolder temp;
    const auto& folder = temp.path();
    const auto indexes = Indexes(12, 9, 5);
    const auto bytes = Encode(12, 9, indexes);
    {
        std::ofstream(folder / "lion.vdl", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // The file is read back from disk; a name never written gives CannotOpen rather than a
    // decoding status.
    const GifReadResult read = ReadGifPicture(folder / "lion.vdl");
    EXPECT_EQ(read.status, GifStatus::Read);
    EXPECT_EQ(read.picture.picbuf, indexes);
    EXPECT_EQ(ReadGifPicture(folder / "wolf.vdl").status, GifStatus::CannotOpen);
}

// Every picture file shipped in lpics must read and match giflib index for index. Requiring at
// least one file stops the test from passing on an empty or missing folder.
TEST(GifPicture, ReadsEveryDeliveredPictureAsGiflibDoes)
{
    const auto folder = RunFolder() / "lpics";
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string text = ReadFile(entry.path());
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        const GifReadResult read = DecodeGifPicture(bytes);
        ASSERT_EQ(read.status, GifStatus::Read);
        const auto oracle = DecodeWithGiflib(bytes);
        ASSERT_TRUE(oracle);
        EXPECT_EQ(read.picture.pictureHeight, oracle->height);
        EXPECT_EQ(read.picture.picbuf, oracle->indexes);
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

} // namespace
