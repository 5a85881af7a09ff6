#include "cli/png_file.h"

#include <png.h>

#include <cstdint>
#include <vector>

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
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return written;
}
