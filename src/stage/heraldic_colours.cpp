#include "stage/heraldic_colours.h"

#include <array>
#include <utility>

#include "raster/tinctures.h"

namespace {

// Chosen to sit beside the painted supporters: a warm gold, a light silver-white, a strong red,
// a deep blue, a true green and a royal purple.
constexpr std::array<std::pair<Rgb32, Rgb32>, 6> kShades = {{
    {tinctureColors[kOr], MakeRgb(226, 180, 42)},
    {tinctureColors[kArgent], MakeRgb(236, 236, 230)},
    {tinctureColors[kGules], MakeRgb(196, 22, 34)},
    {tinctureColors[kAzure], MakeRgb(24, 64, 160)},
    {tinctureColors[kVert], MakeRgb(22, 128, 58)},
    {tinctureColors[kPurpure], MakeRgb(112, 44, 132)},
}};

}  // namespace

Rgb32 HeraldicShade(Rgb32 colour)
{
    for (const auto& [pure, shade] : kShades)
        if (colour == pure)
            return shade;
    return colour;
}

Bitmap WithHeraldicColours(const Bitmap& picture)
{
    Bitmap shaded = picture;
    for (int y = 0; y < shaded.height(); ++y)
        for (Rgb32& pixel : shaded.scanline(y))
            pixel = HeraldicShade(pixel);
    return shaded;
}

Bitmap InShades(const Bitmap& picture, Shades shades)
{
    return shades == Shades::Heraldic ? WithHeraldicColours(picture) : picture;
}
