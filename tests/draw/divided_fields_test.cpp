// Divided fields as the delivered dictionary reads them, judged on the painted shield: where the
// boundary between the two tinctures runs, how many pieces there are, and that nothing is left
// unpainted or in the wrong tincture inside the outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "draw/drawing_state.h"
#include "draw/interpret_blazon.h"
#include "draw/prepare_stage.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"
#include "support/run_folder.h"

namespace {


std::uint64_t Fnv1a(const Bitmap& b)
{
    std::uint64_t h = 0xcbf29ce484222325u;
    for (int y = 0; y < b.height(); ++y)
        for (const Rgb32 p : b.scanline(y))
            for (int i = 0; i < 4; ++i) {
                h ^= (p >> (8 * i)) & 0xFF;
                h *= 0x100000001b3u;
            }
    return h;
}

struct DividedFields : ::testing::Test {
    DividedFields()
    {
        s.dataFolder = RunFolder();
        s.shieldBitmap = Bitmap(415, 521, kTeal);
    }

    const Bitmap& Draw(std::string_view text)
    {
        host.messages.clear();
        s.counterBits.assign(std::size_t(s.colorbufSize), false);
        PrepareStage(s, StageClear::ShieldBitmap);
        SetUpShield(s);
        InterpretBlazon(s, std::string(text));
        return s.shieldBitmap;
    }

    bool Inside(int x, int y) const { return s.shieldRegionBitmap.contains(x, y); }

    // Pixels of a colour inside the outline, within the rectangle [x0, x1) by [y0, y1).
    int Count(Rgb32 colour, int x0, int y0, int x1, int y1) const
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Inside(x, y) && s.shieldBitmap.pixel(x, y) == colour;
        return n;
    }
    int CountInShield(Rgb32 colour) const
    {
        return Count(colour, 0, 0, s.shieldBitmap.width(), s.shieldBitmap.height());
    }

    // Steps from (x, y) by (dx, dy) to the first pixel of the colour; -1 when there is none.
    int StepsTo(Rgb32 colour, int x, int y, int dx, int dy, int limit = 420) const
    {
        for (int i = 0; i < limit; ++i, x += dx, y += dy)
            if (s.shieldBitmap.contains(x, y) && s.shieldBitmap.pixel(x, y) == colour)
                return i;
        return -1;
    }

    // From each of n start points, (x, y) then on by (sx, sy), the steps along (dx, dy) to the
    // first pixel of the colour: where a boundary lies, sampled along it.
    struct Scan {
        int x, y, sx, sy, n, dx, dy;
    };
    std::vector<int> Boundary(Rgb32 colour, const Scan& scan) const
    {
        std::vector<int> samples;
        for (int i = 0; i < scan.n; ++i)
            samples.push_back(StepsTo(colour, scan.x + i * scan.sx, scan.y + i * scan.sy, scan.dx, scan.dy));
        return samples;
    }

    // The tinctures met along the line from (x0, y0) to (x1, y1) inside the outline, each run
    // of one colour once (the black frame is skipped).
    std::vector<Rgb32> Runs(int x0, int y0, int x1, int y1) const
    {
        std::vector<Rgb32> runs;
        constexpr int kSteps = 2000;
        for (int i = 0; i <= kSteps; ++i) {
            const int x = x0 + (x1 - x0) * i / kSteps, y = y0 + (y1 - y0) * i / kSteps;
            const Rgb32 c = s.shieldBitmap.pixel(x, y);
            if (Inside(x, y) && c != kBlack && (runs.empty() || runs.back() != c))
                runs.push_back(c);
        }
        return runs;
    }

    RecordingHost host;
    DrawingState s{host};
};

const Rgb32 kOrColour = tinctureColors[kOr];
const Rgb32 kAzureColour = tinctureColors[kAzure];



