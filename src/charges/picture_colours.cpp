/*
 * Works out which tincture each coloured palette index of a charge picture paints, from the
 * group's tinctures and the hint bytes in the picture's header. It also answers the per-tincture
 * questions of outline colour and single-pixel filling. TincturesOfPicture builds a
 * PictureTinctures once per picture, and TinctureOfIndex then looks palette indexes up in it.
 */
#include "charges/picture_colours.h"

#include "raster/tinctures.h"

namespace {

// The own colour a hint byte gives, when it gives one.
std::optional<int> Hint(const std::array<std::uint8_t, kGifHeaderSize>& header, int byte)
{
    // A body hint of the letter p turns off own colours for all three indexes, whatever the other
    // hint bytes hold; a zero hint byte gives none for its index alone.
    if (header[kBodyHintByte] == kNoOwnColours || header[std::size_t(byte)] == 0)
        return std::nullopt;
    // Hint bytes hold the tincture code plus one, so a byte of 5 gives tincture 4.
    return int(header[std::size_t(byte)]) - 1;
}

int OwnColour(const std::array<std::uint8_t, kGifHeaderSize>& header, int tincture, int byte)
{
    // Only a group in its own colours (kChargeBrown) reads the hints; any other tincture is used
    // as it stands, and a missing hint leaves kChargeBrown itself.
    return tincture == kChargeBrown ? Hint(header, byte).value_or(tincture) : tincture;
}

} // namespace

PictureTinctures TincturesOfPicture(const std::array<std::uint8_t, kGifHeaderSize>& header, int tincture,
                                    int second, int third)
{
    PictureTinctures t;
    t.body = OwnColour(header, tincture, kBodyHintByte);
    t.second = OwnColour(header, tincture, kSecondHintByte);
    t.third = OwnColour(header, tincture, kThirdHintByte);
    // A second or third tincture named in its own colours takes the second hint for either.
    if (second != -1)
        t.second = OwnColour(header, second, kSecondHintByte);
    if (third != -1)
        t.third = OwnColour(header, third, kSecondHintByte);
    return t;
}

std::optional<int> TinctureOfIndex(std::uint8_t index, const PictureTinctures& tinctures)
{
    switch (index) {
    case kBodyIndex:
        return tinctures.body;
    case kSecondTinctureIndex:
        return tinctures.second;
    case kThirdTinctureIndex:
        return tinctures.third;
    default:
        return std::nullopt;
    }
}

bool OutlineIsGrey(int tincture, int under, const std::array<int, 2>& pair)
{
    if (tincture == kSable || under == kSable || under == kErmines || under == kPean)
        return true;
    // The pair is checked in both orders, so with pair {Or, Sable} or {Sable, Or} a counterchanged
    // charge over Or gets a grey outline.
    return tincture == kCounterchanged
           && ((pair[0] == under && pair[1] == kSable) || (pair[1] == under && pair[0] == kSable));
}

bool NeedsSinglePixels(int tincture)
{
    // The furs are taken as the run of codes from kErmine to kPean inclusive, so they must stay
    // numbered together.
    return tincture == kChargeWhite || tincture == kCounterchanged || (tincture >= kErmine && tincture <= kPean);
}
