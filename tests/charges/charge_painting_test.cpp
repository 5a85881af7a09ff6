// What the charges paint, probed in colorbuf: ordinaries read from a blazon, the repeated
// ordinaries and cotises, and roundels. The geometry of the shapes themselves is tested with
// the shapes; here a blazon must reach them with the right arguments.
#include "charge_fixture.h"

#include <vector>

namespace {

struct Probe {
    int x, y;
    int tincture;
};

class ChargePaintingTest : public ChargeFixture {
protected:
    void ExpectProbes(std::string_view blazon, std::initializer_list<Probe> probes)
    {
        Draw(blazon);
        for (const Probe& p : probes)
            EXPECT_EQ(Cell(p.x, p.y), p.tincture) << blazon << " at " << p.x << ", " << p.y;
    }

    std::vector<std::int8_t> Cells(std::string_view blazon)
    {
        Draw(blazon);
        return s.colorbuf;
    }
};

TEST_F(ChargePaintingTest, OrdinariesOfABlazonAreTheShapes)
{
    // A fess fills rows hh - C/2 to hh + C/2 of the middle column.
    ExpectProbes("Azure a fess or", {{206, 177, kAzure}, {206, 179, kOr}, {206, 290, kOr}, {206, 292, kAzure}});
    EXPECT_EQ(s.partition, 0);
    EXPECT_EQ(s.lastDrawn, 0);
    EXPECT_EQ(s.fieldDivision, -1);
}

// On the field a tressure's bands lie at insets 18 and 27; charged on a bordure it is drawn
// finer: along the straight sides all of it lies within the bordure's 27 columns.
TEST_F(ChargePaintingTest, ATressureChargedOnABordureStaysOnIt)
{
    ExpectProbes("Gules a double tressure or", {{18, 150, kOr}, {23, 150, kGules}, {28, 150, kOr}, {40, 150, kGules}});
    Draw("Gules a bordure or charged with a double tressure azure");
    int onBordure = 0;
    for (int y = 40; y < 380; ++y)
        for (int x = 0; x < s.shieldWidth / 2; ++x)
            if (Cell(x, y) == kAzure) {
                ASSERT_LT(x, 27) << "row " << y;
                ++onBordure;
            }
    EXPECT_GT(onBordure, 0);
}

// An ordinary has no colours of its own for "proper": it is painted Argent; a roundel keeps the
// tincture its word names.
TEST_F(ChargePaintingTest, AnOrdinaryProperIsArgent)
{
    ExpectProbes("Azure a fess proper", {{206, 234, kArgent}, {206, 100, kAzure}});
    ExpectProbes("Gules a chevron engrailed proper", {{206, 200, kArgent}, {206, 100, kGules}, {206, 300, kGules}});
    ExpectProbes("Azure a bezant proper", {{206, 234, kOr}});
}

// The ribbon runs from corner to corner a third as wide as the bend; the baton is the same
// couped, on the middle line of a bend it lies on.
TEST_F(ChargePaintingTest, RibbonAndBatonAreNarrowBends)
{
    ExpectProbes("Gules a ribbon or", {{206, 234, kOr}, {12, 14, kOr}, {206, 210, kGules}, {230, 234, kGules}});
    ExpectProbes("Gules a baton or", {{206, 234, kOr}, {12, 14, kGules}, {80, 91, kOr}});
    ExpectProbes("Gules on a bend argent a baton or", {{206, 234, kOr}, {206, 190, kArgent}});
}

// Shapes drawn as ordinaries, not as pictures: the chains of Navarre, read from their phrase,
// are alike on either side of the pale line with the ring in the middle; the crancelin arches
// over the bend line.
TEST_F(ChargePaintingTest, ChainsOfNavarreAndTheCrancelinAreOrdinaries)
{
    ExpectProbes("Gules a cross saltire and orle of chains linked together or", {{226, 234, kOr}, {206, 234, kGules}});
    EXPECT_TRUE(s.paintedCopies.empty());
    int left = 0, right = 0;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 412; ++x)
            if (Cell(x, y) == kOr)
                ++(x < 206 ? left : right);
    EXPECT_GT(left, 5000);
    EXPECT_NEAR(left, right, left / 30);
    Draw("Azure a crancelin or in bend");
    EXPECT_TRUE(s.paintedCopies.empty());
    EXPECT_EQ(Cell(206 + 30, 234 - 30), kOr);  // above the bend line, under the arch
    EXPECT_EQ(Cell(206 - 30, 234 + 30), kAzure);
}

