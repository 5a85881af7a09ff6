// The decorative bitmaps of the run folder: the program finds their see-through parts and the
// mantle's tinctures by exact colour, and places them by fixed sizes, so both are checked
// here on the files as built.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <set>
#include <string>

#include "raster/bitmap.h"
#include "raster/bmp_file.h"
#include "support/run_folder.h"

namespace {

constexpr Rgb32 kPureGreen = MakeRgb(0, 255, 0);
constexpr Rgb32 kYellow = MakeRgb(255, 255, 0);
constexpr Rgb32 kLime = MakeRgb(0, 255, 0);

Bitmap Load(const std::string& name)
{
    auto picture = ReadBmp(RunFolder() / name);
    if (!picture)
        ADD_FAILURE() << name << " is missing from the run folder or cannot be read";
    return picture.value_or(Bitmap{});
}

int Luminance(Rgb32 c) { return (299 * RedOf(c) + 587 * GreenOf(c) + 114 * BlueOf(c)) / 1000; }

int CountOf(const Bitmap& p, Rgb32 colour, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += p.pixel(x, y) == colour;
    return n;
}

TEST(ArtFiles, EveryBitmapHasTheSizeThePlacementAssumes)
{
    struct Case {
        const char* file;
        int width;
        int height;
    };
    // The image area, the supporters' image list, the scroll's image list, and glyph strips
    // of 20-pixel glyphs (two glyphs: normal and disabled; "shield2.bmp" is loaded as one).
    constexpr std::array cases{
        Case{"first.bmp", 412, 508},     Case{"lionl1.bmp", 250, 500},    Case{"lionr1.bmp", 250, 500},
        Case{"scroll3.bmp", 460, 95},    Case{"man_btn.bmp", 40, 20},     Case{"shield2.bmp", 20, 20},
        Case{"print_btn.bmp", 40, 20},   Case{"save_btn.bmp", 40, 20},    Case{"top_btn.bmp", 40, 20},
        Case{"prev_btn.bmp", 40, 20},    Case{"next_btn.bmp", 40, 20},    Case{"bottom_btn.bmp", 40, 20},
    };
    for (const Case& c : cases) {
        const Bitmap p = Load(c.file);
        EXPECT_EQ(p.width(), c.width) << c.file;
        EXPECT_EQ(p.height(), c.height) << c.file;
    }
}

TEST(ArtFiles, SupportersStandOnWhiteAndFaceTheShield)
{
    const Bitmap left = Load("lionl1.bmp");
    const Bitmap right = Load("lionr1.bmp");
    ASSERT_EQ(left.width(), 250);
    ASSERT_EQ(right.width(), 250);
    for (const Bitmap* p : {&left, &right}) {
        EXPECT_EQ(p->pixel(0, 0), kWhite);
        EXPECT_EQ(p->pixel(249, 0), kWhite);
        EXPECT_EQ(p->pixel(0, 499), kWhite);
        EXPECT_EQ(p->pixel(249, 499), kWhite);
        const int figure = 250 * 500 - CountOf(*p, kWhite, 0, 0, 250, 500);
        EXPECT_GT(figure, 250 * 500 / 5) << "the lion covers a fair part of its picture";
    }
    // The right supporter is the left one mirrored, and the paws of each reach toward the
    // shield: the left lion's figure comes near its right edge, the right lion's near its left.
    bool mirrored = true;
    for (int y = 0; y < 500 && mirrored; ++y)
        for (int x = 0; x < 250 && mirrored; ++x)
            mirrored = left.pixel(x, y) == right.pixel(249 - x, y);
    EXPECT_TRUE(mirrored);
    EXPECT_GT(250 * 500 - CountOf(left, kWhite, 225, 0, 250, 500), 200);
    EXPECT_EQ(CountOf(left, kWhite, 0, 0, 10, 500), 10 * 500) << "the left lion keeps clear of its far edge";
}

TEST(ArtFiles, ScrollIsSeeThroughOutsideAndPlainWhereTheNameGoes)
{
    const Bitmap scroll = Load("scroll3.bmp");
    ASSERT_EQ(scroll.width(), 460);
    EXPECT_EQ(scroll.pixel(0, 0), kPureGreen);
    EXPECT_EQ(scroll.pixel(459, 0), kPureGreen);
    EXPECT_EQ(scroll.pixel(230, 2), kPureGreen) << "above the middle of the band";
    EXPECT_EQ(CountOf(scroll, kTeal, 0, 0, 460, 95), 0) << "teal is see-through once the name is written";
    // The name is written from y 37, 32 pixels high, centred 10 pixels right of the middle.
    for (int y = 37; y < 69; ++y)
        for (int x = 70; x < 400; ++x)
            ASSERT_GT(Luminance(scroll.pixel(x, y)), 170) << "dark or see-through at " << x << "," << y;
}

TEST(ArtFiles, MantleUsesOnlyKeyColoursAndLeavesTheShieldAndScrollClear)
{
    const Bitmap mantle = Load("mantle2.bmp");
    ASSERT_GT(mantle.width(), 460);
    // Drawn from y 160 on a stage that ends at y 730, centred on a window at least as wide as
    // the stage rectangle.
    EXPECT_LE(mantle.height(), 730 - 160);
    EXPECT_LE(mantle.width(), 1034);
    const std::set<Rgb32> keys{kWhite, kBlack, MakeRgb(255, 0, 0), MakeRgb(0, 0, 128), MakeRgb(0, 128, 0),
                               MakeRgb(192, 192, 192), MakeRgb(0, 0, 255), kYellow, kLime};
    std::set<Rgb32> used;
    for (int y = 0; y < mantle.height(); ++y)
        for (const Rgb32 c : mantle.scanline(y))
            used.insert(c);
    for (const Rgb32 c : used)
        EXPECT_TRUE(keys.contains(c)) << "colour " << RedOf(c) << "," << GreenOf(c) << "," << BlueOf(c)
                                      << " would paint argent";
    EXPECT_TRUE(used.contains(kYellow)) << "no part takes the first tincture";
    EXPECT_TRUE(used.contains(kLime)) << "no part takes the second tincture";

    // The shield is stretched into a box 240 wide from window y 364 (mantle y 204), two pixels
    // left of the middle; the mantle is centred from window y 160. It must not paint over the
    // box, below the helm that rests on the shield's top edge, whatever the window's width.
    for (const int windowWidth : {1034, 1035}) {
        const int boxLeft = (windowWidth - 240) / 2 - 2 - (windowWidth - mantle.width()) / 2;
        EXPECT_EQ(CountOf(mantle, kWhite, boxLeft, 206, boxLeft + 240, mantle.height()), 240 * (mantle.height() - 206))
            << "window width " << windowWidth;
    }
    // The scroll is built in a bitmap cut down from the recoloured mantle to 460 by 95, so
    // that corner must come out see-through.
    EXPECT_EQ(CountOf(mantle, kWhite, 0, 0, 460, 95), 460 * 95);
}

TEST(ArtFiles, TitleLeavesALightBandForTheVersion)
{
    const Bitmap title = Load("first.bmp");
    ASSERT_EQ(title.width(), 412);
    // "version 2.1a" is written in black, centred, from y 350 down.
    for (int y = 350; y < 368; ++y)
        for (int x = 146; x < 266; ++x)
            ASSERT_GT(Luminance(title.pixel(x, y)), 170) << "dark at " << x << "," << y;
}

TEST(ArtFiles, GlyphsAreSeeThroughAtTheBottomLeftAndDrawnInEachState)
{
    for (const char* file : {"man_btn.bmp", "shield2.bmp", "print_btn.bmp", "save_btn.bmp", "top_btn.bmp",
                             "prev_btn.bmp", "next_btn.bmp", "bottom_btn.bmp"}) {
        const Bitmap g = Load(file);
        if (g.height() == 0)
            continue;
        const Rgb32 clear = g.pixel(0, g.height() - 1);
        for (int glyph = 0; glyph < g.width() / g.height(); ++glyph) {
            const int x0 = glyph * g.height();
            const int drawn = g.height() * g.height() - CountOf(g, clear, x0, 0, x0 + g.height(), g.height());
            EXPECT_GT(drawn, g.height() * 2) << file << " glyph " << glyph;
            EXPECT_EQ(g.pixel(x0, g.height() - 1), clear) << file << " glyph " << glyph;
        }
    }
}

} // namespace