// How far a boundary wanders from the straight line fitted through its samples: the spread
// of the residuals. A plain boundary stays within a pixel or two; a line of partition moves
// by about its band depth.
int Wander(const std::vector<int>& samples)
{
    const double n = double(samples.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = double(i), y = samples[i];
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double base = (sy - slope * sx) / n;
    double lo = 0, hi = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double r = samples[i] - (base + slope * double(i));
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    return int(hi - lo + 0.5);
}

// Fields that were already drawn right, with the hash of their shield bitmap as drawn before
// the divided fields were mended: these must not change by a single pixel.
struct Unchanged {
    std::string_view blazon;
    std::uint64_t hash;
};

constexpr Unchanged kUnchanged[] = {
    {"Per bend sinister argent and gules", 0x11f1ffd356e78ecc},
    {"Per bend sinister or and azure", 0x539039aa695a1b22},
    {"Per bend or and azure", 0xfdb82371b0415226},
    {"Per bend indented or and azure", 0xa04efb2e86f758ee},
    {"Per bend wavy argent and vert", 0x3553a6ba13dab728},
    {"Per bend sinister rayonny argent and gules", 0x4c14da6c1e3a2afb},
    {"Per cross rayonny or and azure", 0x3c45684e436b9a33},
    {"Quarterly rayonny or and azure", 0xef5cb7194cec37e7},
    {"Bendy indented of six or and azure", 0x3e0d2b78257cba5f},
    {"Bendy wavy of ten or and azure", 0x4b8e395fe156cc1b},
    {"Gyronny indented of eight or and azure", 0x6751adcb1329e2dd},
    {"Per saltire gules and argent", 0x8c2fa0bc8c0afd07},
    {"Per saltire gules and vair", 0xfcd4453e4b04f13c},
    {"Per cross or and azure", 0xcb090f4277e6047f},
    {"Quarterly or and azure", 0xef5cb7194cec37e7},
    {"Quarterly argent and gules", 0x17b07e0bae0bace3},
    {"Gyronny of eight or and sable", 0x0426873e06c657b6},
    {"Gyronny of six argent and azure", 0x362ac788ee309be8},
    {"Bendy of six or and azure", 0x7e0d977fd5ea1563},
    {"Bendy of ten argent and gules", 0x435257a3df79041c},
    {"Bendy wavy of six or and azure", 0x0d26fc19accec347},
    {"Barry of six argent and azure", 0xa640ab901f9e3feb},
    {"Barry wavy of six argent and azure", 0x91174ffe76174927},
    {"Barry nebuly of ten argent and azure", 0x2207bb5738ab3864},
    {"Paly of six or and gules", 0x9e559f134bf388ff},
    {"Paly indented of eight or and gules", 0x800bf55d7d480ffe},
    {"Per pale or and azure", 0xcb99981de8d85c7a},
    {"Per pale indented or and azure", 0x93eafa8cf76376cb},
    {"Per fess indented azure and erminois", 0x0d27ce4de49d1d90},
    {"Per fess wavy or and gules", 0x52f25f40a544bbb2},
    {"Per fess embattled argent and sable", 0x555858b6b65439a8},
    {"Per chevron engrailed argent and sable", 0x6ea13cd8b6502fe8},
    {"Per pall or azure and gules", 0x42e7bd0503b665ef},
    // Ordinaries, painted on their field since the charges are read.
    {"Argent a fess indented gules", 0x737c1e5d8c998fab},
    {"Or a bend dovetailed azure", 0x0070b983faffe32f},
    {"Argent a cross engrailed gules", 0x7c6c6b1a191d6147},
    {"Or a saltire gules", 0x58c78dc7e0ca76a3},
    {"Or a chief azure", 0x59dae136bb7ffe8e},
    {"Gules a bordure or", 0x34168f716fd3971f},
    {"Argent a pile azure", 0xe5bb403ae5dc0893},
};

} // namespace

TEST_F(DividedFields, FieldsThatWereRightAreUnchanged)
{
    for (const Unchanged& c : kUnchanged) {
        const std::uint64_t hash = Fnv1a(Draw(c.blazon));
        std::ostringstream shown;
        shown << "0x" << std::hex << std::setw(16) << std::setfill('0') << hash;
        EXPECT_EQ(hash, c.hash) << c.blazon << ": " << shown.str();
        EXPECT_TRUE(host.messages.empty()) << c.blazon;
    }
}