// Three chevronels braced stand side by side in base, a fifth of the shield apart; bars set as
// copies on a chevron are short bars at each copy's place.
TEST_F(ChargePaintingTest, BracedChevronelsAndCoupedBars)
{
    const int apexY = 234 + 78 / 2;
    ExpectProbes("Azure three chevronels braced or",
                 {{206 - 82, apexY + 6, kOr}, {206, apexY + 6, kOr}, {206 + 82, apexY + 6, kOr},
                  {206 - 41, apexY - 30, kAzure}, {206, 150, kAzure}});
    Draw("Gules on a chevron argent three bars sable");
    ASSERT_EQ(s.paintedCopies.size(), 3u);
    for (const auto& copy : s.paintedCopies) {
        EXPECT_EQ(Cell(copy.x, copy.y), kSable) << copy.x << "," << copy.y;
        EXPECT_EQ(Cell(copy.x, copy.y - 30), kArgent) << copy.x << "," << copy.y;
    }
}

// An ordinary cut into pieces takes the tinctures after its pattern word, and each cell records
// the tincture painted there; a pattern of one tincture shows the field between its pieces.
TEST_F(ChargePaintingTest, OrdinariesCutIntoPiecesOfTwoTinctures)
{
    const int piece = 412 / 7;
    ExpectProbes("Gules a fess compony argent and azure",
                 {{piece / 2, 234, kArgent}, {piece + piece / 2, 234, kAzure}, {412 - piece / 2, 234, kArgent},
                  {206, 170, kGules}});
    ExpectProbes("Azure a bend lozengy or", {{206, 234, kOr}, {100, 114, kOr}, {300, 100, kAzure}});
    EXPECT_EQ(s.fieldTinctures[1], kAzure);
    // A fess wreathed is cut aslant: each piece runs up to the sinister at 45 degrees.
    Draw("Argent a fess wreathed azure and gules");
    int wreath[2] = {0, 0};
    for (int x = 60; x < 340; x += 7) {
        EXPECT_EQ(Cell(x, 234), Cell(x + 12, 222)) << x;
        ++wreath[Cell(x, 234) == kAzure ? 0 : 1];
    }
    EXPECT_GT(wreath[0], 10);
    EXPECT_GT(wreath[1], 10);
    // The fret lies on the cross alone: both tinctures on the cross, the field untouched.
    Draw("Argent a cross gules fretty or");
    int on[2] = {0, 0};
    for (int y = 2; y < 460; ++y)
        for (int x = 0; x < 410; ++x) {
            const bool onCross = std::abs(x - 206) <= 45 || std::abs(y - 234) <= 45;
            if (!onCross && Cell(x, y) != kUnpainted)
                ASSERT_EQ(Cell(x, y), kArgent) << x << "," << y;
            else if (std::abs(x - 206) < 40 && std::abs(y - 234) < 40)
                ++on[Cell(x, y) == kOr ? 1 : 0];
        }
    EXPECT_GT(on[0], 500);
    EXPECT_GT(on[1], 500);
}

