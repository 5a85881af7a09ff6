// Picture charges drawn from blazons with the delivered dictionary and pictures of the run
// folder, as the Draw button draws them: what each painted copy shows, and that every phrase of
// the picture manifests paints exactly its own file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "charges/explain_charges.h"
#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "raster/gif_picture.h"
#include "raster/host.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"
#include "support/picture_manifests.h"
#include "support/run_folder.h"

namespace {


struct PictureCharges : ::testing::Test {
    PictureCharges()
    {
        s.dataFolder = RunFolder();
        s.useEditBoxes = true;
        host.nameBox = "Test";
    }

    void Draw(const std::string& blazon)
    {
        host.memo = blazon;
        host.messages.clear();
        DrawArms(s);
    }

    // The files of the explain lines "picture GROUP FILE", in order.
    std::vector<std::string> PaintedFiles() const
    {
        std::vector<std::string> files;
        std::istringstream text(ExplainCharges(s));
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("picture\t"))
                files.push_back(line.substr(line.rfind('\t') + 1));
        return files;
    }

    // How many cells of each tincture, and how many grey pixels, the rectangle of placed
    // picture `slot` covers.
    struct Census {
        std::map<int, int> cells;
        int grey = 0;
    };
    Census CountSlot(int slot) const
    {
        const PlacedPicture& p = s.placedPictures[std::size_t(slot)];
        const int w = p.pictureImage.width(), h = p.pictureImage.height();
        Census census;
        for (int y = p.pictureY - h / 2; y < p.pictureY - h / 2 + h; ++y)
            for (int x = p.pictureX - w / 2; x < p.pictureX - w / 2 + w; ++x) {
                if (!s.shieldRegionBitmap.contains(x, y))
                    continue;
                ++census.cells[s.colorbuf[std::size_t(y * s.shieldWidth + x)]];
                census.grey += s.shieldBitmap.pixel(x, y) == tinctureColors[kColourIndexGrey];
            }
        return census;
    }

    RecordingHost host;
    DrawingState s{host};
};

TEST_F(PictureCharges, AGoldLionWithRedTongueAndClawsAndABlackOutline)
{
    Draw("Azure a lion rampant or armed and langued gules");
    ASSERT_EQ(PaintedFiles().size(), 1u);
    ASSERT_EQ(s.pictureCount, 1);
    Census lion = CountSlot(0);
    EXPECT_GT(lion.cells[kOr], 10000);
    EXPECT_GT(lion.cells[kGules], 100);
    EXPECT_GT(lion.cells[kSable], 2000) << "the outline";
    EXPECT_EQ(lion.grey, 0);
    for (const auto& [tincture, count] : lion.cells)
        EXPECT_TRUE(tincture == kAzure || tincture == kOr || tincture == kGules || tincture == kSable)
            << tincture << " in " << count << " cells";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PictureCharges, SableEscallopsHaveGreyOutlines)
{
    Draw("Argent three escallops sable");
    EXPECT_EQ(PaintedFiles(), std::vector<std::string>{"escallop.vdl"});
    ASSERT_EQ(s.pictureCount, 3);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        Census escallop = CountSlot(slot);
        EXPECT_GT(escallop.cells[kSable], 2000);
        EXPECT_GT(escallop.grey, 500) << "the outline";
    }
}

TEST_F(PictureCharges, MulletsOnABendAreTurnedAlongIt)
{
    Draw("Or a bend azure charged with three mullets argent");
    ASSERT_EQ(PaintedFiles().size(), 1u);
    const GifReadResult mullet = ReadGifPicture(RunFolder() / "lpics" / PaintedFiles()[0]);
    ASSERT_TRUE(mullet.ok());
    const int w = mullet.picture.pictureWidth, h = mullet.picture.pictureHeight;
    ASSERT_EQ(s.pictureCount, 3);
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        // At 0.65 of the size, in the frame of the picture turned by 45 degrees.
        const Bitmap& image = s.placedPictures[std::size_t(slot)].pictureImage;
        EXPECT_NEAR(image.width(), (w + h) / std::sqrt(2.0) * 0.325, 2);
        EXPECT_GT(image.width(), int(w * 0.325));
        Census star = CountSlot(slot);
        EXPECT_GT(star.cells[kArgent], 1000);
        EXPECT_GT(star.cells[kAzure], 100) << "the bend around it";
    }
}

