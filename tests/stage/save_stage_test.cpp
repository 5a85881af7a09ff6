/*
 * Tests saving the stage. SaveStage writes part of the stage canvas to screen.bmp in the data
 * folder, RestoreStage paints that picture back at the same place, and RemoveSavedStage deletes
 * the file so that a later restore fails. The steps run in that order against one drawing state.
 */
#include "stage/save_stage.h"

#include <gtest/gtest.h>

#include "draw/drawing_state.h"
#include "raster/bmp_file.h"
#include "raster/host.h"
#include "support/recording_host.h"
#include "tables/table_test_support.h"

namespace {

TEST(SaveStage, WritesTheStageBelowThePanelAndPaintsItBack)
{
    TempFolder folder;
    RecordingHost host;
    DrawingState s(host);
    s.dataFolder = folder.path();
    const Rgb32 mark = MakeRgb(1, 2, 3);
    // The marks at (1, 160) and (500, 767) come back at (0, 0) and (499, 607), so the saved
    // picture starts at column 1, row 160 of the canvas (767 - 160 = 607).
    s.stage.canvas.setPixel(1, 160, mark);
    s.stage.canvas.setPixel(500, 767, mark);
    s.stage.image1 = Bitmap(412, 508, kWhite);

    // Passing 1000 gives a picture 998 wide.
    ASSERT_TRUE(SaveStage(s, 1000));
    const auto saved = ReadBmp(folder.path() / "screen.bmp");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width(), 998);
    EXPECT_EQ(saved->height(), 608);
    EXPECT_EQ(saved->pixel(0, 0), mark);
    EXPECT_EQ(saved->pixel(499, 607), mark);
    // image1 is put on the stage before saving: canvas pixel (304, 189) is saved at (303, 29).
    EXPECT_EQ(saved->pixel(304 - 1, 189 - 160), kWhite);
    EXPECT_EQ(saved->pixel(2, 2), kTeal);

    s.stage.canvas.fill(kBlack);
    ASSERT_TRUE(RestoreStage(s));
    EXPECT_EQ(s.stage.canvas.pixel(1, 160), mark);
    // The neighbours stay black, so the restore covers only the saved rectangle.
    EXPECT_EQ(s.stage.canvas.pixel(0, 160), kBlack);
    EXPECT_EQ(s.stage.canvas.pixel(1, 159), kBlack);
    EXPECT_EQ(s.stage.canvas.pixel(304, 189), kWhite);

    RemoveSavedStage(s);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "screen.bmp"));
    EXPECT_FALSE(RestoreStage(s));
}

}  // namespace
