/*
 * Drives DrawMantling against a temporary data folder that holds a small template: a white ground
 * with square patches in the key colours. The fixture sets up a plain shield bitmap, a scroll
 * image with a pure-green strip, and a name. The tests then read back the stage canvas, the
 * recoloured tmantle.bmp and the saved mantsave.bmp. They cover recolouring by the arms'
 * tinctures, fur patterning, the shield box, the lettered scroll and its drop for marshalled arms,
 * toggling back to the shield view, and the reports for a missing template or working files that
 * cannot be written.
 */
#include "stage/draw_mantling.h"

#include <gtest/gtest.h>

#include <set>

#include "raster/bmp_file.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "draw/prepare_stage.h"
#include "raster/set_up_shield.h"
#include "stage/stage_view.h"
#include "raster/tinctures.h"
#include "stage/fake_lettering.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// A shield colour used nowhere else in the fixture, so shield pixels on the stage can be told
// apart from the mantle and the teal ground.
constexpr Rgb32 kShieldColour = MakeRgb(10, 200, 30);
constexpr Rgb32 kScrollColour = MakeRgb(240, 230, 200);
constexpr Rgb32 kYellow = MakeRgb(255, 255, 0);
constexpr Rgb32 kLime = MakeRgb(0, 255, 0);
// A red value of 5 with no green or blue is a near-black that names a code; the tests expect it to
// paint vert.
constexpr Rgb32 kNearBlackVert = MakeRgb(5, 0, 0);
// The template is square and wider than the 460 by 95 corner that the scroll is cut from.
constexpr int kMantleSide = 510;
// The mantle is centred on the 1034-pixel stage from y 160.
constexpr int kMantleLeft = (1034 - kMantleSide) / 2;
constexpr int kMantleTop = 160;
// trunc(521 x 0.62 + 189 + 175 - 15)
constexpr int kScrollBase = 672;

struct Patch {
    int left, top;
    Rgb32 colour;
    int side = 20;
};
// 20-pixel squares of template colours, clear of the corner the scroll is built in.
constexpr Patch kBlackPatch{20, 200, kBlack};
// The side of 80 keeps the checks at offset (19, 19) inside the patch. Every patch starts at row
// 200 or lower, below the 95 rows of the scroll corner.
constexpr Patch kYellowPatch{150, 200, kYellow, 80};
constexpr Patch kLimePatch{100, 200, kLime};
constexpr Patch kCodePatch{20, 240, kNearBlackVert};

class Mantling : public ::testing::Test {
protected:
    Mantling() : s(host)
    {
        s.dataFolder = folder.path();
        // SetUpShield runs before shieldBitmap is replaced with the plain 415 by 521 shield.
        // image1 gets the same picture, and the box checks below expect the shield colour from it.
        SetUpShield(s);
        s.shieldBitmap = Bitmap(415, 521, kShieldColour);
        s.stage.image1 = s.shieldBitmap;
        Bitmap scroll(kScrollWidth, kScrollHeight, kScrollColour);
        // Pure green along the top of the scroll must come out see-through on the stage; the
        // scroll test checks this at column 5 of row 0.
        for (int x = 0; x < 20; ++x)
            scroll.setPixel(x, 0, MakeRgb(0, 255, 0));
        s.stage.scrollList = scroll;
        host.nameBox = "Gray";
        Bitmap mantle(kMantleSide, kMantleSide, kWhite);
        for (const Patch& p : {kBlackPatch, kYellowPatch, kLimePatch, kCodePatch})
            for (int y = p.top; y < p.top + p.side; ++y)
                for (int x = p.left; x < p.left + p.side; ++x)
                    mantle.setPixel(x, y, p.colour);
        // Saved as mantle2.bmp in the folder named by dataFolder, where DrawMantling is expected
        // to load it.
        EXPECT_TRUE(WriteBmp(mantle, folder.path() / "mantle2.bmp"));
    }

    void Name(int first, int second)
    {
        s.namedTinctures[0] = first;
        s.namedTinctures[1] = second;
    }

    // Maps a patch's top-left corner, plus an offset, from template coordinates to the stage,
    // using the mantle's centred placement.
    Rgb32 OnStage(const Patch& p, int dx = 0, int dy = 0) const
    {
        return s.stage.canvas.pixel(kMantleLeft + p.left + dx, kMantleTop + p.top + dy);
    }

    TempFolder folder;
    RecordingHost host;
    DrawingState s;
    FakeLettering face;
};

