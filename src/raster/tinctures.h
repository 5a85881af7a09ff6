// Tincture codes and the colours they paint with. A tincture code names a plain tincture, a fur
// or a patterned field; a colour index selects one of the 24 colours of tinctureColors.
#pragma once

#include <array>
#include <string_view>

#include "raster/bitmap.h"

inline constexpr int kOr = 0;
inline constexpr int kArgent = 1;
inline constexpr int kGules = 2;
inline constexpr int kAzure = 3;
inline constexpr int kSable = 4;
inline constexpr int kVert = 5;
inline constexpr int kPurpure = 6;
inline constexpr int kCounterchanged = 7;
inline constexpr int kErmine = 8;
inline constexpr int kErmines = 9;
inline constexpr int kErminois = 10;
inline constexpr int kPean = 11;
inline constexpr int kVair = 12;
inline constexpr int kChequy = 13;
inline constexpr int kVaire = 14;
inline constexpr int kGuttee = 15;
inline constexpr int kBillettee = 16;
inline constexpr int kBezantee = 17;
inline constexpr int kCrusilly = 18;
inline constexpr int kChargeBrown = 20;  // unnamed, given to charges in their own colours
inline constexpr int kChargeWhite = 21;  // unnamed, given to charges
// Cut into pieces of the two field tinctures by place (see cut_patterns.h): along the ordinary
// being painted, or over the whole shield.
inline constexpr int kCompony = 22;
inline constexpr int kCounterCompony = 23;
inline constexpr int kLozengy = 24;
inline constexpr int kFusily = 25;
inline constexpr int kLozengyBendwise = 26;
inline constexpr int kFretty = 27;  // an ordinary fretty: "a cross gules fretty or"
inline constexpr int kPerPaleCharge = 28;  // a charge divided down its middle: "per pale or and argent"
inline constexpr int kWreathed = 29;       // an ordinary twisted of two tinctures: "a fess wreathed"

constexpr bool IsCutPatternCode(int code) { return code >= kCompony && code <= kWreathed; }
// Codes that take the two tinctures named after them: "chequy or and azure", "compony argent
// and gules".
constexpr bool TakesTwoTinctures(int code) { return code == kChequy || code == kVaire || IsCutPatternCode(code); }

// The tincture name table: the names of codes 0 to 18 in code order.
inline constexpr std::array<std::string_view, 19> kTinctureNames = {
    "Or",     "Argent",   "Gules", "Azure",    "Sable",     "Vert",     "Purpure",
    "Counterchanged",     "Ermine", "Ermines", "Erminois",  "Pean",     "Vair",
    "Chequy", "Vaire",    "Guttee", "Billettee", "Bezantee", "Crusilly",
};

inline constexpr int kColourIndexGrey = 7;
inline constexpr int kColourIndexBrown = 8;
inline constexpr int kColourIndexWhite = 9;

inline constexpr std::array<Rgb32, 24> tinctureColors = {
    MakeRgb(255, 255, 0),   // 0 Or
    MakeRgb(192, 192, 192), // 1 Argent is painted silver grey
    MakeRgb(255, 0, 0),     // 2 Gules
    MakeRgb(0, 0, 255),     // 3 Azure
    MakeRgb(0, 0, 0),       // 4 Sable
    MakeRgb(0, 255, 0),     // 5 Vert
    MakeRgb(128, 0, 128),   // 6 Purpure
    MakeRgb(128, 128, 128), // 7 grey
    MakeRgb(102, 51, 0),    // 8 brown (code 20)
    MakeRgb(255, 255, 255), // 9 white (ermine ground, code 21)
    MakeRgb(0, 255, 0),     MakeRgb(0, 255, 255),   MakeRgb(153, 153, 0), MakeRgb(76, 76, 76),
    MakeRgb(153, 0, 51),    MakeRgb(0, 51, 153),    MakeRgb(0, 0, 0),     MakeRgb(0, 128, 0),
    MakeRgb(128, 0, 0),     MakeRgb(128, 128, 128), MakeRgb(128, 0, 0),   MakeRgb(0, 0, 0),
    MakeRgb(0, 255, 0),     MakeRgb(0, 255, 255),
};
static_assert(tinctureColors.size() == 24);

constexpr bool IsColourIndex(int index) { return index >= 0 && index < int(tinctureColors.size()); }

// Codes painted as one plain colour by FillSpan: the seven tinctures and code 20.
constexpr bool IsPlainFillCode(int code) { return (code >= kOr && code <= kPurpure) || code == kChargeBrown; }
// Codes FillSpan paints by tiling a pattern over the shield (PaintPatternSpan): the colour of a
// pixel follows from its place alone.
constexpr bool IsTiledPatternCode(int code)
{
    return !IsPlainFillCode(code) && code != kCounterchanged && code != kChequy && code != kChargeWhite &&
           !IsCutPatternCode(code);
}
