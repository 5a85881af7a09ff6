#include "stage/picture_editing.h"

#include <gtest/gtest.h>

#include "raster/region.h"
#include "support/recording_host.h"
#include "stage/picture_selection.h"

namespace {

constexpr Rgb32 kRed = MakeRgb(255, 0, 0);
constexpr Rgb32 kBlue = MakeRgb(0, 0, 255);

// A 100 by 100 shield in a grey gradient (so a wrong restore shows), clipped to its left 90
// columns, with pictures added as the charges would place them.
struct Shield {
    RecordingHost host;
    RasterState s{host};

    Shield()
    {
        s.shieldBitmap = Bitmap(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                s.shieldBitmap.setPixel(x, y, MakeRgb(x * 2, y * 2, 50));
        s.shieldRegionBitmap = Region::rect(0, 0, 90, 100);
        s.pictureCount = 0;
    }

    // A w-by-h picture of one colour with a teal top-left pixel, centred on (cx, cy).
    int place(int cx, int cy, int w, int h, Rgb32 colour)
    {
        const int i = s.pictureCount++;
        PlacedPicture& slot = s.placedPictures[std::size_t(i)];
        slot.pictureImage = Bitmap(w, h, colour);
        slot.pictureImage.setPixel(0, 0, kTeal);
        slot.pictureX = cx;
        slot.pictureY = cy;
        slot.pictureUnder = Bitmap(w, h);
        const Box r = DisplayedRect(slot);
        slot.pictureUnder.copyFrom(s.shieldBitmap, r.left, r.top, w, h, 0, 0);
        RenderPicture(s, r, i);
        return i;
    }
};

TEST(PictureEditing, TheLaterOfTwoOverlappingPicturesIsHitAndAMissHitsNone)
{
    Shield shield;
    shield.place(30, 30, 20, 20, kRed);
    shield.place(40, 40, 20, 20, kBlue);
    EXPECT_EQ(PictureAt(shield.s, 35, 35), 1);
    EXPECT_EQ(PictureAt(shield.s, 22, 22), 0);
    EXPECT_EQ(PictureAt(shield.s, 80, 10), std::nullopt);
    // A picture at the image's left edge is hit like any other.
    shield.place(5, 80, 10, 10, kRed);
    EXPECT_EQ(PictureAt(shield.s, 0, 80), 2);
}

TEST(PictureEditing, EveryOneOfTheTwentySlotsKeepsItsOwnCentre)
{
    Shield shield;
    for (int i = 0; i < kPlacedPictureSlots; ++i)
        shield.place(4 + i * 4, 50, 4, 4, kRed);
    for (int i = 0; i < kPlacedPictureSlots; ++i) {
        EXPECT_EQ(shield.s.placedPictures[std::size_t(i)].pictureX, 4 + i * 4) << i;
        EXPECT_EQ(PictureAt(shield.s, 4 + i * 4, 50), i) << i;
    }
}

TEST(PictureEditing, HandleDragsReshapeTheSelection)
{
    const Box r{20, 30, 40, 50};
    // Resize 10 pixels to the left: 20 wider about the same centre.
    const Box wider = DragSelection(PictureHandle::Resize, r, 10, 30);
    EXPECT_EQ(wider, (Box{10, 30, 50, 50}));
    EXPECT_EQ(wider.width(), r.width() + 20);
    EXPECT_EQ(wider.left + wider.width() / 2, r.left + r.width() / 2);
    // Proportional: within 9 pixels of the diagonal nothing changes; beyond it both sides do.
    EXPECT_EQ(DragSelection(PictureHandle::Proportional, r, 49, 30), r);
    EXPECT_EQ(DragSelection(PictureHandle::Proportional, r, 50, 31), r);
    EXPECT_EQ(DragSelection(PictureHandle::Proportional, r, 50, 30), (Box{15, 25, 45, 55}));
    // Move: the pointer holds the middle of the top edge.
    EXPECT_EQ(DragSelection(PictureHandle::Move, r, 60, 70), (Box{50, 70, 70, 90}));
    EXPECT_EQ(ReleaseSelection(PictureHandle::Move, {50, 70, 70, 90}, 60, 70), (Box{50, 70, 70, 90}));
}

TEST(PictureEditing, AMovedPictureLeavesTheShieldUnderItExactlyAsItWas)
{
    Shield shield;
    const Bitmap bare = shield.s.shieldBitmap;
    const int i = shield.place(30, 30, 20, 20, kRed);
    EXPECT_EQ(shield.s.shieldBitmap.pixel(30, 30), kRed);
    PlacePicture(shield.s, i, {60, 60, 80, 80});
    EXPECT_EQ(shield.s.placedPictures[0].pictureX, 70);
    EXPECT_EQ(shield.s.placedPictures[0].pictureY, 70);
    EXPECT_EQ(shield.s.shieldBitmap.pixel(70, 70), kRed);
    // Moved back off the shield's clip: the old place and the part outside are the bare shield.
    PlacePicture(shield.s, i, {85, 10, 105, 30});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (!(x >= 85 && x < 90 && y >= 10 && y < 30) || (x == 85 && y == 10)) {
                ASSERT_EQ(shield.s.shieldBitmap.pixel(x, y), bare.pixel(x, y)) << x << "," << y;
            }
    // Back where it came from and removed: nothing of it is left.
    PlacePicture(shield.s, i, {20, 20, 40, 40});
    shield.s.shieldBitmap.copyFrom(shield.s.placedPictures[0].pictureUnder, 0, 0, 20, 20, 20, 20);
    EXPECT_EQ(shield.s.shieldBitmap, bare);
}

TEST(PictureEditing, FlippingTwiceRestoresThePictureAndTheShield)
{
    for (const bool horizontal : {true, false}) {
        Shield shield;
        const int i = shield.place(30, 30, 20, 16, kRed);
        shield.s.placedPictures[0].pictureImage.setPixel(19, 15, kBlue);
        RenderPicture(shield.s, DisplayedRect(shield.s.placedPictures[0]), i);
        const Bitmap image = shield.s.placedPictures[0].pictureImage;
        const Bitmap drawn = shield.s.shieldBitmap;
        FlipPicture(shield.s, i, horizontal);
        const Bitmap& flipped = shield.s.placedPictures[0].pictureImage;
        EXPECT_EQ(flipped.pixel(horizontal ? 0 : 19, horizontal ? 15 : 0), kBlue);
        EXPECT_EQ(flipped.pixel(horizontal ? 19 : 0, horizontal ? 0 : 15), kTeal);
        EXPECT_NE(shield.s.shieldBitmap, drawn);
        FlipPicture(shield.s, i, horizontal);
        EXPECT_EQ(shield.s.placedPictures[0].pictureImage, image);
        EXPECT_EQ(shield.s.shieldBitmap, drawn);
    }
}

TEST(PictureEditing, MatchAndAlignMoveTheMarkedPictureAsTheSelectionSays)
{
    Shield shield;
    shield.place(20, 20, 10, 10, kRed);
    shield.place(60, 70, 20, 30, kBlue);
    const PlacedPicture& marked = shield.s.placedPictures[0];
    const PlacedPicture& selected = shield.s.placedPictures[1];
    EXPECT_EQ(MatchSizeRect(marked, DisplayedRect(selected)), (Box{10, 5, 30, 35}));
    EXPECT_EQ(AlignHorizontalRect(marked, selected), (Box{15, 65, 25, 75}));
    EXPECT_EQ(AlignVerticalRect(marked, selected), (Box{55, 15, 65, 25}));
    PlacePicture(shield.s, 0, MatchSizeRect(marked, DisplayedRect(selected)));
    EXPECT_EQ(shield.s.placedPictures[0].pictureUnder.width(), 20);
    EXPECT_EQ(shield.s.shieldBitmap.pixel(15, 15), kRed);
}

TEST(PictureSelection, RightClicksMarkUnmarkAndEnableTheMenu)
{
    PictureSelection sel;
    SelectPicture(sel, 0, {0, 0, 10, 10});
    EXPECT_FALSE(sel.lowerItemsEnabled());
    // The selected picture itself opens the menu but is never marked.
    EXPECT_TRUE(RightClickPicture(sel, 0, {0, 0, 10, 10}).openMenu);
    EXPECT_FALSE(sel.pictureMarked[0]);
    EXPECT_EQ(sel.markedCount, 0);
    EXPECT_TRUE(RightClickPicture(sel, 1, {20, 0, 30, 10}).openMenu);
    const MarkStep third = RightClickPicture(sel, 2, {40, 0, 50, 10});
    EXPECT_TRUE(third.openMenu && third.toggleFrame);
    EXPECT_EQ(sel.markedCount, 2);
    EXPECT_TRUE(sel.lowerItemsEnabled());
    // Unmarking one leaves a mark and opens the menu again; unmarking the last does not.
    EXPECT_TRUE(RightClickPicture(sel, 1, {20, 0, 30, 10}).openMenu);
    const MarkStep last = RightClickPicture(sel, 2, {40, 0, 50, 10});
    EXPECT_FALSE(last.openMenu);
    EXPECT_TRUE(last.toggleFrame);
    EXPECT_FALSE(sel.lowerItemsEnabled());
    // A new selection forgets every mark.
    RightClickPicture(sel, 3, {60, 0, 70, 10});
    SelectPicture(sel, 3, {60, 0, 70, 10});
    EXPECT_EQ(sel.markedCount, 0);
    EXPECT_FALSE(sel.pictureMarked[3]);
}

}  // namespace