namespace {

using Scan = DividedFields::Scan;

// The boundaries of the lined fields below, Or against Azure (W 412, H 468, centre 206, 234).
constexpr Scan kSinister{4, 40, 0, 1, 360, 1, 0};            // rows 40 to 399, from the left
constexpr Scan kSaltireArms[] = {
    {206, 30, 0, 1, 170, 1, 0}, {206, 30, 0, 1, 170, -1, 0},   // upper arms, from the middle
    {206, 280, 0, 1, 150, 1, 0}, {206, 280, 0, 1, 150, -1, 0}, // lower arms
};
constexpr Scan kQuarterLines[] = {
    {4, 20, 0, 1, 170, 1, 0},     // the upright above the centre, from the left
    {407, 280, 0, 1, 160, -1, 0}, // the upright below it, from the right
    {20, 4, 1, 0, 150, 0, 1},     // the dexter half of the fess line, from the top
    {240, 400, 1, 0, 150, 0, -1}, // the sinister half, from below
};

struct LinedCase {
    std::string_view blazon;
    std::span<const Scan> boundaries;
};

} // namespace

// A line of partition makes the boundary wander by about its band depth; a plain one stays
// within a pixel or two. Per bend sinister lost its line (mode 3 made both bands solid, the
// width lost the band depth), per saltire lost it on its upper arms, quarterly ignored it and
// per cross drew it on the upright only.
TEST_F(DividedFields, EveryNamedLineShowsAlongEveryBoundary)
{
    const LinedCase cases[] = {
        {"Per bend sinister dancetty or and azure", {&kSinister, 1}},
        {"Per bend sinister indented or and azure", {&kSinister, 1}},
        {"Per bend sinister wavy or and azure", {&kSinister, 1}},
        {"Per bend sinister embattled or and azure", {&kSinister, 1}},
        {"Per bend sinister potenty or and azure", {&kSinister, 1}},
        {"Per bend sinister dovetailed or and azure", {&kSinister, 1}},
        {"Per saltire indented or and azure", kSaltireArms},
        {"Per saltire engrailed or and azure", kSaltireArms},
        {"Per saltire wavy or and azure", kSaltireArms},
        {"Per saltire embattled or and azure", kSaltireArms},
        {"Quarterly indented or and azure", kQuarterLines},
        {"Quarterly embattled or and azure", kQuarterLines},
        {"Quarterly wavy or and azure", kQuarterLines},
        {"Per cross indented or and azure", kQuarterLines},
        {"Per cross dancetty or and azure", kQuarterLines},
    };
    for (const LinedCase& c : cases) {
        Draw(c.blazon);
        for (const Scan& scan : c.boundaries)
            EXPECT_GE(Wander(Boundary(kAzureColour, scan)), 5) << c.blazon << " from " << scan.x << ", " << scan.y;
        EXPECT_EQ(CountInShield(kTeal), 0) << c.blazon;
    }
    const LinedCase plain[] = {
        {"Per bend sinister or and azure", {&kSinister, 1}},
        {"Per saltire or and azure", kSaltireArms},
        {"Quarterly or and azure", kQuarterLines},
    };
    for (const LinedCase& c : plain) {
        Draw(c.blazon);
        for (const Scan& scan : c.boundaries)
            EXPECT_LE(Wander(Boundary(kAzureColour, scan)), 2) << c.blazon << " from " << scan.x << ", " << scan.y;
    }
}

// The side pieces of per saltire hold no pixel of the first tincture beyond the line's own
// width: the old strokes were narrower than the gap left to the side pieces.
TEST_F(DividedFields, PerSaltireSidePiecesHoldOnlyTheSecondTincture)
{
    for (const char* blazon : {"Per saltire indented or and azure", "Per saltire engrailed or and azure",
                               "Per saltire wavy or and azure", "Per saltire nebuly or and azure"}) {
        Draw(blazon);
        int stray = 0;
        for (int y = 10; y < 458; ++y) {
            const int reach = 206 * std::abs(y - 234) / 234; // the arms' distance from the middle
            for (int x = 0; x < 412; ++x)
                if (std::abs(x - 206) >= reach + 3)
                    stray += Inside(x, y) && s.shieldBitmap.pixel(x, y) == kOrColour;
        }
        EXPECT_EQ(stray, 0) << blazon;
    }
}

