// Painting picture charges, probed on the painted shield: each palette index in its tincture,
// own colours from the file's hints, the outline rule, the rows never painted, mirrored and
// turned copies, the capture into the placed-picture slot, the file names and the placeholder,
// and the message for outline pixels outside colorbuf.
#include "charges/picture_charge.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "charges/charge_state.h"
#include "charges/picture_colours.h"
#include "charges/picture_names.h"
#include "gif_writer.h"
#include "raster/fill_span.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"

namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 80;
constexpr std::uint8_t kClear = 1;  // a transparent index

// A 100 x 80 test picture: an outline frame two pixels wide around a body, a block in the second
// tincture at (10..29, 10..29), one in the third at (70..89, 50..69), and a transparent hole at
// (40..59, 30..49).
std::vector<std::uint8_t> TestIndexes()
{
    std::vector<std::uint8_t> indexes(std::size_t(kWidth * kHeight), kBodyIndex);
    auto fill = [&](int x0, int y0, int x1, int y1, std::uint8_t index) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                indexes[std::size_t(y * kWidth + x)] = index;
    };
    fill(0, 0, kWidth, 2, kOutlineIndex);
    fill(0, kHeight - 2, kWidth, kHeight, kOutlineIndex);
    fill(0, 0, 2, kHeight, kOutlineIndex);
    fill(kWidth - 2, 0, kWidth, kHeight, kOutlineIndex);
    fill(10, 10, 30, 30, kSecondTinctureIndex);
    fill(70, 50, 90, 70, kThirdTinctureIndex);
    fill(40, 30, 60, 50, kClear);
    return indexes;
}

class PictureChargeTest : public ::testing::Test {
protected:
    PictureChargeTest()
    {
        std::filesystem::create_directories(folder_.path() / kPictureFolder);
        s.dataFolder = folder_.path();
        SetUpShield(s);
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        WritePicture("test.vdl");
        WritePicture(PictureFileName(kPlaceholderPicture, kDefaultPictureExtension), {'p', 0, 0, 0});
        Field(kArgent, kArgent);
        s.pictureCount = 0;
        s.groupIndex = 0;
        Group("test", kOr);
        // At factor 1 (half of 2.0) the picture is painted at its own size, its top-left corner
        // at (156, 194).
        s.placeX = 206;
        s.placeY = 234;
        s.placeScale = 2.0f;
    }
    void WritePicture(const std::string& name, std::array<std::uint8_t, 4> hints = {'p', 0, 0, 0})
    {
        const auto bytes = EncodePaletteGif(kWidth, kHeight, TestIndexes(), hints);
        std::ofstream(folder_.path() / kPictureFolder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    }

    // The field: `left` left of the middle column, `right` from it on.
    void Field(int left, int right)
    {
        for (int y = 0; y <= s.baseLine; ++y) {
            s.groupTincture[0] = left;
            FillSpan(s, 0, y, s.halfWidth);
            s.groupTincture[0] = right;
            FillSpan(s, s.halfWidth, y, s.shieldWidth);
        }
    }

    void Group(const std::string& name, int tincture)
    {
        s.groups[0] = {};
        s.groups[0].groupName = name;
        s.groups[0].groupKind = kKindObject;
        s.groupTincture[0] = tincture;
        s.pictureLoaded = 0;
    }

    int Cell(int x, int y) const { return s.colorbuf[std::size_t(y * s.shieldWidth + x)]; }
    Rgb32 Pixel(int x, int y) const { return s.shieldBitmap.pixel(x, y); }
    // The shield cell of picture pixel (x, y) painted at its own size, not mirrored.
    int At(int x, int y) const { return Cell(156 + x, 194 + y); }

    TempFolder folder_;
    RecordingHost host;
    ChargeState s{host};
};

TEST_F(PictureChargeTest, PaintsEachIndexInItsTinctureAndLeavesTheFirstTwoAndLastThreeRows)
{
    s.groupSecondTincture[0] = kGules;
    s.thirdTincture = kAzure;
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kOr);
    EXPECT_EQ(At(20, 20), kGules);
    EXPECT_EQ(At(80, 60), kAzure);
    EXPECT_EQ(At(50, 40), kArgent) << "the hole is transparent";
    EXPECT_EQ(At(0, 40), kSable) << "the outline over argent";
    EXPECT_EQ(Pixel(156, 234), tinctureColors[kSable]);
    // Rows 0 and 1 and the last three rows are never painted: the outline rows stay field, and
    // so does row 77 of the body.
    EXPECT_EQ(At(50, 1), kArgent);
    EXPECT_EQ(At(50, 2), kOr);
    EXPECT_EQ(At(50, 76), kOr);
    EXPECT_EQ(At(50, 77), kArgent);
    EXPECT_EQ(At(50, 79), kArgent);
    EXPECT_EQ(s.pictures.paintedWidth, kWidth);
    EXPECT_EQ(s.pictures.paintedLeft, 156);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PictureChargeTest, OwnColoursComeFromTheHintsUnlessTheFirstIsTheLetterP)
{
    WritePicture("fount.vdl", {kGules + 1, kAzure + 1, kOr + 1, 0});
    Group("fount", kChargeBrown);
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kGules);
    EXPECT_EQ(At(20, 20), kAzure);
    EXPECT_EQ(At(80, 60), kOr);

    WritePicture("plain.vdl", {'p', kAzure + 1, kOr + 1, 0});
    Group("plain", kChargeBrown);
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kChargeBrown);
    EXPECT_EQ(At(20, 20), kChargeBrown);
    EXPECT_EQ(Pixel(206, 214), tinctureColors[kColourIndexBrown]);
}

