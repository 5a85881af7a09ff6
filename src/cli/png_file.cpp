/*
 * Encodes a Bitmap as 8-bit RGB PNG with libpng's simplified write API: the pixels are repacked
 * into a packed three-byte buffer, the encoded size is asked for, the image is encoded into memory
 * of that size, and the bytes go to WriteWholeFile.
 */
#include "cli/png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "raster/whole_file.h"

bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(bitmap.width()) * std::size_t(bitmap.height()) * 3);
    for (int y = 0; y < bitmap.height(); ++y)
        for (const Rgb32 pixel : bitmap.scanline(y)) {
            rgb.push_back(std::uint8_t(RedOf(pixel)));
            rgb.push_back(std::uint8_t(GreenOf(pixel)));
            rgb.push_back(std::uint8_t(BlueOf(pixel)));
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // Row stride 0 means rows follow one another with no padding; a failed size query still frees
    // the image before returning false.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    std::vector<std::uint8_t> bytes(size);
    const bool encoded = png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return encoded && WriteWholeFile(path, std::span(bytes.data(), size));
}