// Bendy of an even count from 4 to 12 draws that many pieces, Or in sinister chief; without a
// count it is of eight. Only six and ten used to draw anything but the first tincture.
TEST_F(DividedFields, BendyDrawsItsCountOfPieces)
{
    const struct {
        std::string_view blazon;
        std::size_t pieces;
    } cases[] = {
        {"Bendy or and azure", 8},
        {"Bendy of four or and azure", 4},
        {"Bendy of eight or and azure", 8},
        {"Bendy of twelve or and azure", 12},
    };
    for (const auto& c : cases) {
        Draw(c.blazon);
        // Across the pieces: from sinister chief towards dexter base.
        const std::vector<Rgb32> runs = Runs(408, 3, 3, 460);
        ASSERT_EQ(runs.size(), c.pieces) << c.blazon;
        for (std::size_t i = 0; i < runs.size(); ++i)
            EXPECT_EQ(runs[i], i % 2 == 0 ? kOrColour : kAzureColour) << c.blazon << " piece " << i;
    }
    const Bitmap eight = Draw("Bendy of eight or and azure");
    EXPECT_EQ(Draw("Bendy or and azure"), eight);
    Draw("Bendy indented or and azure");
    EXPECT_NE(s.shieldBitmap, eight);
    EXPECT_EQ(CountInShield(kTeal), 0);
}

// Gyronny and quarterly share their code; gyronny without a count is of eight, not quarterly.
TEST_F(DividedFields, GyronnyWithoutACountIsOfEight)
{
    const Bitmap eight = Draw("Gyronny of eight or and azure");
    EXPECT_EQ(Draw("Gyronny or and azure"), eight);
    EXPECT_NE(Draw("Quarterly or and azure"), eight);
}

// The second half of per bend sinister takes the field's second tincture, synonyms included,
// not the second tincture named in the text, which an earlier blazon may have left behind.
TEST_F(DividedFields, PerBendSinisterTakesTheFieldsSecondTincture)
{
    const Bitmap vert = Draw("Per bend sinister gules and vert");
    Draw("Per pale or and azure");
    EXPECT_EQ(Draw("Per bend sinister gules and sinople"), vert);
    EXPECT_EQ(s.shieldBitmap.pixel(350, 400), tinctureColors[kVert]);
}

// Dancetty is indented drawn large: about three teeth across the shield, much deeper.
TEST_F(DividedFields, DancettyHasFewerDeeperTeethThanIndented)
{
    const Scan fessLine{4, 100, 1, 0, 404, 0, 1}; // columns 4 to 407, from row 100 down
    const auto teeth = [](const std::vector<int>& boundary) {
        const int top = *std::min_element(boundary.begin(), boundary.end());
        int tips = 0;
        for (std::size_t i = 0; i < boundary.size(); ++i)
            tips += boundary[i] <= top + 2 && (i == 0 || boundary[i - 1] > top + 2);
        return tips;
    };
    Draw("Per fess dancetty or and azure");
    const std::vector<int> dancetty = Boundary(kAzureColour, fessLine);
    Draw("Per fess indented or and azure");
    const std::vector<int> indented = Boundary(kAzureColour, fessLine);
    EXPECT_GE(teeth(dancetty), 3);
    EXPECT_LE(teeth(dancetty), 4);
    EXPECT_GE(teeth(indented), 12);
    EXPECT_GE(Wander(dancetty), 24);
    EXPECT_LE(Wander(indented), 17);
}

// Blazons name the line before the count or after it; both read the same.
TEST_F(DividedFields, LineBeforeOrAfterTheCountDrawsTheSame)
{
    const std::string_view pairs[][2] = {
        {"Barry of six wavy or and azure", "Barry wavy of six or and azure"},
        {"Paly of eight indented or and azure", "Paly indented of eight or and azure"},
        {"Bendy of eight engrailed or and azure", "Bendy engrailed of eight or and azure"},
    };
    for (const auto& pair : pairs) {
        const Bitmap after = Draw(pair[0]);
        EXPECT_EQ(after, Draw(pair[1])) << pair[0];
    }
    const Bitmap plain = Draw("Barry of six or and azure");
    EXPECT_NE(Draw("Barry of six wavy or and azure"), plain);
}

// "Per" an ordinary without a divided form is refused like any other word that is no
// partition, and leaves the field unpainted.
TEST_F(DividedFields, PerAnOrdinaryWithoutADividedFormIsRefused)
{
    for (const char* blazon : {"Per chief or and azure", "Per bordure or and azure", "Per pile or and azure"}) {
        Draw(blazon);
        EXPECT_EQ(host.messages, std::vector<std::string>{"Partition expected."}) << blazon;
        EXPECT_EQ(CountInShield(kOrColour) + CountInShield(kAzureColour), 0) << blazon;
    }
}