TEST_F(PictureChargeTest, TheOutlineIsGreyWhereSableWouldNotShow)
{
    // A sable charge: a grey outline, not recorded.
    Group("test", kSable);
    PaintPictureCharge(s);
    EXPECT_EQ(Pixel(156, 234), tinctureColors[kColourIndexGrey]);
    EXPECT_EQ(At(0, 40), kArgent);
    EXPECT_EQ(At(50, 20), kSable);

    // An argent charge across a field sable and argent: grey over the sable half, Sable over
    // the argent half.
    Field(kSable, kArgent);
    Group("test", kArgent);
    PaintPictureCharge(s);
    EXPECT_EQ(Pixel(156, 234), tinctureColors[kColourIndexGrey]);
    EXPECT_EQ(At(0, 40), kSable) << "the field's own cell";
    EXPECT_EQ(Pixel(156 + 98, 234), tinctureColors[kSable]);
    EXPECT_EQ(At(98, 40), kSable);
    EXPECT_EQ(At(50, 20), kArgent);
}

TEST_F(PictureChargeTest, AMirroredCopyFacesTheOtherWay)
{
    s.groupSecondTincture[0] = kGules;
    s.mirrorCharge = true;
    PaintPictureCharge(s);
    // Picture column c lands at paintedLeft + paintedWidth - c.
    EXPECT_EQ(Cell(156 + kWidth - 20, 214), kGules);
    EXPECT_EQ(Cell(156 + 20, 214), kOr);
    // The capture is mirrored with it: the picture's own pixels in its own orientation.
    const Bitmap& image = s.placedPictures[0].pictureImage;
    EXPECT_EQ(image.pixel(kWidth - 20, 20), tinctureColors[kGules]);
}

TEST_F(PictureChargeTest, APictureOnABendIsTurnedAndLarger)
{
    s.groupSecondTincture[0] = kGules;
    s.bendwise = true;
    PaintPictureCharge(s);
    const PictureState& p = s.pictures;
    // The frame of the turned picture: (100 + 80) / sqrt 2.
    EXPECT_NEAR(p.paintedWidth, 127, 1);
    EXPECT_NEAR(p.paintedHeight, 127, 1);
    // Its corners sample outside the picture and stay field; its middle is painted.
    EXPECT_EQ(Cell(p.paintedLeft + 3, p.paintedTop + 3), kArgent);
    EXPECT_EQ(Cell(p.paintedLeft + p.paintedWidth - 3, p.paintedTop + p.paintedHeight - 5), kArgent);
    int body = 0, second = 0;
    for (int y = p.paintedTop; y < p.paintedTop + p.paintedHeight; ++y)
        for (int x = p.paintedLeft; x < p.paintedLeft + p.paintedWidth; ++x) {
            body += Cell(x, y) == kOr;
            second += Cell(x, y) == kGules;
        }
    EXPECT_NEAR(body, (kWidth * kHeight - 3 * 400) * 0.9, kWidth * kHeight * 0.1);
    EXPECT_NEAR(second, 400, 60);
}

