/*
 * Tests the printed page in two steps. GatherPrintedPage collects the shield, the mantle read from
 * tmantle.bmp when mantling is shown, and the scroll into a page, or gives an error instead.
 * PaintPrintedPage then places that page on a 4800 by 6600 canvas. RecordingPage stands in for the
 * canvas and keeps each picture's box, width and see-through colour, plus the last text written.
 * The fixture sets the data folder, shield, scroll and name before any gathering, and
 * LayOutPrintedPage is checked on its own for how it truncates fractions.
 */
#include "stage/printed_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raster/bmp_file.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "stage/page_canvas.h"
#include "stage/print_layout.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

// Records where each element is drawn; letters are 10 pixels wide.
class RecordingPage : public PageCanvas {
public:
    // Drawn compares member by member, so a whole list of draws can be checked in one EXPECT_EQ,
    // order included.
    struct Drawn {
        Box box;
        int pictureWidth;
        Rgb32 transparent;
        bool operator==(const Drawn&) const = default;
    };
    void DrawPicture(const Box& box, const Bitmap& picture, Rgb32 transparent) override
    {
        pictures.push_back({box, picture.width(), transparent});
    }
    // With 10 pixels a letter, a centred name starts at (page width - 10 × length) / 2; "G r a y "
    // has 8 characters, so it is 80 wide.
    int TextWidth(std::string_view text) override { return 10 * int(text.size()); }
    // Only the last write is kept, so a later call overwrites the position and text of an earlier
    // one.
    void WriteText(int x, int y, std::string_view text) override
    {
        textX = x;
        textY = y;
        text_ = text;
    }
    std::vector<Drawn> pictures;
    // -1 and the empty text show that nothing was written.
    int textX = -1;
    int textY = -1;
    std::string text_;
};

constexpr int kPageWidth = 4800;
constexpr int kPageHeight = 6600;

// Box takes right and bottom edges, so At(720, 660, 3360, 4356) gives {720, 660, 4080, 5016}.
Box At(int x, int y, int width, int height)
{
    return {x, y, x + width, y + height};
}

class PrintedPageTest : public ::testing::Test {
protected:
    // s is built over host, which works because host is declared before s and members are
    // initialised in declaration order.
    PrintedPageTest() : s(host)
    {
        s.dataFolder = folder.path();
        s.shieldBitmap = Bitmap(415, 521, kWhite);
        // Pure green is the scroll's see-through colour, and gathering turns it into white paper,
        // as checked below.
        s.stage.scrollList = Bitmap(460, 95, MakeRgb(0, 255, 0));
        host.nameBox = "Gray";
    }
    TempFolder folder;
    RecordingHost host;
    DrawingState s;
    RecordingPage page;
};

TEST_F(PrintedPageTest, TheShieldViewFillsThePageAboveTheScrollAndTheName)
{
    const GatheredPage gathered = GatherPrintedPage(s, Shades::Pure);
    ASSERT_TRUE(gathered.page) << gathered.error;
    EXPECT_EQ(gathered.page->scroll.pixel(0, 0), kWhite) << "the scroll's see-through green prints as paper";
    PaintPrintedPage(*gathered.page, page, kPageWidth, kPageHeight);
    const std::vector<RecordingPage::Drawn> expected = {
        {At(720, 660, 3360, 4356), 415, kTeal},
        {At(1480, 5280, 1840, 380), 460, kWhite},
    };
    EXPECT_EQ(page.pictures, expected);
    EXPECT_EQ(page.text_, "G r a y ");
    EXPECT_EQ(page.textX, (kPageWidth - 80) / 2);
    EXPECT_EQ(page.textY, 5610);
}

TEST_F(PrintedPageTest, TheMantledViewPutsTheMantleOverTheSmallerShield)
{
    // The mantle is read from the data folder while gathering, so its file must exist before
    // GatherPrintedPage is called.
    WriteBmp(Bitmap(510, 510, kTeal), folder.path() / "tmantle.bmp");
    s.mantlingShown = true;
    host.nameBox = "Abcdefghijklm";
    const GatheredPage gathered = GatherPrintedPage(s, Shades::Pure);
    ASSERT_TRUE(gathered.page) << gathered.error;
    PaintPrintedPage(*gathered.page, page, kPageWidth, kPageHeight);
    const std::vector<RecordingPage::Drawn> expected = {
        {At(1440, 2640, 1920, 2508), 415, kTeal},
        {At(360, 950, 4080, 4158), 510, kTeal},
        {At(1480, 5280, 1840, 380), 460, kWhite},
    };
    EXPECT_EQ(page.pictures, expected);
    // Thirteen characters is one more than spacing allows, so the name is centred at (4800 - 130)
    // / 2.
    EXPECT_EQ(page.text_, "Abcdefghijklm") << "longer names are not spaced";
    EXPECT_EQ(page.textX, (kPageWidth - 130) / 2);
    EXPECT_EQ(page.textY, 5610);
}

TEST_F(PrintedPageTest, TheHeraldicShadesReachTheShieldAndMantleButNotTheScroll)
{
    Bitmap mantle(510, 510, kTeal);
    mantle.setPixel(5, 5, tinctureColors[kAzure]);
    WriteBmp(mantle, folder.path() / "tmantle.bmp");
    s.mantlingShown = true;
    s.shieldBitmap.setPixel(1, 1, tinctureColors[kGules]);
    const GatheredPage gathered = GatherPrintedPage(s, Shades::Heraldic);
    ASSERT_TRUE(gathered.page) << gathered.error;
    // Under Shades::Heraldic a tincture colour is replaced by its heraldic shade in both the
    // shield and the mantle.
    EXPECT_EQ(gathered.page->shield.pixel(1, 1), HeraldicShade(tinctureColors[kGules]));
    EXPECT_NE(gathered.page->shield.pixel(1, 1), tinctureColors[kGules]);
    EXPECT_EQ(gathered.page->mantle.pixel(5, 5), HeraldicShade(tinctureColors[kAzure]));
    EXPECT_EQ(gathered.page->mantle.pixel(0, 0), kTeal) << "the see-through teal stays see-through";
    EXPECT_EQ(gathered.page->scroll.pixel(0, 0), kWhite) << "the paper stays white";
}

TEST_F(PrintedPageTest, AMissingMantleIsAnErrorBeforeAnythingIsDrawn)
{
    s.mantlingShown = true;
    const GatheredPage gathered = GatherPrintedPage(s, Shades::Pure);
    // The failed gathering gives no page, so there is nothing to pass to PaintPrintedPage.
    EXPECT_FALSE(gathered.page);
    EXPECT_EQ(gathered.error, "Cannot open file \"tmantle.bmp\".");
}

TEST(PrintLayout, FractionsAreTruncatedOnAnOddPage)
{
    // Each fractional edge of the odd page is truncated, not rounded. The shield is 399.6 wide and
    // becomes 399, so with its left edge at 300 it ends at 699.
    const PrintLayout layout = LayOutPrintedPage(999, 1001, true, 460, 95);
    EXPECT_EQ(layout.shield, (Box{300, 400, 699, 780}));   // 399.6 wide, 380.38 high, top 400.4
    EXPECT_EQ(layout.mantle, (Box{75, 144, 924, 774}));    // 849.15 wide, 630.63 high, top 144.144
    EXPECT_EQ(layout.nameTop, 850);                       // 850.85
}

}  // namespace
