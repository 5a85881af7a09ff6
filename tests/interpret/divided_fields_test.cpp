// Divided fields as the delivered dictionary reads them, judged on the painted shield: where the
// boundary between the two tinctures runs, how many pieces there are, and that nothing is left
// unpainted or in the wrong tincture inside the outline.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "interpret/interpret_blazon.h"
#include "raster/drawing_state.h"
#include "raster/host.h"
#include "raster/prepare_stage.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"

namespace {

std::filesystem::path RunFolder()
{
    const char* run = std::getenv("VORDALE_RUN_DIR");
    return run ? run : "run";
}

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

class DividedFields : public ::testing::Test {
protected:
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

    RecordingHost host;
    DrawingState s{host};
};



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
    {"Argent a fess indented gules", 0x03f675059ccb05a8},
    {"Or a bend dovetailed azure", 0xcd8af310acfe1b86},
    {"Argent a cross engrailed gules", 0x03f675059ccb05a8},
    {"Or a saltire gules", 0xcd8af310acfe1b86},
    {"Or a chief azure", 0xcd8af310acfe1b86},
    {"Gules a bordure or", 0x7d100d62d054eb6b},
    {"Argent a pile azure", 0x03f675059ccb05a8},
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