TEST_F(Mantling, TheMantleTakesTheTincturesOfTheArms)
{
    struct Case {
        int first, second;
        Rgb32 outline, yellow, lime;
    };
    // Black outlines turn grey when either tincture is sable, so they stay visible; sable itself
    // paints as pure black.
    const Rgb32 grey = tinctureColors[kColourIndexGrey];
    const Case cases[] = {
        {kGules, kOr, kBlack, tinctureColors[kGules], tinctureColors[kOr]},
        {kSable, kOr, grey, kBlack, tinctureColors[kOr]},
        {kArgent, kSable, grey, tinctureColors[kArgent], kBlack},
        {kPean, kAzure, kBlack, tinctureColors[kPean], tinctureColors[kAzure]},
    };
    for (const Case& c : cases) {
        Name(c.first, c.second);
        // Reset before each case so that every round starts from the shield view state.
        s.mantlingShown = false;
        DrawMantling(s, face);
        EXPECT_EQ(OnStage(kBlackPatch), c.outline) << c.first << " " << c.second;
        EXPECT_EQ(OnStage(kYellowPatch, 19, 19), c.yellow) << c.first;
        EXPECT_EQ(OnStage(kLimePatch), c.lime) << c.second;
        EXPECT_EQ(OnStage(kCodePatch), tinctureColors[kVert]);
        const auto recoloured = ReadBmp(folder.path() / "tmantle.bmp");
        ASSERT_TRUE(recoloured);
        EXPECT_EQ(recoloured->pixel(kYellowPatch.left, kYellowPatch.top), c.yellow);
        // In the recoloured copy, the white ground becomes teal.
        EXPECT_EQ(recoloured->pixel(0, 0), kTeal) << "white is see-through";
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Mantling, AFurAmongTheTincturesPatternsItsPartsOfTheMantle)
{
    Name(kErmine, kOr);
    DrawMantling(s, face);
    std::set<Rgb32> colours;
    for (int y = 0; y < kYellowPatch.side; ++y)
        for (int x = 0; x < kYellowPatch.side; ++x)
            colours.insert(OnStage(kYellowPatch, x, y));
    EXPECT_EQ(colours, (std::set<Rgb32>{kBlack, kWhite})) << "ermine: black spots on white";
    EXPECT_EQ(OnStage(kLimePatch), tinctureColors[kOr]);
}

TEST_F(Mantling, TheShieldIsSetInItsBoxAndTheViewIsKept)
{
    Name(kGules, kOr);
    const Bitmap returned = DrawMantling(s, face);
    // Worked numbers: left is (1034 - 240) / 2 - 2 = 395, right is 395 + 240 = 635, top is 189 +
    // 175 = 364, and the bottom is the scroll base, 672.
    const Box box = ShieldBox(1034, 189, 521);
    EXPECT_EQ(box, (Box{395, 364, 635, kScrollBase}));
    EXPECT_EQ(s.stage.canvas.pixel(box.left, box.top), kShieldColour);
    EXPECT_EQ(s.stage.canvas.pixel(box.right - 1, box.top + 200), kShieldColour);
    // One column left of the box the stage is still teal, so the shield does not spill out of its
    // box.
    EXPECT_EQ(s.stage.canvas.pixel(box.left - 1, box.top), kTeal);
    EXPECT_TRUE(s.mantlingShown);
    EXPECT_TRUE(s.stage.mantlingBitmap.isEmpty());

    const auto view = ReadBmp(folder.path() / "mantsave.bmp");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->width(), kMantleSide);
    // The saved view is as wide as the mantle and runs from the mantle top to 45 rows past the
    // scroll base: 672 + 45 - 160 = 557 rows.
    EXPECT_EQ(view->height(), kScrollBase + 45 - kMantleTop);
    Bitmap shown(view->width(), view->height());
    // Cuts the same rectangle out of the live stage view, so both mantsave.bmp and the returned
    // bitmap must be exactly what is shown.
    shown.copyFrom(StageView(s), kMantleLeft, kMantleTop, view->width(), view->height(), 0, 0);
    EXPECT_TRUE(shown == *view) << "the saved view is the view as shown";
    EXPECT_TRUE(returned == *view);
}

