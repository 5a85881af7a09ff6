// ChargeGroup: one of the ten group slots the charge parser fills: a named and counted set of
// like charges, an ordinary, roundels or a mark of difference, with how it is arranged. The
// tincture, count, line and second tincture of a group are read by the shapes while they
// paint, so they stay in the drawing state's per-group tables beside the raster fields.
#pragma once

#include <string>
#include <string_view>

// What named the group: the word class of its naming word.
inline constexpr int kKindNone = 0;
inline constexpr int kKindOrdinary = 2;
inline constexpr int kKindBeast = 4;
inline constexpr int kKindRoundel = 10;
inline constexpr int kKindBird = 11;
inline constexpr int kKindPlant = 12;
inline constexpr int kKindPicture = 13;
inline constexpr int kKindObject = 14;

// Arrangement markers held in groupLine beside the line codes.
inline constexpr int kLineInPoint = 96;
inline constexpr int kLineSemee = 97;
inline constexpr int kLineFirstMirrored = 98;
inline constexpr int kLineSecondMirrored = 99;

inline constexpr std::size_t kMaxGroupName = 19;
inline constexpr std::size_t kMaxGroupExtension = 3;

struct ChargeGroup {
    std::string groupName;       // base name of the picture, or the ordinary's word
    std::string groupExtension;  // picture file extension: empty, "hd" or variant codes
    // The name as the charge words left it, before variant words added to it ("crowned", "double
    // nowed", "with four towers"): the picture painted when the variant has none of its own.
    std::string groupPlainName;
    int groupKind = kKindNone;
    bool groupOnPrevious = false;  // painted on every copy of the group before it
    bool groupCharged = false;     // an ordinary that carries the groups after it
    bool groupBetween = false;     // arranged around the ordinary of the group before it
    bool groupInOrdinary = false;  // arranged in an ordinary's direction or area
    int groupInOrdinaryCode = 0;
    bool groupSinister = false;    // "sinister" before the charge word: its pictures face the other way
    bool groupPerPale = false;     // an ordinary divided per pale: its single charges take a half each
    bool groupOverAll = false;     // "over all": laid over the field and what is on it

    bool operator==(const ChargeGroup&) const = default;
};

// Names and extensions have fixed widths; what does not fit is cut, never spilled.
inline void AppendName(ChargeGroup& group, std::string_view text)
{
    group.groupName.append(text.substr(0, kMaxGroupName - std::min(kMaxGroupName, group.groupName.size())));
}

inline void SetName(ChargeGroup& group, std::string_view text)
{
    group.groupName.assign(text.substr(0, kMaxGroupName));
    group.groupPlainName.clear();
}

// A variant code joins the extension only while the extension is shorter than three
// characters, and is cut to the room left.
inline void AppendExtension(ChargeGroup& group, int code)
{
    if (group.groupExtension.size() >= kMaxGroupExtension)
        return;
    const std::string digits = std::to_string(code);
    group.groupExtension.append(digits.substr(0, kMaxGroupExtension - group.groupExtension.size()));
}
