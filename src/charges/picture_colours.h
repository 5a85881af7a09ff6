// Which tincture each palette index of a charge picture is painted in. The body (index 11)
// takes the group's tincture, index 10 the second and index 14 the third; a picture in its own
// colours (tincture 20) takes them from the hint bytes of its file's header, unless the first
// hint is the letter p. The outline (index 0) is Sable, or grey where Sable would not show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "raster/gif_picture.h"

inline constexpr std::uint8_t kOutlineIndex = 0;
inline constexpr std::uint8_t kSecondTinctureIndex = 10;
inline constexpr std::uint8_t kBodyIndex = 11;
inline constexpr std::uint8_t kThirdTinctureIndex = 14;
// Header bytes of the colour hints, each a tincture code + 1 (0: none), and of the bend.
inline constexpr int kBodyHintByte = 6;
inline constexpr int kSecondHintByte = 7;
inline constexpr int kThirdHintByte = 8;
inline constexpr int kBendHintByte = 9;
inline constexpr std::uint8_t kNoOwnColours = 'p';

// The tinctures of the three coloured indexes for one picture of one group.
struct PictureTinctures {
    int body = 0;
    int second = 0;
    int third = 0;
};

// `tincture` is the group's; `second` and `third` are the group's second and third tinctures,
// -1 when the blazon names none.
PictureTinctures TincturesOfPicture(const std::array<std::uint8_t, kGifHeaderSize>& header, int tincture,
                                    int second, int third);

// The tincture of a coloured index; nothing for the outline and the transparent indexes.
std::optional<int> TinctureOfIndex(std::uint8_t index, const PictureTinctures& tinctures);

// Whether an outline pixel is grey: on a Sable charge, over Sable, Ermines or Pean, or on a
// counterchanged charge over the tincture whose partner in the counterchange pair is Sable.
// `under` is the tincture recorded under the pixel, `pair` the first two named tinctures.
bool OutlineIsGrey(int tincture, int under, const std::array<int, 2>& pair);

// Tinctures that FillSpan must be given one pixel at a time, since their pattern or their
// counterchange follows each pixel: counterchanged, the furs and code 21.
bool NeedsSinglePixels(int tincture);