TEST_F(ChargePaintingTest, RepeatedOrdinariesAndCotises)
{
    // Bars between a fess are one pair of its cotises, in the bars' tincture: rows hh -+ (a + 20)
    // with a = (C - 10) / 2 = 51; no second pair.
    ExpectProbes("Azure a fess or between two bars argent",
                 {{206, 163, kArgent}, {206, 305, kArgent}, {206, 148, kAzure}, {206, 320, kAzure}, {206, 234, kOr}});
    EXPECT_TRUE(s.paintedCopies.empty());
    // Bars come in ones, twos and threes only.
    ExpectProbes("Azure four bars or", {{206, 234, kAzure}, {206, 199, kAzure}, {206, 269, kAzure}});
    ExpectProbes("Azure three bars or", {{206, 199, kOr}, {206, 234, kOr}, {206, 269, kOr}, {206, 216, kAzure}});
    // Three pallets on a fess at hw - 36, hw and hw + 36, only on the fess.
    ExpectProbes("Azure on a fess or three pallets gules",
                 {{170, 234, kGules}, {206, 234, kGules}, {242, 234, kGules}, {188, 234, kOr}, {206, 170, kAzure}});
    // Two bars in the chief at rows 12 and 28, whatever stands below it.
    ExpectProbes("Azure a fess or in chief two bars argent", {{206, 12, kArgent}, {206, 28, kArgent}, {206, 20, kAzure}});
    EXPECT_TRUE(s.paintedCopies.empty());
    // Pallets free on the field run from top to base.
    ExpectProbes("Azure three pallets gules", {{170, 20, kGules}, {242, 400, kGules}, {188, 234, kAzure}});
}

TEST_F(ChargePaintingTest, CotisesByOrdinary)
{
    const auto chevron = Cells("Azure a chevron or");
    const auto cotised = Cells("Azure a chevron or cotised argent");
    EXPECT_NE(cotised, chevron);
    // A chevron has one pair of cotises only.
    EXPECT_EQ(Cells("Azure a chevron or double cotised argent"), cotised);
    EXPECT_EQ(s.cotiseCount, 0);
    // A pale has none, and the request does not wait for the next fess, not even in a later
    // blazon.
    EXPECT_EQ(Cells("Azure a pale or cotised argent"), Cells("Azure a pale or"));
    Draw("Azure a pale or cotised argent");
    EXPECT_EQ(s.groupTincture[1], -1);
    const auto fess = Cells("Azure a fess or");
    Draw("Azure a pale or cotised argent");
    EXPECT_EQ(Cells("Azure a fess or"), fess);
    // A fess double cotised has two pairs.
    ExpectProbes("Azure a fess or double cotised argent", {{206, 163, kArgent}, {206, 148, kArgent}, {206, 320, kArgent}});
}

TEST_F(ChargePaintingTest, ARoundelIsADiscWithASableRim)
{
    ExpectProbes("Azure a bezant",
                 {{206, 101, kAzure}, {206, 102, kSable}, {206, 103, kOr}, {206, 234, kOr}, {206, 365, kOr},
                  {206, 366, kSable}, {206, 367, kAzure}, {100, 234, kOr}, {70, 234, kAzure}});
    // The disc is also the first placed picture, drawn into its own bitmap.
    EXPECT_EQ(s.pictureCount, 1);
    const PlacedPicture& slot = s.placedPictures[0];
    EXPECT_EQ(slot.pictureX, 206);
    EXPECT_EQ(slot.pictureY, 234);
    ASSERT_EQ(slot.pictureImage.width(), 360);
    EXPECT_EQ(slot.pictureImage.pixel(180, 180), tinctureColors[kOr]);
    EXPECT_EQ(slot.pictureImage.pixel(0, 0), kTeal);
}

TEST_F(ChargePaintingTest, AChiefMovesThePicturesPlacedBeforeIt)
{
    Draw("Azure a bezant a chief or");
    const PlacedPicture& slot = s.placedPictures[0];
    EXPECT_EQ(slot.pictureY, 259);  // (H - 50) x (y / H x 100) x 0.01 + 50
    EXPECT_EQ(slot.pictureX, 206);
    EXPECT_EQ(slot.pictureImage.height(), 360 - 34);  // less 9.6 per cent
    EXPECT_EQ(slot.pictureUnder.height(), 360 - 34);
}

TEST_F(ChargePaintingTest, RoundelsBeyondTheTwentySlotsArePaintedWithoutOne)
{
    Draw("Azure semee of plates");
    EXPECT_EQ(s.paintedCopies.size(), 48u);
    EXPECT_EQ(s.pictureCount, kPlacedPictureSlots);
    // The last copy is painted all the same.
    EXPECT_EQ(Cell(374, 416), kArgent);
}

} // namespace
