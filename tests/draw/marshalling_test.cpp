/*
 * Draws marshalled arms end to end through DrawArms and checks the window image returned by
 * ImageView, the host's blazon box and the build controls. BuildHost extends RecordingHost to
 * record build-menu checks, edit-box enabling and the Show button. The fixture uses a four-word
 * in-memory dictionary with edit boxes on. Quartered and impaled texts are probed pixel by pixel,
 * written variants are compared with their marshalling form, and refused texts must leave the
 * image unchanged. DrawQuarter, DrawHalf and ComposeImpaled are driven by slot number as in build
 * mode.
 */
#include "draw/marshalling.h"

#include <gtest/gtest.h>

#include <memory>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "interpret/word_dictionary.h"
#include "raster/host.h"
#include "raster/tinctures.h"
#include "stage/stage_view.h"
#include "support/recording_host.h"

namespace {

// Records what the marshalling asks of the window's build controls.
class BuildHost : public RecordingHost {
public:
    // Each call is appended, so the test sees the order of checking and unchecking.
    void SetBuildMenuCheck(BuildKind kind, bool checked) override
    {
        menuChecks.push_back({kind, checked});
    }
    void EnableShowButton(bool enabled) override { showEnabled = enabled; }
    // Kept as a list so an enable followed by a disable can be told apart from no calls at all.
    void EnableEditBoxes(bool enabled) override { editBoxesEnabled.push_back(enabled); }

    std::vector<std::pair<BuildKind, bool>> menuChecks;
    std::vector<bool> editBoxesEnabled;
    bool showEnabled = false;
};

struct Marshalling : ::testing::Test {
    Marshalling()
    {
        s.dataFolder = "no-such-folder";  // no supporter pictures
        // Only the four tinctures the blazons below use are known words.
        s.dictionary = std::make_shared<MemoryWordDictionary>(std::vector<MemoryWordDictionary::Row>{
            {"or", {1, 0, 0}}, {"gules", {1, 2, 0}}, {"azure", {1, 3, 0}}, {"vert", {1, 5, 0}}});
        s.useEditBoxes = true;
        host.nameBox = "Smith";
    }

    Bitmap Draw(const std::string& blazon)
    {
        host.memo = blazon;
        DrawArms(s);
        // The window's picture is taller than shieldBitmap for marshalled arms; row 490 is read
        // below a 468-row shield.
        return ImageView(s);
    }