TEST_F(PictureChargeTest, CapturesEachPictureIntoTheNextPlacedPictureSlot)
{
    PaintPictureCharge(s);
    ASSERT_EQ(s.pictureCount, 1);
    const PlacedPicture& slot = s.placedPictures[0];
    EXPECT_EQ(slot.pictureX, 206);
    EXPECT_EQ(slot.pictureY, 234);
    ASSERT_EQ(slot.pictureImage.width(), kWidth);
    ASSERT_EQ(slot.pictureImage.height(), kHeight);
    EXPECT_EQ(slot.pictureImage.pixel(50, 20), tinctureColors[kOr]);
    EXPECT_EQ(slot.pictureImage.pixel(50, 40), kTeal) << "transparent";
    EXPECT_EQ(slot.pictureImage.pixel(50, 0), kTeal) << "a row never painted";
    EXPECT_EQ(slot.pictureUnder.pixel(50, 20), tinctureColors[kArgent]) << "the field under it";

    // Strewn copies share one slot.
    s.groupLine[0] = 97;
    PaintPictureCharge(s);
    PaintPictureCharge(s);
    EXPECT_EQ(s.pictureCount, 1);
}

TEST_F(PictureChargeTest, AGroupReadsItsFileOnceAndTheCacheKeepsItForTheNextDrawing)
{
    for (int copy = 0; copy < 3; ++copy) {
        s.placeX = 100 + 100 * copy;
        PaintPictureCharge(s);
    }
    EXPECT_EQ(s.pictures.cache->filesRead(), 1u);
    EXPECT_EQ(Cell(300 + 10, 214), kOr);
    // The next drawing, or a later group of the same charge: found in the cache.
    ResetPicturesForDraw(s.pictures);
    Group("tests", kGules);
    s.placeX = 206;
    PaintPictureCharge(s);
    EXPECT_EQ(s.pictures.cache->filesRead(), 1u);
    EXPECT_EQ(At(50, 20), kGules);
    ASSERT_EQ(s.pictures.paintedPictures.size(), 1u);
    EXPECT_EQ(s.pictures.paintedPictures[0].file, "test.vdl");
}

TEST_F(PictureChargeTest, FindsTheVariantThenThePlainPictureThenThePlaceholder)
{
    WritePicture("wolf.vdl");
    WritePicture("lion.12");
    WritePicture("lion.vdl");
    struct Case {
        const char* name;
        const char* extension;
        const char* file;
    };
    const Case cases[] = {
        {"lions", "12", "lion.12"}, {"lions", "3", "lion.vdl"}, {"wolves", "", "wolf.vdl"},
        {"xyzzy", "", "question.vdl"}, {"", "", "question.vdl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + std::string(".") + c.extension);
        Group(c.name, kOr);
        s.groups[0].groupExtension = c.extension;
        ResetPicturesForDraw(s.pictures);
        PaintPictureCharge(s);
        ASSERT_EQ(s.pictures.paintedPictures.size(), 1u);
        EXPECT_EQ(s.pictures.paintedPictures[0].file, c.file);
    }
    // A group that fell back keeps the placeholder's name for its later copies.
    EXPECT_EQ(s.groups[0].groupName, "question");
    EXPECT_EQ(At(50, 20), kOr);
}

TEST_F(PictureChargeTest, WithoutThePlaceholderNothingIsPaintedAndItIsNotLookedForAgain)
{
    std::filesystem::remove(folder_.path() / kPictureFolder / "question.vdl");
    Group("xyzzy", kOr);
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kArgent);
    EXPECT_TRUE(s.pictures.placeholderMissing);
    EXPECT_EQ(s.pictureCount, 0);
    // Put back, it is still not looked for in this drawing; the next drawing finds it.
    WritePicture("question.vdl");
    Group("xyzzy", kOr);
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kArgent);
    ResetPicturesForDraw(s.pictures);
    Group("xyzzy", kOr);
    PaintPictureCharge(s);
    EXPECT_EQ(At(50, 20), kOr);
}

TEST_F(PictureChargeTest, OutlinePixelsOutsideColorbufAreSkippedWithOneMessageADrawing)
{
    // Reaching above the image: the outline rows there have no colorbuf cells.
    s.placeY = 20;
    PaintPictureCharge(s);
    s.placeX = 300;
    PaintPictureCharge(s);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Out of bounds 5"});
    EXPECT_EQ(Cell(156 + 20, 20 - 40 + 30), kOr) << "the picture is painted where it can be";
    ResetPicturesForDraw(s.pictures);
    PaintPictureCharge(s);
    EXPECT_EQ(host.messages.size(), 2u);
}

} // namespace
