/*
 * Tests DrawArms, DrawBtnClick and DataSource1DataChange against a RecordingHost, which records
 * messages, timer, cursor and edit-box state. The fixture's world is small: a two-entry in-memory
 * dictionary, a data folder that does not exist so picture loads fail, a fixed record
 * "Jones"/"Gules", and edit boxes holding "Smith"/"Azure". The tests check whether surname and
 * blazon come from the record or the boxes, the framed shield in the image view, and the host
 * state afterwards.
 */
#include "draw/draw_arms.h"

#include <gtest/gtest.h>

#include <memory>

#include "draw/draw_commands.h"
#include "draw/drawing_state.h"
#include "interpret/surname_source.h"
#include "interpret/word_dictionary.h"
#include "raster/host.h"
#include "raster/tinctures.h"
#include "stage/stage_view.h"
#include "support/recording_host.h"

namespace {

struct DrawFixture : ::testing::Test {
    DrawFixture()
    {
        s.dataFolder = "no-such-folder";  // no supporter pictures
        // Only the two tinctures used by the fixture's texts are in the dictionary.
        s.dictionary = std::make_shared<MemoryWordDictionary>(
            std::vector<MemoryWordDictionary::Row>{{"azure", {1, 3, 0}}, {"gules", {1, 2, 0}}});
        // s is given host at construction and record's address here. Both are declared before s,
        // so they are built before it and destroyed after it.
        s.surnameSource = &record;
        host.nameBox = "Smith";
        host.memo = "Azure";
    }