// "sinister" before a charge names its side: the left hand or gauntlet, the mirror image of the
// right one, from the same picture; the bend sinister is still an ordinary.
TEST_F(PictureCharges, ASinisterChargeIsTheMirrorOfItsDexterPicture)
{
    struct Case {
        std::string dexter, sinister, file;
    };
    const Case cases[] = {
        {"Argent a hand gules", "Argent a sinister hand gules", "hand.vdl"},
        {"Azure three gauntlets or", "Azure three sinister gauntlets or", "gauntlet.vdl"},
    };
    for (const Case& c : cases) {
        Draw(c.dexter);
        const std::vector<std::int8_t> dexter = s.colorbuf;
        const PlacedPicture first = s.placedPictures[0];
        Draw(c.sinister);
        EXPECT_EQ(PaintedFiles(), std::vector<std::string>{c.file}) << c.sinister;
        const int w = first.pictureImage.width(), h = first.pictureImage.height();
        const int left = first.pictureX - w / 2, top = first.pictureY - h / 2;
        int painted = 0;
        for (int y = top; y < top + h; ++y)
            for (int col = 0; col < w; ++col) {
                const auto at = [&](int x) { return std::size_t(y * s.shieldWidth + x); };
                ASSERT_EQ(s.colorbuf[at(left + w - col)], dexter[at(left + col)]) << c.sinister << " at " << col << ", " << y;
                painted += dexter[at(left + col)] != s.colorbuf[at(0)];
            }
        EXPECT_GT(painted, 1000) << c.sinister;
    }
    Draw("Or a bend sinister azure");
    EXPECT_TRUE(PaintedFiles().empty());
    EXPECT_EQ(s.colorbuf[std::size_t(234 * s.shieldWidth + 206)], kAzure);
}

// A variant without a picture of its own paints its charge's plain picture, never the
// placeholder: the crown lost, the charge and its posture kept.
TEST_F(PictureCharges, AVariantWithoutItsPictureFallsBackToThePlainOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Argent a bear sable crowned or", "bear.vdl"},
        {"Argent a wolf passant sable crowned or", "wolf.2"},
        {"Argent a castle with four towers sable", "castle.vdl"},
        {"Argent a demi eagle displayed sable crowned or", "demieagl.1"},
    };
    for (const auto& [blazon, file] : cases) {
        Draw(blazon);
        EXPECT_EQ(PaintedFiles(), std::vector<std::string>{file}) << blazon;
    }
}

TEST_F(PictureCharges, AnUnknownChargeWordPaintsThePlaceholder)
{
    Draw("Vert a xyzzy or");
    EXPECT_EQ(PaintedFiles(), std::vector<std::string>{"question.vdl"});
    EXPECT_GT(CountSlot(0).cells[kOr], 5000);
}

// Every line of every picture manifest: its phrase, between a field and a tincture, paints
// exactly the file of that line.
TEST_F(PictureCharges, EveryManifestPhrasePaintsItsOwnFile)
{
    const std::vector<ManifestRow> rows = PictureManifestRows();
    for (const ManifestRow& row : rows) {
        const std::vector<std::string>& columns = row.columns;
        ASSERT_EQ(columns.size(), 5u) << row.where;
        Draw("Vert " + columns[4] + " argent");
        EXPECT_EQ(PaintedFiles(), std::vector<std::string>{columns[0]})
            << row.where << ": " << columns[4] << " paints " << ExplainCharges(s);
    }
    EXPECT_FALSE(rows.empty());
}

} // namespace
