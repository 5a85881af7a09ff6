/*
 * Tests InterpretBlazon on its own. Before each interpretation the fixture clears the counter
 * bits, prepares the stage with StageClear::ShieldBitmap and sets up the shield, in the same order
 * the draw driver uses. Checks then compare shield pixels with tinctureColors and read the colour
 * buffer's per-cell tincture indices. They also inspect the RecordingHost for messages, the busy
 * cursor and timer restarts. Cases cover plain, fur, semé and divided fields, the shield frame,
 * field errors, empty text and a missing dictionary.
 */
#include "draw/interpret_blazon.h"

#include <gtest/gtest.h>

#include <memory>

#include "draw/drawing_state.h"
#include "draw/prepare_stage.h"
#include "interpret/field_dictionary.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"

namespace {

// Draws a blazon as the draw driver does, with the field dictionary.
class InterpretBlazonTest : public ::testing::Test {
protected:
    // Every test starts with an in-memory dictionary of field words; only the missing-dictionary
    // test drops it and makes the draw look for a word file.
    InterpretBlazonTest() { s.dictionary = std::make_shared<MemoryWordDictionary>(FieldDictionary()); }

    void Draw(std::string_view text)
    {
        host.messages.clear();
        // One entry per colorbuf cell, all false, so nothing from a previous Draw carries over.
        s.counterBits.assign(std::size_t(s.colorbufSize), false);
        // The stage and shield are prepared before interpretation, as in the draw driver, so each
        // Draw paints on a cleared shield.
        PrepareStage(s, StageClear::ShieldBitmap);
        SetUpShield(s);
        InterpretBlazon(s, std::string(text));
    }

    Rgb32 At(int x, int y) const { return s.shieldBitmap.pixel(x, y); }
    // colorbuf is row-major with shieldWidth cells per row; for example, (206, 300) reads index
    // 300 * shieldWidth + 206.
    int Cell(int x, int y) const { return s.colorbuf[std::size_t(y * s.shieldWidth + x)]; }

    RecordingHost host;
    DrawingState s{host};
};

// One pixel to check: the blazon drawn, a point on the shield, and the tincture index expected
// there.
struct Probe {
    std::string_view blazon;
    int x, y;
    int colour; // index into tinctureColors
};

} // namespace

TEST_F(InterpretBlazonTest, PaintsEachKindOfField)
{
    // Points are chosen to fall on either the pattern or the ground. Ermine at (10, 9) hits a
    // sable spot and (9, 9) the white beside it; chequy at 25 and 75 lands in alternating squares.
    const Probe probes[] = {
        {"Gules", 206, 234, kGules},
        {"Gules", 3, 3, kGules},
        {"Purpure a lion", 206, 490, kPurpure},
        {"Ermine", 10, 9, kSable},
        {"Ermine", 9, 9, kColourIndexWhite},
        {"Ermines", 10, 9, kColourIndexWhite},
        {"Erminois", 9, 9, kOr},
        {"Pean", 10, 9, kOr},
        {"Vair", 8, 16, kArgent},
        {"Vair", 11, 16, kAzure},
        {"vaire or and gules", 9, 16, kGules},
        {"vaire or and gules", 11, 16, kOr},
        {"chequy or and azure", 25, 25, kOr},
        {"chequy or and azure", 75, 25, kAzure},
        {"chequy or and azure", 25, 75, kAzure},
        {"chequy or and azure", 75, 75, kOr},
        {"azure billettee or", 44, 10, kOr},
        {"azure billettee or", 40, 10, kAzure},
        {"gules guttee argent", 46, 16, kArgent},
        {"gules guttee argent", 41, 16, kGules},
        {"sable bezantee argent", 16, 9, kOr},
        {"sable bezantee argent", 7, 9, kSable},
        {"or crusilly sable", 9, 11, kSable},
        {"or crusilly sable", 8, 11, kOr},
    };
    for (const Probe& p : probes) {
        Draw(p.blazon);
        EXPECT_EQ(At(p.x, p.y), tinctureColors[std::size_t(p.colour)])
            << p.blazon << " at (" << p.x << ", " << p.y << ")";
        // Each of these field blazons must draw without any host message.
        EXPECT_TRUE(host.messages.empty()) << p.blazon;
    }
}

