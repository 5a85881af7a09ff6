/*
 * Tests LayOutSavePicture, which composes the arms with a name placed above them, below them, or
 * below them on the scroll. It also tests FramedArmsOnWhite and MantledViewForSaving, which take
 * the picture to save from a drawing state. FakeLettering records each text it writes. RowsOf
 * measures how many rows the solid-coloured arms cover, and the SaveSource fixture draws square
 * arms before each of its tests.
 */
#include "stage/save_layout.h"

#include <gtest/gtest.h>

#include "raster/bmp_file.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "stage/fake_lettering.h"
#include "support/recording_host.h"
#include "support/square_arms.h"
#include "support/temp_folder.h"

namespace {

constexpr Rgb32 kScrollColour = MakeRgb(240, 230, 200);

// Counts the pixels of column x that have the given colour; since the arms are one colour, this
// gives the height they were drawn at.
int RowsOf(const Bitmap& picture, int x, Rgb32 colour)
{
    int rows = 0;
    for (int y = 0; y < picture.height(); ++y)
        rows += picture.pixel(x, y) == colour;
    return rows;
}

TEST(SaveLayout, TheNameGoesAboveOrBelowTheArmsOrOnTheScroll)
{
    const Bitmap arms(100, 200, kArmsColour);
    Bitmap scroll(460, 95, kScrollColour);
    // One green pixel marks the scroll's see-through colour, which the layout must turn white.
    scroll.setPixel(0, 0, MakeRgb(0, 255, 0));
    const FakeLettering face;  // lines 40 high, "G r a y " 80 wide
    const std::string name = "G r a y ";
    struct Case {
        SaveLayout layout;
        int height;
        int nameTop;   // -1: no name
        int armsTop;
        int armsBottom;
    };
    const Case cases[] = {
        {SaveLayout::NoName, 200, -1, 5, 195},
        {SaveLayout::NameAbove, 250, 0, 50, 245},
        {SaveLayout::NameBelow, 250, 210, 5, 200},
        {SaveLayout::NameBelowWithScroll, 295, 227, 5, 200},
    };
    for (const Case& c : cases) {
        // The face's record is cleared before each case, so written holds only this layout's text.
        face.written.clear();
        const Bitmap picture = LayOutSavePicture(arms, c.layout, name, face, scroll);
        const int layout = int(c.layout);
        EXPECT_EQ(picture.width(), 100) << layout;
        EXPECT_EQ(picture.height(), c.height) << layout;
        // Column 2 is still white where column 5 is already arms, so the arms are inset from the
        // left edge.
        EXPECT_EQ(picture.pixel(2, c.armsTop), kWhite) << layout;
        EXPECT_EQ(picture.pixel(5, c.armsTop), kArmsColour) << layout;
        EXPECT_EQ(picture.pixel(94, c.armsBottom - 1), kArmsColour) << layout;
        EXPECT_EQ(RowsOf(picture, 5, kArmsColour), c.armsBottom - c.armsTop) << layout;
        if (c.nameTop < 0) {
            EXPECT_TRUE(face.written.empty());
            continue;
        }
        ASSERT_EQ(face.written.size(), 1u) << layout;
        EXPECT_EQ(face.written[0].x, 10) << "centred: (100 - 80) / 2";
        EXPECT_EQ(face.written[0].y, c.nameTop) << layout;
        EXPECT_EQ(picture.pixel(10, c.nameTop), kLetterColour) << "the name is not covered";
    }
    // Laid out again with the scroll so its pixels can be checked outside the case loop.
    const Bitmap scrolled = LayOutSavePicture(arms, SaveLayout::NameBelowWithScroll, name, face, scroll);
    EXPECT_EQ(scrolled.pixel(5, 200), kWhite) << "the scroll's see-through corner is white";
    EXPECT_EQ(scrolled.pixel(50, 210), kScrollColour);
}

class SaveSource : public ::testing::Test {
protected:
    SaveSource() : s(host)
    {
        s.dataFolder = folder.path();
        // Leaves the shield teal, with a kArmsColour square over columns and rows 100 to 299.
        DrawSquareArms(s);
    }
    TempFolder folder;
    RecordingHost host;
    DrawingState s;
};

TEST_F(SaveSource, TheArmsAreFramedOnWhiteAtTheShieldsSize)
{
    // The framed copy turns the teal ground white and adds a black frame.
    const Bitmap arms = FramedArmsOnWhite(s);
    EXPECT_EQ(arms.width(), 415);
    EXPECT_EQ(arms.height(), 521);
    EXPECT_EQ(arms.pixel(0, 520), kWhite);
    EXPECT_EQ(arms.pixel(200, 200), kArmsColour);
    int frame = 0;
    for (int x = 0; x < 415; ++x)
        frame += arms.pixel(x, 260) == kBlack;
    EXPECT_EQ(frame, 6) << "three pixels each side";
    EXPECT_EQ(s.shieldBitmap.pixel(0, 520), kTeal) << "the shield keeps its teal ground";
    // Along row 260 the shield equals the framed copy wherever the copy is not white, frame
    // included; where the copy is white, the shield stays teal.
    for (int x = 0; x < 415; ++x)
        EXPECT_EQ(s.shieldBitmap.pixel(x, 260), arms.pixel(x, 260) == kWhite ? kTeal : arms.pixel(x, 260)) << x;
}

TEST_F(SaveSource, TheMantledViewIsSavedOnePixelLarger)
{
    // The view is read from mantsave.bmp in the data folder; a 510 by 557 file comes back as 511
    // by 558.
    ASSERT_TRUE(WriteBmp(Bitmap(510, 557, kArmsColour), folder.path() / "mantsave.bmp"));
    const Bitmap view = MantledViewForSaving(s);
    EXPECT_EQ(view.width(), 511);
    EXPECT_EQ(view.height(), 558);
    EXPECT_EQ(view.pixel(509, 556), kArmsColour);
    // Once the file is gone, the view is empty rather than an error.
    std::filesystem::remove(folder.path() / "mantsave.bmp");
    EXPECT_TRUE(MantledViewForSaving(s).isEmpty());
}

}  // namespace
