// The charge pictures the build delivers, held against their manifests: each listed file is in
// the run folder's picture folder, fits the picture buffer, uses only the indexes the painter
// knows and a transparent one, and carries the manifest's colour hints and bend direction.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "charges/picture_colours.h"
#include "charges/picture_names.h"
#include "raster/gif_picture.h"
#include "support/picture_manifests.h"
#include "support/run_folder.h"

namespace {


std::array<std::uint8_t, 4> HintBytes(const std::string& hints, const std::string& bend)
{
    std::array<std::uint8_t, 4> bytes{kNoOwnColours, 0, 0, std::uint8_t(bend == "1")};
    if (hints != "p") {
        std::istringstream parts(hints);
        std::string part;
        for (int i = 0; i < 3 && std::getline(parts, part, ','); ++i)
            bytes[std::size_t(i)] = std::uint8_t(std::stoi(part));
    }
    return bytes;
}

TEST(DeliveredPictures, EachManifestLineIsAPictureOfTheConvention)
{
    const std::set<std::uint8_t> known = {kOutlineIndex, 1, kSecondTinctureIndex, kBodyIndex, kThirdTinctureIndex};
    const std::vector<ManifestRow> rows = PictureManifestRows();
    for (const ManifestRow& row : rows) {
        const std::vector<std::string>& columns = row.columns;
        ASSERT_EQ(columns.size(), 5u) << row.where;
        SCOPED_TRACE(row.where + ": " + columns[0]);
        const GifReadResult read = ReadGifPicture(RunFolder() / kPictureFolder / columns[0]);
        ASSERT_EQ(read.status, GifStatus::Read);
        const GifPicture& p = read.picture;
        EXPECT_LE(p.pictureWidth * p.pictureHeight, kPicbufBytes);
        EXPECT_EQ(p.picbuf.size(), std::size_t(p.pictureWidth * p.pictureHeight));
        const std::set<std::uint8_t> used(p.picbuf.begin(), p.picbuf.end());
        for (const std::uint8_t index : used)
            EXPECT_TRUE(known.contains(index)) << int(index);
        EXPECT_TRUE(used.contains(kBodyIndex) || used.contains(kSecondTinctureIndex));
        const auto hints = HintBytes(columns[2], columns[3]);
        EXPECT_EQ(p.header[kBodyHintByte], hints[0]);
        EXPECT_EQ(p.header[kSecondHintByte], hints[1]);
        EXPECT_EQ(p.header[kThirdHintByte], hints[2]);
        EXPECT_EQ(p.header[kBendHintByte], hints[3]);
    }
    EXPECT_FALSE(rows.empty());
}

// A posture word of a charge whose code is 8 or 19 would also void or edge the ordinary being
// read ("a lion couchant" voiding a fess); those two codes belong to the ordinaries' modifiers.
TEST(DeliveredPictures, NoPostureOfAChargeTakesTheCodeOfAnOrdinaryModifier)
{
    const std::set<int> chargeTypes = {4, 5, 11, 12, 13, 14};
    int postures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VORDALE_SOURCE_DIR) / "data/charges")) {
        if (!entry.path().filename().string().ends_with("_words.tsv"))
            continue;
        std::ifstream words(entry.path());
        for (std::string line; std::getline(words, line);) {
            std::istringstream fields(line);
            std::string word;
            int type = 0, sub1 = 0, sub2 = 0;
            if (line.empty() || line[0] == '#' || !(fields >> word >> type >> sub1 >> sub2) || type != 9)
                continue;
            if (chargeTypes.contains(sub1)) {
                EXPECT_NE(sub2, 8) << word;
                EXPECT_NE(sub2, 19) << word;
                ++postures;
            }
        }
    }
    EXPECT_GT(postures, 0);
}

} // namespace
