/*
 * Tests PrepareStage's clearing modes and the drawing of supporters. The fixture fills the shield
 * bitmap and stage canvas with a marker colour, sets up the shield and points dataFolder at a
 * temporary folder. Any pixel still holding the marker was therefore left untouched. Supporter
 * pictures are written there as white BMP files with one coloured pixel, so their placement and
 * the transparency of white can each be read from a single pixel.
 */
#include "draw/prepare_stage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "draw/drawing_state.h"
#include "draw/supporters.h"
#include "raster/bmp_file.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// An arbitrary colour distinct from teal, black and white, used to see which pixels a call left
// alone.
const Rgb32 kMark = MakeRgb(1, 2, 3);

struct StageFixture : ::testing::Test {
    StageFixture()
    {
        // Pre-filled with the marker so the test can see ShieldBitmap mode resetting it to teal.
        s.shieldBitmap = Bitmap(415, 521, kMark);
        SetUpShield(s);
        s.stage.canvas.fill(kMark);
        s.dataFolder = folder;
    }

    // A supporter picture: white ground with one coloured pixel at (10, 20).
    void WriteSupporter(const char* name, Rgb32 colour)
    {
        Bitmap lion(250, 500, kWhite);
        lion.setPixel(10, 20, colour);
        ASSERT_TRUE(WriteBmp(lion, folder / name));
    }

    Rgb32 At(int x, int y) const { return s.stage.canvas.pixel(x, y); }

    RecordingHost host;
    DrawingState s{host};
    TempFolder temp;
    // Declared after temp, so temp is already built when path() is called here.
    std::filesystem::path folder = temp.path();
};

TEST_F(StageFixture, ShieldBitmapModeFramesTheWindowAndClearsOnlyTheBitmap)
{
    PrepareStage(s, StageClear::ShieldBitmap);
    EXPECT_EQ(s.shieldBitmap, Bitmap(415, 521, kTeal));
    EXPECT_EQ(At(304, 300), kBlack);  // a 2-pixel frame inside the outline
    EXPECT_EQ(At(305, 300), kBlack);
    // Column 306, just past the frame, and x 10, well outside the shield, both keep the marker.
    EXPECT_EQ(At(306, 300), kMark);
    EXPECT_EQ(At(10, 300), kMark);
}

TEST_F(StageFixture, NoFrameInMarshalMode)
{
    s.marshalMode = 1;
    PrepareStage(s, StageClear::ShieldBitmap);
    // With marshalMode set, the frame pixel keeps the marker.
    EXPECT_EQ(At(304, 300), kMark);
}

// Which parts of the stage each mode clears to teal and which it leaves.
TEST_F(StageFixture, WholeStageAndSidesClearTheirRectangles)
{
    struct Probe {
        int x, y;
        Rgb32 colour;
    };
    // WholeStage clears rows 163 to 729 across the canvas. Sides clears rows 189 to 729 left of
    // column 302 and from column 716 rightwards, leaving the middle untouched.
    const struct {
        StageClear mode;
        std::vector<Probe> probes;
    } cases[] = {
        {StageClear::WholeStage,
         {{0, 162, kMark}, {0, 163, kTeal}, {1033, 729, kTeal}, {500, 730, kMark}, {500, 400, kTeal}}},
        {StageClear::Sides,
         {{0, 189, kTeal}, {301, 729, kTeal}, {302, 400, kMark}, {303, 400, kMark}, {400, 400, kMark},
          {716, 189, kTeal}, {1033, 729, kTeal}, {0, 188, kMark}, {0, 730, kMark}}},
    };
    for (const auto& c : cases) {
        // Refilled before each mode so one mode's clearing cannot hide what the next leaves.
        s.stage.canvas.fill(kMark);
        PrepareStage(s, c.mode);
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(p.x, p.y), p.colour) << int(c.mode) << ": " << p.x << ", " << p.y;
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StageFixture, SidesAndSupportersDrawsBothLionsTransparently)
{
    WriteSupporter("lionl1.bmp", MakeRgb(200, 0, 0));
    WriteSupporter("lionr1.bmp", MakeRgb(0, 0, 200));
    PrepareStage(s, StageClear::SidesAndSupporters);
    // The left supporter's top-left corner is at (49, 220) and the right's at (721, 220), so the
    // coloured pixel at (10, 20) lands at those offsets.
    EXPECT_EQ(At(49 + 10, 220 + 20), MakeRgb(200, 0, 0));
    EXPECT_EQ(At(721 + 10, 220 + 20), MakeRgb(0, 0, 200));
    EXPECT_EQ(At(49 + 11, 220 + 20), kTeal);  // white is transparent
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StageFixture, MissingSupporters)
{
    WriteSupporter("lionr1.bmp", MakeRgb(0, 0, 200));
    // Only the left picture is missing, so only it is reported and only its area keeps the marker.
    DrawSupporters(s);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not load 'lionl1.bmp'"});
    // The right supporter keeps its place.
    EXPECT_EQ(At(721 + 10, 220 + 20), MakeRgb(0, 0, 200));
    EXPECT_EQ(At(49 + 10, 220 + 20), kMark);

    host.messages.clear();
    std::filesystem::remove(folder / "lionr1.bmp");
    WriteSupporter("lionl1.bmp", MakeRgb(200, 0, 0));
    DrawSupporters(s);
    EXPECT_TRUE(host.messages.empty());  // a missing right supporter is not reported

    // Called with false, LoadSupporters adds no message, even after lionl1.bmp is deleted between
    // the two loads.
    LoadSupporters(s, false);
    std::filesystem::remove(folder / "lionl1.bmp");
    LoadSupporters(s, false);
    EXPECT_TRUE(host.messages.empty());
}

} // namespace