TEST_F(Mantling, TheScrollBearsTheNameBelowTheShieldAndLowerForMarshalledArms)
{
    struct Case {
        const char* name;
        const char* written;
        int marshalMode;
    };
    // The twelve-letter and four-letter names are spread out with a space after each letter; the
    // thirteen-letter name is written as it stands.
    const Case cases[] = {
        {"Abcdefghijkl", "A b c d e f g h i j k l ", 0},
        {"Abcdefghijklm", "Abcdefghijklm", 0},
        {"Gray", "G r a y ", 1},
    };
    for (const Case& c : cases) {
        host.nameBox = c.name;
        s.marshalMode = c.marshalMode;
        s.mantlingShown = false;
        face.written.clear();
        DrawMantling(s, face);
        ASSERT_EQ(face.written.size(), 1u);
        const std::string written = c.written;
        // With 10-pixel fake characters the text is centred on the scroll and then shifted 10 to
        // the right; for example, 24 characters take 240 pixels and start at (kScrollWidth - 240)
        // / 2 + 10.
        const int x = (kScrollWidth - 10 * int(written.size())) / 2 + 10;
        EXPECT_EQ(face.written[0].text, written);
        EXPECT_EQ(face.written[0].x, x);
        EXPECT_EQ(face.written[0].y, 37);
        // The scroll top is 36 rows above the scroll base, 672 + 60 - 96 = 636, and marshalled
        // arms move it 30 rows lower.
        const int scrollTop = kScrollBase + 30 * c.marshalMode + 60 - 96;
        const int scrollLeft = (1034 - kScrollWidth) / 2;
        EXPECT_EQ(s.stage.canvas.pixel(scrollLeft + x, scrollTop + 37), kLetterColour) << c.name;
        EXPECT_EQ(s.stage.canvas.pixel(scrollLeft + 5, scrollTop + 5), kScrollColour) << c.name;
        // Row 0 at column 5 lies in the pure-green strip of the scroll image.
        EXPECT_NE(s.stage.canvas.pixel(scrollLeft + 5, scrollTop), kScrollColour) << "pure green is see-through";
        const auto view = ReadBmp(folder.path() / "mantsave.bmp");
        ASSERT_TRUE(view);
        // The saved view grows by the same 30 rows when the scroll drops.
        EXPECT_EQ(view->height(), kScrollBase + 30 * c.marshalMode + 45 - kMantleTop);
    }
}

TEST_F(Mantling, TogglingTwiceReturnsTheShieldViewPixelForPixel)
{
    // The supporters are given plain colours so their places on the stage can be checked after the
    // round trip.
    WriteBmp(Bitmap(250, 500, MakeRgb(200, 10, 10)), folder.path() / "lionl1.bmp");
    WriteBmp(Bitmap(250, 500, MakeRgb(10, 10, 200)), folder.path() / "lionr1.bmp");
    Name(kGules, kOr);
    PrepareStage(s, StageClear::SidesAndSupporters);
    const Bitmap before = StageView(s);
    // The first click shows the mantle and makes the toggle offer the shield; the second click
    // goes back. After that, the whole stage view must match the snapshot pixel for pixel.
    FileOpenBtnClick(s, face);
    EXPECT_TRUE(s.mantlingShown);
    EXPECT_TRUE(host.mantlingToggleOffersShield);
    EXPECT_NE(StageView(s).pixel(s.imageLeft, s.imageTop), kShieldColour) << "the image area is covered";
    FileOpenBtnClick(s, face);
    EXPECT_FALSE(s.mantlingShown);
    EXPECT_FALSE(host.mantlingToggleOffersShield);
    const Bitmap after = StageView(s);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            ASSERT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << ", " << y;
    // The supporters are expected with their tops at row 220 and their left edges at columns 49
    // and 721.
    EXPECT_EQ(StageView(s).pixel(49 + 10, 220 + 10), MakeRgb(200, 10, 10));
    EXPECT_EQ(StageView(s).pixel(721 + 10, 220 + 10), MakeRgb(10, 10, 200));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Mantling, AMissingTemplateIsReportedAndTheViewStaysHalfBuilt)
{
    // Without the template the call returns an empty bitmap and reports one message, yet
    // mantlingShown is still set and no view is saved.
    std::filesystem::remove(folder.path() / "mantle2.bmp");
    EXPECT_TRUE(DrawMantling(s, face).isEmpty());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Cannot open file \"mantle2.bmp\"."});
    EXPECT_TRUE(s.mantlingShown) << "the toggle leads back to the shield view";
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "mantsave.bmp"));
}

TEST_F(Mantling, WorkingPicturesThatCannotBeWrittenAreReportedAndTheViewFinished)
{
    // Directories that carry the working files' names make both writes fail. Each failure is
    // reported once, in the order the files are written, and the drawing still finishes, the name
    // on the scroll included.
    std::filesystem::create_directory(folder.path() / "tmantle.bmp");
    std::filesystem::create_directory(folder.path() / "mantsave.bmp");
    DrawMantling(s, face);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Cannot create file \"tmantle.bmp\".",
                                                       "Cannot create file \"mantsave.bmp\"."}));
    EXPECT_TRUE(s.mantlingShown);
    EXPECT_EQ(face.written.size(), 1u);
}

}  // namespace
