#include "stage/heraldic_colours.h"

#include <gtest/gtest.h>

#include "raster/tinctures.h"

namespace {

TEST(HeraldicColours, EachTinctureTakesItsShadeAndBlackAndOtherColoursStay)
{
    const int tinctures[] = {kOr, kArgent, kGules, kAzure, kVert, kPurpure};
    Bitmap picture(8, 1, kTeal);
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i, 0, tinctureColors[std::size_t(tinctures[i])]);
    picture.setPixel(6, 0, tinctureColors[kSable]);  // the spots of ermine
    const Bitmap shaded = WithHeraldicColours(picture);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NE(shaded.pixel(i, 0), picture.pixel(i, 0)) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(shaded.pixel(i, 0), shaded.pixel(j, 0)) << i << " " << j;
    }
    EXPECT_EQ(shaded.pixel(6, 0), kBlack);
    EXPECT_EQ(shaded.pixel(7, 0), kTeal);
    // Or is still the lightest of the colours and Azure darker than Gules: the shades keep the
    // tinctures apart as heralds see them.
    EXPECT_GT(GreenOf(HeraldicShade(tinctureColors[kOr])), 150);
    EXPECT_LT(RedOf(HeraldicShade(tinctureColors[kAzure])), 60);
}

}  // namespace
