// The tincture of each palette index of a charge picture, and the colour of its outline.
#include "charges/picture_colours.h"

#include <gtest/gtest.h>

#include "raster/tinctures.h"

namespace {

std::array<std::uint8_t, kGifHeaderSize> Header(std::uint8_t body, std::uint8_t second, std::uint8_t third)
{
    std::array<std::uint8_t, kGifHeaderSize> header{'G', 'I', 'F', '8', '9', 'a'};
    header[kBodyHintByte] = body;
    header[kSecondHintByte] = second;
    header[kThirdHintByte] = third;
    return header;
}

// Builds each header with the signature "GIF89a" and the three hint bytes set; every other byte is
// zero because a std::array given fewer initializers zero-fills the rest.
TEST(PictureColours, OwnColoursComeFromTheHintsUnlessTheFirstIsTheLetterP)
{
    struct Case {
        const char* name;
        std::array<std::uint8_t, kGifHeaderSize> header;
        int tincture, second, third;
        PictureTinctures expected;
    };
    // A hint of N + 1 names tincture N, and the hints are read only when the tincture is
    // kChargeBrown. In the second case, gules + 1 in the body byte gives a Gules body. A hint of
    // 0, or the letter 'p' in the body byte, keeps kChargeBrown. The last case shows that a second
    // and third tincture given as kChargeBrown both take the second hint (Vert). The Sable body is
    // not kChargeBrown, so it stays Sable.
    const Case cases[] = {
        {"plain tincture, hints unused", Header(3, 4, 5), kAzure, -1, -1, {kAzure, kAzure, kAzure}},
        {"own colours from the hints", Header(kGules + 1, kAzure + 1, kOr + 1), kChargeBrown, -1, -1,
         {kGules, kAzure, kOr}},
        {"a hint of 0 leaves code 20", Header(kArgent + 1, 0, 0), kChargeBrown, -1, -1,
         {kArgent, kChargeBrown, kChargeBrown}},
        {"the letter p ignores the hints", Header('p', kAzure + 1, kOr + 1), kChargeBrown, -1, -1,
         {kChargeBrown, kChargeBrown, kChargeBrown}},
        {"second and third tinctures named", Header(3, 4, 5), kOr, kGules, kAzure, {kOr, kGules, kAzure}},
        {"second and third in own colours take the second hint", Header(kGules + 1, kVert + 1, kOr + 1), kSable,
         kChargeBrown, kChargeBrown, {kSable, kVert, kVert}},
    };
    for (const Case& c : cases) {
        // Tags any failure with the case name, because all the cases share the same EXPECT lines.
        SCOPED_TRACE(c.name);
        const PictureTinctures t = TincturesOfPicture(c.header, c.tincture, c.second, c.third);
        EXPECT_EQ(t.body, c.expected.body);
        EXPECT_EQ(t.second, c.expected.second);
        EXPECT_EQ(t.third, c.expected.third);
    }
    // The picture indexes map onto body, second and third in that order. Any other index,
    // including 0 and 255, yields a result that tests false rather than a tincture.
    const PictureTinctures t{kOr, kGules, kAzure};
    EXPECT_EQ(TinctureOfIndex(kBodyIndex, t), kOr);
    EXPECT_EQ(TinctureOfIndex(kSecondTinctureIndex, t), kGules);
    EXPECT_EQ(TinctureOfIndex(kThirdTinctureIndex, t), kAzure);
    for (std::uint8_t other : {0, 1, 12, 15, 255})
        EXPECT_FALSE(TinctureOfIndex(other, t)) << int(other);
}

TEST(PictureColours, TheOutlineIsGreyWhereSableWouldNotShow)
{
    struct Case {
        int tincture, under;
        std::array<int, 2> pair;
        bool grey;
    };
    // In these cases the outline is grey when the charge, or the field under it, is Sable, Ermines
    // or Pean. Or over Ermine stays black. A counterchanged charge over Argent counts as Sable
    // when the pair holds Sable, in either order. It does not count as Sable when the pair lacks
    // Sable, or when the field under it is not in the pair.
    const Case cases[] = {
        {kArgent, kArgent, {kArgent, kSable}, false}, {kArgent, kSable, {kSable, kArgent}, true},
        {kSable, kArgent, {kArgent, kSable}, true},   {kOr, kErmines, {kErmines, kOr}, true},
        {kOr, kPean, {kPean, kOr}, true},             {kOr, kErmine, {kErmine, kOr}, false},
        // A counterchanged charge is Sable where it lies over the partner of Sable.
        {kCounterchanged, kArgent, {kArgent, kSable}, true},
        {kCounterchanged, kArgent, {kSable, kArgent}, true},
        {kCounterchanged, kArgent, {kArgent, kGules}, false},
        {kCounterchanged, kGules, {kArgent, kSable}, false},
    };
    // The message prints the raw tincture codes, so a failure names the case that broke.
    for (const Case& c : cases)
        EXPECT_EQ(OutlineIsGrey(c.tincture, c.under, c.pair), c.grey)
            << c.tincture << " over " << c.under << ", pair " << c.pair[0] << " " << c.pair[1];
}

} // namespace
