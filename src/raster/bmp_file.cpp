/*
 * Parses and builds Windows BMP byte images in memory, with file reading and writing as thin
 * wrappers. Decoding checks the headers and builds a palette for 8-bit files. It then copies each
 * stored row into its picture row, flipping bottom-up files; unsupported or truncated data yields
 * nothing. Encoding writes a 24-bit bottom-up file with a 40-byte info header. Little-endian
 * helpers read and write the header fields.
 */
#include "raster/bmp_file.h"

#include "raster/whole_file.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Larger sides are refused, so a decoded Bitmap is at most 32768 by 32768 pixels.
constexpr int kMaxSide = 1 << 15;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return U16(b, at) | U16(b, at + 2) << 16;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::size_t RowBytes(int width, int bits)
{
    // Stored rows are padded to 4-byte multiples: width 5 at 24 bits is 120 bits, rounded up to
    // 128 bits, which is 16 bytes.
    return (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
}

} // namespace

std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> b)
{
    if (b.size() < kFileHeaderSize + kInfoHeaderSize || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const std::uint32_t pixelOffset = U32(b, 10);
    const std::uint32_t headerSize = U32(b, 14);
    // The palette follows the info header, so its declared size must fit in the buffer; larger
    // headers are accepted and skipped over.
    if (headerSize < kInfoHeaderSize || kFileHeaderSize + headerSize > b.size())
        return std::nullopt;
    const int width = std::int32_t(U32(b, 18));
    // Wider than the field: the most negative height has no positive counterpart in 32 bits.
    const std::int64_t signedHeight = std::int32_t(U32(b, 22));
    const int bits = int(U16(b, 28));
    const std::uint32_t compression = U32(b, 30);
    std::uint32_t coloursUsed = U32(b, 46);
    // 32-bit files with bit fields are read when the masks are those of plain 32-bit pixels.
    const bool bitFields = compression == 3 && bits == 32 && b.size() >= 66 && U32(b, 54) == 0x00FF0000u &&
                           U32(b, 58) == 0x0000FF00u && U32(b, 62) == 0x000000FFu;
    if (compression != 0 && !bitFields)
        return std::nullopt;
    if (bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    const bool topDown = signedHeight < 0;
    const std::int64_t rows = topDown ? -signedHeight : signedHeight;
    if (width <= 0 || rows <= 0 || width > kMaxSide || rows > kMaxSide)
        return std::nullopt;
    const int height = int(rows);

    std::vector<Rgb32> palette;
    if (bits == 8) {
        // A zero or out-of-range count means a full 256-entry table, whose entries are stored
        // blue, green, red, then a spare byte.
        if (coloursUsed == 0 || coloursUsed > 256)
            coloursUsed = 256;
        const std::size_t at = kFileHeaderSize + headerSize;
        if (at + std::size_t(coloursUsed) * 4 > b.size())
            return std::nullopt;
        for (std::size_t i = 0; i < coloursUsed; ++i)
            palette.push_back(MakeRgb(b[at + 4 * i + 2], b[at + 4 * i + 1], b[at + 4 * i]));
    }

    const std::size_t rowBytes = RowBytes(width, bits);
    // Dividing instead of multiplying checks that height rows fit after the pixel offset without
    // overflow.
    if (pixelOffset > b.size() || (b.size() - pixelOffset) / rowBytes < std::size_t(height))
        return std::nullopt;

    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        const std::size_t at = pixelOffset + std::size_t(row) * rowBytes;
        // A positive height stores the bottom row first, so stored row 0 goes to y = height - 1.
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            Rgb32 c = kBlack;
            if (bits == 8) {
                const std::size_t index = b[at + std::size_t(x)];
                // Indices past a short palette become black.
                c = index < palette.size() ? palette[index] : kBlack;
            } else {
                // 24- and 32-bit pixels share one path, in blue, green, red byte order; the fourth
                // byte of a 32-bit pixel is ignored.
                const std::size_t p = at + std::size_t(x) * std::size_t(bits / 8);
                c = MakeRgb(b[p + 2], b[p + 1], b[p]);
            }
            bitmap.setPixel(x, y, c);
        }
    }
    return bitmap;
}

std::optional<Bitmap> ReadBmp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // A read that stops early only yields fewer bytes, which DecodeBmp refuses when they fall
    // short.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return DecodeBmp(bytes);
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap)
{
    const std::size_t rowBytes = RowBytes(bitmap.width(), 24);
    const std::size_t imageBytes = rowBytes * std::size_t(bitmap.height());
    std::vector<std::uint8_t> out;
    out.reserve(kFileHeaderSize + kInfoHeaderSize + imageBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, std::uint32_t(kFileHeaderSize + kInfoHeaderSize + imageBytes));
    Put32(out, 0);
    Put32(out, std::uint32_t(kFileHeaderSize + kInfoHeaderSize));
    Put32(out, std::uint32_t(kInfoHeaderSize));
    Put32(out, std::uint32_t(bitmap.width()));
    // A positive height marks the file bottom-up, matching the row order written below.
    Put32(out, std::uint32_t(bitmap.height()));
    Put16(out, 1);  // planes
    Put16(out, 24); // bits per pixel
    Put32(out, 0);  // no compression
    Put32(out, std::uint32_t(imageBytes));
    Put32(out, 3780); // 96 dots per inch
    Put32(out, 3780);
    Put32(out, 0);
    Put32(out, 0);
    // Rows bottom-up, each padded with zeros to whole words.
    const std::size_t pixelsStart = out.size();
    out.resize(pixelsStart + imageBytes, 0);
    for (int y = 0; y < bitmap.height(); ++y) {
        // Picture row y lands at stored row height - 1 - y; the padding bytes keep the zeros from
        // resize.
        std::uint8_t* at = out.data() + pixelsStart + std::size_t(bitmap.height() - 1 - y) * rowBytes;
        for (const Rgb32 c : bitmap.scanline(y)) {
            *at++ = std::uint8_t(BlueOf(c));
            *at++ = std::uint8_t(GreenOf(c));
            *at++ = std::uint8_t(RedOf(c));
        }
    }
    return out;
}

bool WriteBmp(const Bitmap& bitmap, const std::filesystem::path& path)
{
    return WriteWholeFile(path, EncodeBmp(bitmap));
}