    RecordingHost host;
    FixedSurnameSource record{"Jones", "Gules"};
    DrawingState s{host};
};

TEST_F(DrawFixture, LeavesTheFramedShieldInImage1)
{
    // useEditBoxes makes the draw read the boxes ("Smith", "Azure") instead of the record.
    s.useEditBoxes = true;
    DrawArms(s);
    const Bitmap view = ImageView(s);
    ASSERT_EQ(view.width(), 412);
    ASSERT_EQ(view.height(), 508);
    struct Probe {
        int x, y;
        Rgb32 colour;
    };
    const Rgb32 kAzureColour = tinctureColors[kAzure];
    // The probes check the frame and the margins. On the left and top a black frame three pixels
    // wide runs from 0 to 2, with Azure from 3. On the right, 408 to 410 are black, with 407 Azure
    // inside and 411 teal outside. Near the foot, row 502 is black and 505 teal, and the bottom
    // corners are teal.
    const Probe probes[] = {
        {0, 0, kBlack},   {2, 2, kBlack},   {3, 3, kAzureColour},   {410, 100, kBlack}, {408, 100, kBlack},
        {407, 100, kAzureColour}, {411, 100, kTeal}, {206, 250, kAzureColour}, {205, 502, kBlack}, {205, 505, kTeal},
        {0, 507, kTeal},  {411, 507, kTeal},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(view.pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
    // The shield bitmap is 415 by 521, larger than the 412 by 508 view taken from it.
    EXPECT_EQ(s.shieldBitmap.width(), 415);
    EXPECT_EQ(s.shieldBitmap.height(), 521);
    EXPECT_EQ(s.surname, "Smith");
    EXPECT_TRUE(host.pictureCommandsEnabled);
    EXPECT_FALSE(host.busyCursor);
    EXPECT_TRUE(s.counterBits.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(DrawFixture, TakesTheRecordUntilTheBoxesAreInUse)
{
    // A 40-character record surname, so the cut to 35 shows.
    record.surname = std::string(40, 'x');
    DrawArms(s);
    EXPECT_EQ(s.surname, std::string(35, 'x'));  // cut to what the drawing state holds
    s.useEditBoxes = true;
    DrawArms(s);
    EXPECT_EQ(s.surname, "Smith");
}

TEST_F(DrawFixture, ReturnsFromTheMantledView)
{
    // The mantled view is left: both flags are cleared and the stage is cleared to teal. The
    // missing data folder makes a picture load fail, which gives the only message.
    s.mantlingShown = true;
    host.mantlingToggleOffersShield = true;
    s.stage.canvas.fill(kWhite);
    DrawArms(s);
    EXPECT_FALSE(s.mantlingShown);
    EXPECT_FALSE(host.mantlingToggleOffersShield);
    EXPECT_EQ(s.stage.canvas.pixel(10, 400), kTeal);  // the stage was cleared
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not load 'lionl1.bmp'"});
}

TEST_F(DrawFixture, RepaintsTheSidesOnceAfterTheHelp)
{
    // repaintSides is one-shot. The first draw repaints (10, 400) but not the top panel at (10,
    // 100). The second draw leaves the canvas white and adds no message.
    s.repaintSides = true;
    s.stage.canvas.fill(kWhite);
    DrawArms(s);
    EXPECT_FALSE(s.repaintSides);
    EXPECT_EQ(s.stage.canvas.pixel(10, 400), kTeal);
    EXPECT_EQ(s.stage.canvas.pixel(10, 100), kWhite);  // the top panel area is not touched
    EXPECT_EQ(host.messages.size(), 1u);

    s.stage.canvas.fill(kWhite);
    DrawArms(s);
    EXPECT_EQ(s.stage.canvas.pixel(10, 400), kWhite);
    EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(DrawFixture, RestartsTheAutomaticDisplayAfterTheDraw)
{
    s.autoDisplay = true;
    DrawArms(s);
    // With autoDisplay set, the draw restarts Timer1 exactly once.
    EXPECT_EQ(host.timer1Restarts, 1);
}

TEST_F(DrawFixture, DrawButton)
{
    struct Case {
        const char* what;
        std::string name, memo;
        bool draws;
        std::string nameAfter;
    };
    // The button always stops the automatic display and its timer. An empty name box is filled
    // with "Unknown" before drawing. An empty memo draws nothing, leaving surname empty and
    // picture commands disabled.
    const Case cases[] = {
        {"draws the boxes", "Smith", "Azure", true, "Smith"},
        {"an empty surname becomes Unknown", "", "Azure", true, "Unknown"},
        {"an empty blazon does nothing", "Smith", "", false, "Smith"},
    };
    for (const Case& c : cases) {
        // Each case gets its own host and state so that flags from one case cannot carry into the
        // next.
        RecordingHost h;
        DrawingState d(h);
        d.dataFolder = "no-such-folder";
        d.useEditBoxes = true;
        d.autoDisplay = true;
        h.timer1Running = true;
        h.nameBox = c.name;
        h.memo = c.memo;
        DrawBtnClick(d);
        EXPECT_FALSE(d.autoDisplay) << c.what;
        EXPECT_FALSE(h.timer1Running) << c.what;
        EXPECT_EQ(h.pictureCommandsEnabled, c.draws) << c.what;
        EXPECT_EQ(h.nameBox, c.nameAfter) << c.what;
        EXPECT_EQ(d.surname, c.draws ? c.nameAfter : "") << c.what;
    }
}

TEST_F(DrawFixture, RecordChangeShowsAndDrawsTheRecord)
{
    // With showOnDataChange off, a record change leaves the boxes and picture commands as they
    // were. With it on, the record is copied into both boxes and drawn.
    s.showOnDataChange = false;
    DataSource1DataChange(s);
    EXPECT_FALSE(host.pictureCommandsEnabled);
    EXPECT_EQ(host.nameBox, "Smith");

    s.showOnDataChange = true;
    DataSource1DataChange(s);
    EXPECT_EQ(host.nameBox, "Jones");
    EXPECT_EQ(host.memo, "Gules");
    EXPECT_TRUE(host.pictureCommandsEnabled);
    EXPECT_EQ(s.surname, "Jones");
}

} // namespace