    BuildHost host;
    DrawingState s{host};
};

struct Probe {
    int x, y;
    int tincture;  // -1 black
};

void ExpectProbes(const Bitmap& view, std::initializer_list<Probe> probes, const char* blazon)
{
    for (const Probe& p : probes) {
        const Rgb32 expected = p.tincture < 0 ? kBlack : tinctureColors[std::size_t(p.tincture)];
        EXPECT_EQ(view.pixel(p.x, p.y), expected) << blazon << " at " << p.x << ", " << p.y;
    }
}

TEST_F(Marshalling, QuarteredArmsAlternateTheirQuartersBetweenBlackLines)
{
    const char* blazon = "Quarterly 1&4: azure 2&3: or";
    const Bitmap view = Draw(blazon);
    // Quarter centres sit at x 100 and 300 and y 100 and 350; x 206 and y 234 lie on the dividing
    // lines, and the outer rows and columns on the border.
    ExpectProbes(view,
                 {{100, 100, kAzure}, {300, 100, kOr}, {100, 350, kOr}, {300, 350, kAzure},
                  {206, 100, -1}, {206, 350, -1}, {100, 234, -1}, {300, 234, -1},  // dividing lines
                  {0, 100, -1}, {411, 100, -1}, {100, 0, -1}, {100, 467, -1}},      // border
                 blazon);
    // Nothing of a whole shield's base shows below the square arms.
    for (int x = 0; x < 412; ++x)
        ASSERT_EQ(view.pixel(x, 490), kTeal) << x;
    // The memo box ends holding the composed quarter text without "Quarterly", and quarterTexts
    // lists the four quarters with 1&4 and 2&3 expanded.
    EXPECT_EQ(host.memo, "1&4: azure 2&3: or");
    EXPECT_EQ(s.quarterTexts, (std::array<std::string, 4>{"azure", "or", "or", "azure"}));
    EXPECT_EQ(s.shieldBitmap.width(), 412);
    // The marshalled shield is 412 by 468, smaller than the 415 by 521 single shield.
    EXPECT_EQ(s.shieldBitmap.height(), 468);
    EXPECT_EQ(s.shieldBitmap.pixel(300, 350), tinctureColors[kAzure]);
    // marshalMode is back to 0 after the draw, and the Quartered menu item was checked and then
    // unchecked.
    EXPECT_EQ(s.marshalMode, 0);
    // The only message is the fixture's missing supporter picture.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Could not load 'lionl1.bmp'"});
    using Check = std::pair<BuildKind, bool>;
    EXPECT_EQ(host.menuChecks, (std::vector<Check>{{BuildKind::Quartered, true}, {BuildKind::Quartered, false}}));
}

TEST_F(Marshalling, FourSingleQuartersEachKeepTheirOwnTincture)
{
    const char* blazon = "Quarterly 1: azure 2: or 3: gules 4: vert";
    ExpectProbes(Draw(blazon), {{100, 100, kAzure}, {300, 100, kOr}, {100, 350, kGules}, {300, 350, kVert}}, blazon);
    EXPECT_EQ(host.memo, "1: azure 2: or 3: gules 4: vert");
}

TEST_F(Marshalling, ImpaledArmsSqueezeEachCoatIntoItsHalf)
{
    const char* blazon = "Gules impaling: Or";
    ExpectProbes(Draw(blazon), {{100, 100, kGules}, {100, 400, kGules}, {300, 100, kOr}, {300, 400, kOr},
                                {206, 100, -1}, {206, 400, -1}},
                 blazon);
    EXPECT_EQ(host.memo, "Gules impaling: Or");
    EXPECT_EQ(s.quarterTexts[0], "Gules");
    EXPECT_EQ(s.quarterTexts[1], "Or");
}

TEST_F(Marshalling, OrdinalRomanAndColonlessFormsDrawAsTheirMarshallingForm)
{
    struct Case {
        std::string written;
        std::string form;
    };
    const Case cases[] = {
        {"Quarterly, 1st and 4th, azure; 2nd and 3rd, or.", "Quarterly 1&4: azure 2&3: or."},
        {"Quarterly: I and IV azure; II and III or", "Quarterly 1&4: azure 2&3: or"},
        {"Quarterly, 1st and 4th, azure; 2nd, or; 3rd, gules", "Quarterly 1&4: azure 2: or 3: gules"},
        {"Quarterly, 1st, azure; 2nd and 3rd, or; 4th, vert", "Quarterly 1: azure 2: or 3: or 4: vert"},
        {"Gules, impaling Or", "Gules impaling: Or"},
    };
    for (const Case& c : cases) {
        // The marshalling form is drawn first as the reference, and the written form must give the
        // identical image.
        const Bitmap expected = Draw(c.form);
        const Bitmap view = Draw(c.written);
        EXPECT_TRUE(view == expected) << c.written;
        EXPECT_EQ(host.memo, c.written);  // the box keeps what was written
    }
}

TEST_F(Marshalling, AMalformedTextIsRefusedAndNothingIsDrawn)
{
    // A plain Gules drawing gives the image that each refused text must leave untouched.
    host.memo = "Gules";
    DrawArms(s);
    const Bitmap before = ImageView(s);
    for (const char* blazon : {"Quarterly 1&4 azure", "Quarterly 1&4: A 2: B", "Quarterly 1&5: azure 2&3: or"}) {
        host.messages.clear();
        // Each refused text gives exactly one message, leaves the busy cursor off and keeps
        // marshalMode at 0.
        EXPECT_EQ(Draw(blazon), before) << blazon;
        ASSERT_EQ(host.messages.size(), 1u) << blazon;
        EXPECT_FALSE(host.busyCursor);
        EXPECT_EQ(s.marshalMode, 0);
    }
}

TEST_F(Marshalling, TheAutomaticDisplayEnablesTheBoxesForTheDurationAndRestartsItsTimer)
{
    // With autoDisplay on, the edit boxes are enabled and then disabled around the draw, no menu
    // checks are made, and timer1 ends up running.
    s.autoDisplay = true;
    Draw("Quarterly 1&4: azure 2&3: or");
    EXPECT_EQ(host.editBoxesEnabled, (std::vector<bool>{true, false}));
    EXPECT_TRUE(host.menuChecks.empty());
    EXPECT_TRUE(host.timer1Running);
}

TEST_F(Marshalling, ShowIsEnabledOnlyOnceEveryNeededSlotHoldsAText)
{
    // DrawQuarter takes 10 plus the slot number, so 11 to 14 fill slots 1 to 4 from the memo box,
    // and Show stays off until the fourth.
    s.marshalMode = 1;  // the build mode is open
    host.memo = "Azure";
    for (int n = 1; n <= 3; ++n) {
        DrawQuarter(s, n + 10);
        EXPECT_FALSE(host.showEnabled) << n;
    }
    DrawQuarter(s, 14);
    EXPECT_TRUE(host.showEnabled);
    // The halves of impaled arms need slots 1 and 2 only; slots of an earlier build count.
    s.quarterTexts = {"Or", "", "", ""};
    // 12 fills the second half from the memo "Azure". With "Or" already in slot 1 that enables
    // Show, and ComposeImpaled writes both halves into the memo.
    DrawHalf(s, 12);
    EXPECT_TRUE(host.showEnabled);
    ComposeImpaled(s);
    EXPECT_EQ(host.memo, "Or impaling: Azure");
}

TEST_F(Marshalling, ArmsDrawnInTheBuildModeShowNoEarlierShieldBelowThem)
{
    Draw("Gules");  // frames a whole shield on the window
    s.marshalMode = 1;
    // In build mode, the earlier whole shield's base must not show at row 490 of the view.
    const Bitmap view = Draw("Azure");
    for (int x = 0; x < 412; ++x)
        ASSERT_EQ(view.pixel(x, 490), kTeal) << x;
}

TEST_F(Marshalling, AnEmptyBlazonBoxDrawsNoQuarter)
{
    host.memo.clear();
    // An empty memo leaves slot 1 empty and the memo unchanged.
    DrawQuarter(s, 11);
    EXPECT_TRUE(s.quarterTexts[0].empty());
    EXPECT_EQ(host.memo, "");
}

}  // namespace
