// Reading the charge pictures: GIF files whose palette indexes, not colours, carry the meaning
// (outline, body, second and third tincture). This is our own small reader for the form we
// deliver: one image, not interlaced, LZW data in sub-blocks. Everything else is refused or
// skipped, and no input makes it read or write outside its buffers.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// Bytes of decoded indexes a picture may hold; indexes beyond are dropped.
inline constexpr int kPicbufBytes = 114000;
// The size of the GIF header the picture keeps (signature, screen size, flags, background,
// aspect); bytes 6 to 9, the screen size, carry the colour hints of our pictures.
inline constexpr int kGifHeaderSize = 13;
// What At() answers past the stored indexes: no index of the picture convention, so transparent.
inline constexpr std::uint8_t kNoIndex = 255;

// A decoded picture: its palette indexes row by row, and the header of its file.
struct GifPicture {
    std::array<std::uint8_t, kGifHeaderSize> header{};
    int pictureWidth = 0;
    int pictureHeight = 0;
    // pictureWidth x pictureHeight indexes, but never more than kPicbufBytes; cells of rows the
    // file did not deliver stay 0.
    std::vector<std::uint8_t> picbuf;

    std::uint8_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= pictureWidth || y >= pictureHeight)
            return kNoIndex;
        const std::size_t at = std::size_t(y) * std::size_t(pictureWidth) + std::size_t(x);
        return at < picbuf.size() ? picbuf[at] : kNoIndex;
    }
    bool operator==(const GifPicture&) const = default;
};

enum class GifStatus {
    Read,        // the picture holds the first image of the file
    CannotOpen,  // the file cannot be opened or read
    NotGif,      // not a GIF file: too short for its header, or no "GIF" signature
    NoImage,     // a GIF file without an image this reader takes (none, interlaced, empty)
};

struct GifReadResult {
    GifStatus status = GifStatus::NotGif;
    GifPicture picture;

    bool ok() const { return status == GifStatus::Read; }
};

GifReadResult ReadGifPicture(const std::filesystem::path& path);
GifReadResult DecodeGifPicture(std::span<const std::uint8_t> bytes);

// Stores decoded row `row` (the image's width of indexes, or fewer for the last row that fits)
// into the picture. The first row sets the size: the descriptor's width, and the descriptor's
// height cut to the rows that start inside kPicbufBytes. Indexes whose place lies at or beyond
// kPicbufBytes are dropped.
void StoreRow(GifPicture& picture, int row, std::span<const std::uint8_t> indexes, int width,
              int descriptorHeight);
