// Decoded pictures kept between drawings: read once, read again when the file changes, never
// kept when they cannot be read.
#include "charges/picture_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "gif_writer.h"
#include "support/temp_folder.h"

namespace {

class PictureCacheTest : public ::testing::Test {
protected:
    // Write makes a 6 by 4 picture of one index with the given first hint byte, replacing any file
    // of that name.
    std::filesystem::path Write(const char* name, std::uint8_t index, std::uint8_t bodyHint)
    {
        const std::vector<std::uint8_t> indexes(6 * 4, index);
        const auto bytes = EncodePaletteGif(6, 4, indexes, {bodyHint, 0, 0, 0});
        const auto path = folder_.path() / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
        return path;
    }

    TempFolder folder_;
};

TEST_F(PictureCacheTest, ReadsAFileOnceUntilItChanges)
{
    PictureCache cache;
    const auto lion = Write("lion.vdl", 11, 1);
    const CachedPicture first = cache.Get(lion);
    ASSERT_EQ(first.status, GifStatus::Read);
    EXPECT_EQ(first.picture->At(0, 0), 11);
    const CachedPicture again = cache.Get(lion);
    EXPECT_EQ(again.picture, first.picture) << "the same decoded picture";
    EXPECT_EQ(cache.filesRead(), 1u);

    Write("lion.vdl", 10, 3);
    // Moving the write time on a second makes the rewrite show as a change even where both writes
    // share one timestamp.
    std::filesystem::last_write_time(lion, std::filesystem::last_write_time(lion) + std::chrono::seconds(1));
    const CachedPicture changed = cache.Get(lion);
    ASSERT_EQ(changed.status, GifStatus::Read);
    EXPECT_EQ(changed.picture->At(0, 0), 10);
    // The first hint byte is read back as header[6].
    EXPECT_EQ(changed.picture->header[6], 3);
    // A reread replaces the cached picture and leaves the one already handed out untouched.
    EXPECT_EQ(first.picture->At(0, 0), 11) << "a picture in use is never changed under its user";
    EXPECT_EQ(cache.filesRead(), 2u);
}

TEST_F(PictureCacheTest, KeepsNothingForFilesItCannotRead)
{
    PictureCache cache;
    EXPECT_EQ(cache.Get(folder_.path() / "wolf.vdl").status, GifStatus::CannotOpen);
    std::ofstream(folder_.path() / "bad.vdl") << "not a picture";
    EXPECT_EQ(cache.Get(folder_.path() / "bad.vdl").status, GifStatus::NotGif);
    // Neither failure is stored, so the cache stays empty.
    EXPECT_EQ(cache.size(), 0u);
    // A picture that appears later is found.
    Write("wolf.vdl", 11, 0);
    // A failed read was not remembered, so the file written after it is read.
    EXPECT_EQ(cache.Get(folder_.path() / "wolf.vdl").status, GifStatus::Read);
    EXPECT_EQ(cache.size(), 1u);
}

} // namespace