TEST_F(InterpretBlazonTest, RecordsTheFieldTinctureOverTheWholeField)
{
    // A semé field records its own index, kBillettee, in the colour buffer rather than the field
    // tincture, from the corner down to near the base line; a plain field drawn next overwrites it
    // with kVert.
    Draw("azure billettee or");
    EXPECT_EQ(Cell(2, 2), kBillettee);
    EXPECT_EQ(Cell(206, 300), kBillettee);
    EXPECT_EQ(Cell(s.shieldWidth - 3, s.baseLine - 2), kBillettee);
    Draw("Vert");
    EXPECT_EQ(Cell(206, 300), kVert);
}

TEST_F(InterpretBlazonTest, DividedFields)
{
    const Probe probes[] = {
        {"per pale or and azure", 100, 200, kOr},
        {"per pale or and azure", 300, 200, kAzure},
        {"per bend sinister argent and gules", 60, 60, kArgent},
        {"per bend sinister argent and gules", 350, 400, kGules},
        {"quarterly or and gules", 100, 100, kOr},
        {"quarterly or and gules", 300, 100, kGules},
        {"quarterly or and gules", 100, 300, kGules},
        {"quarterly or and gules", 300, 300, kOr},
        {"paly of six argent and azure", 30, 200, kArgent},
        {"paly of six argent and azure", 104, 200, kAzure},
        {"argent fretty gules", 206, 234, kGules},
        {"argent fretty gules", 206, 100, kArgent},
    };
    for (const Probe& p : probes) {
        Draw(p.blazon);
        EXPECT_EQ(At(p.x, p.y), tinctureColors[std::size_t(p.colour)])
            << p.blazon << " at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(InterpretBlazonTest, FramesAndShowsTheShield)
{
    Draw("Gules");
    EXPECT_EQ(s.shieldBitmap.width(), 415);
    EXPECT_EQ(s.shieldBitmap.height(), 521);
    EXPECT_EQ(At(0, 100), kBlack); // the frame inside the outline's left edge
    // After drawing, the stage's image1 equals shieldBitmap, the busy cursor is off and no picture
    // charges were placed.
    EXPECT_EQ(s.stage.image1, s.shieldBitmap);
    EXPECT_FALSE(host.busyCursor);
    EXPECT_EQ(s.pictureCount, 0);
    EXPECT_TRUE(s.picbuf.empty());
}

TEST_F(InterpretBlazonTest, FieldErrorsAreShownOnceAndTheShieldIsStillShown)
{
    // "lion" where a partition word should follow "per" gives exactly one message, and the shield
    // is still copied to the stage.
    Draw("per lion or and gules");
    EXPECT_EQ(host.messages, std::vector<std::string>{"Partition expected."});
    EXPECT_EQ(s.stage.image1, s.shieldBitmap);
    EXPECT_FALSE(host.busyCursor);
}

TEST_F(InterpretBlazonTest, TextWithoutWordsDrawsNothing)
{
    Draw("Gules");
    // autoDisplay is on so the timer restart can be seen. Text of only spaces, dots and commas
    // gives one message, leaves the shield as it was, clears the busy cursor set just before, and
    // restarts timer1 once.
    s.autoDisplay = true;
    const Bitmap before = s.shieldBitmap;
    host.busyCursor = true;
    InterpretBlazon(s, " .,  ,.");
    EXPECT_EQ(host.messages, std::vector<std::string>{"No blazon entered!"});
    EXPECT_EQ(s.shieldBitmap, before);
    EXPECT_FALSE(host.busyCursor);
    EXPECT_EQ(host.timer1Restarts, 1);
}

TEST_F(InterpretBlazonTest, MissingDictionaryIsReportedOnceAndStopsTheDraw)
{
    // Without a dictionary the draw looks for a word file under dataFolder; a folder that does not
    // exist under the temp directory makes that fail. The single message names words1.db, and
    // timer1 is not restarted even with autoDisplay on.
    s.dictionary.reset();
    s.dataFolder = ::testing::TempDir() + "no-such-folder";
    s.autoDisplay = true;
    Draw("Gules");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_NE(host.messages[0].find("words1.db"), std::string::npos) << host.messages[0];
    EXPECT_FALSE(host.busyCursor);
    EXPECT_EQ(host.timer1Restarts, 0);
}
