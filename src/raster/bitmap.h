// Bitmap: a 32-bit picture in the memory layout of QImage::Format_RGB32 (one 0xFFRRGGBB
// word per pixel, rows top to bottom, no padding), so the window can wrap the same memory
// in a QImage while everything below the window paints without Qt.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

using Rgb32 = std::uint32_t;

constexpr Rgb32 MakeRgb(int red, int green, int blue)
{
    return 0xFF000000u | (std::uint32_t(red & 0xFF) << 16) | (std::uint32_t(green & 0xFF) << 8) |
           std::uint32_t(blue & 0xFF);
}

// Colour values of the program's tables are written blue-green-red: 0x808000 is teal.
constexpr Rgb32 FromColourValue(std::uint32_t bgr)
{
    return MakeRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

constexpr std::uint32_t ToColourValue(Rgb32 c)
{
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}

constexpr int RedOf(Rgb32 c) { return int((c >> 16) & 0xFF); }
constexpr int GreenOf(Rgb32 c) { return int((c >> 8) & 0xFF); }
constexpr int BlueOf(Rgb32 c) { return int(c & 0xFF); }

inline constexpr Rgb32 kTeal = FromColourValue(0x808000);
inline constexpr Rgb32 kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb32 kWhite = MakeRgb(255, 255, 255);

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgb32 fill = kBlack);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Changes the size; pixels that stay inside keep their colour, new ones take fill.
    void resize(int width, int height, Rgb32 fill = kBlack);
    void fill(Rgb32 colour);

    Rgb32 pixel(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
    void setPixel(int x, int y, Rgb32 colour) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = colour; }

    std::span<Rgb32> scanline(int y) { return {pixels_.data() + std::size_t(y) * std::size_t(width_), std::size_t(width_)}; }
    std::span<const Rgb32> scanline(int y) const { return {pixels_.data() + std::size_t(y) * std::size_t(width_), std::size_t(width_)}; }

    Rgb32* data() { return pixels_.data(); }
    const Rgb32* data() const { return pixels_.data(); }
    int bytesPerLine() const { return width_ * 4; }

    // Copies the w-by-h block of source at (sx, sy) to (dx, dy), clipped to both bitmaps.
    void copyFrom(const Bitmap& source, int sx, int sy, int w, int h, int dx, int dy);

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb32> pixels_;
};
