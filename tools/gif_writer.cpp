/*
 * Encodes palette pictures into GIF bytes in memory through giflib, and reads the first image of
 * such bytes back with giflib. AppendBytes and TakeBytes are the output and input callbacks; each
 * finds its buffer or cursor through the handle's UserData. EncodePaletteGif writes, in this
 * order, the screen descriptor with the sixteen-colour global table, an optional comment
 * extension, then one or two images through PutImage. It returns the bytes only when every step
 * and the final close succeed.
 */
#include "gif_writer.h"

#include <gif_lib.h>

#include <cstring>
#include <memory>

namespace {

int AppendBytes(GifFileType* gif, const GifByteType* data, int length)
{
    // UserData is the vector that EncodePaletteGif passed to EGifOpen; returning the full length
    // tells giflib that every byte was taken.
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

struct Input {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

int TakeBytes(GifFileType* gif, GifByteType* data, int length)
{
    auto* in = static_cast<Input*>(gif->UserData);
    // Near the end it hands over only what is left: with 10 bytes remaining and 256 asked, it
    // copies 10, so `at` never passes the span's size.
    const std::size_t count = std::min(std::size_t(length), in->bytes.size() - in->at);
    std::memcpy(data, in->bytes.data() + in->at, count);
    in->at += count;
    return int(count);
}

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The key colours of the charge pictures at their indexes, white elsewhere: only the indexes
// mean anything to the program, the colours are for people looking at the files.
std::unique_ptr<ColorMapObject, MapDeleter> SixteenColours()
{
    std::array<GifColorType, 16> colours{};
    colours.fill({255, 255, 255});
    colours[0] = {0x00, 0x00, 0x00};
    colours[10] = {0xE0, 0x00, 0x00};
    colours[11] = {0xFF, 0xD4, 0x00};
    colours[14] = {0x00, 0x50, 0xFF};
    return std::unique_ptr<ColorMapObject, MapDeleter>(GifMakeMapObject(16, colours.data()));
}

bool PutImage(GifFileType* gif, int width, int height, std::span<const std::uint8_t> indexes,
              const GifLayout& layout, const ColorMapObject* localMap)
{
    if (EGifPutImageDesc(gif, 0, 0, width, height, layout.interlaced, localMap) == GIF_ERROR)
        return false;
    // Each row is copied into a writable buffer because EGifPutLine takes a non-const pointer and
    // `indexes` is const.
    std::vector<GifPixelType> row(std::size_t(width), 0);
    for (int y = 0; y < height; ++y) {
        std::memcpy(row.data(), indexes.data() + std::size_t(y) * width, std::size_t(width));
        if (EGifPutLine(gif, row.data(), width) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> EncodePaletteGif(int width, int height,
                                                          std::span<const std::uint8_t> indexes,
                                                          std::array<std::uint8_t, 4> hints,
                                                          const GifLayout& layout)
{
    // A 3 by 2 picture needs exactly 6 indexes; any other count is refused before giflib is
    // opened.
    if (width <= 0 || height <= 0 || indexes.size() != std::size_t(width) * std::size_t(height))
        return std::nullopt;
    std::vector<std::uint8_t> out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
    if (!gif)
        return std::nullopt;
    // This selects GIF89a, which the comment extension needs.
    EGifSetGifVersion(gif, true);
    const auto colours = SixteenColours();
    // The hints are two little-endian pairs: {0x20, 0x01, 0x10, 0x00} gives a screen of 288 by 16.
    const int screenWidth = hints[0] | hints[1] << 8;
    const int screenHeight = hints[2] | hints[3] << 8;
    bool ok = EGifPutScreenDesc(gif, screenWidth, screenHeight, 4, 0, colours.get())
              != GIF_ERROR;
    if (ok && layout.commentSubBlocks > 0) {
        ok = EGifPutExtensionLeader(gif, COMMENT_EXT_FUNC_CODE) != GIF_ERROR;
        static constexpr char kText[] = "drawn by us";
        for (int i = 0; ok && i < layout.commentSubBlocks; ++i)
            ok = EGifPutExtensionBlock(gif, int(sizeof kText - 1), kText) != GIF_ERROR;
        // The trailer is written only when the leader and every sub-block succeeded.
        ok = ok && EGifPutExtensionTrailer(gif) != GIF_ERROR;
    }
    const ColorMapObject* localMap = layout.localTable ? colours.get() : nullptr;
    ok = ok && PutImage(gif, width, height, indexes, layout, localMap);
    if (ok && layout.secondImageIndex >= 0) {
        const std::vector<std::uint8_t> second(indexes.size(), std::uint8_t(layout.secondImageIndex));
        ok = PutImage(gif, width, height, second, layout, localMap);
    }
    // The file is closed before `ok` is checked, so the giflib handle is released on failure too.
    if (EGifCloseFile(gif, &error) == GIF_ERROR || !ok)
        return std::nullopt;
    return out;
}

std::optional<GiflibImage> DecodeWithGiflib(std::span<const std::uint8_t> bytes)
{
    Input in{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, TakeBytes, &error);
    if (!gif)
        return std::nullopt;
    std::optional<GiflibImage> image;
    // A file that giflib reads but that holds no image also gives nothing.
    if (DGifSlurp(gif) != GIF_ERROR && gif->ImageCount > 0) {
        const SavedImage& first = gif->SavedImages[0];
        image = GiflibImage{first.ImageDesc.Width, first.ImageDesc.Height, {}};
        image->indexes.assign(first.RasterBits,
                              first.RasterBits + std::size_t(image->width) * std::size_t(image->height));
    }
    DGifCloseFile(gif, &error);
    return image;
}
