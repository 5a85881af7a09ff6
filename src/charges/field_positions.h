// Places on the field that charges stand "in" as they stand in an ordinary's area, though no
// ordinary is drawn there: one quarter of the shield ("in the first quarter", "in dexter
// chief"), or the two quarters of a quartered field that share a tincture ("in the second and
// third quarters"). The wording step gives each place its one word, the dictionary gives the
// word its code here.
#pragma once

#include <array>
#include <optional>

#include "charges/placement_terms.h"

inline constexpr int kInDexterChief = 40;
inline constexpr int kInSinisterChief = 41;
inline constexpr int kInDexterBase = 42;
inline constexpr int kInSinisterBase = 43;
inline constexpr int kInFirstAndFourth = 44;
inline constexpr int kInSecondAndThird = 45;

constexpr bool IsFieldPosition(int code) { return code >= kInDexterChief && code <= kInSecondAndThird; }

// The copies of `count` charges in each quarter of the place `code` (one to three a quarter,
// two and one for three); none for other counts. A lower quarter's copies stand a little higher,
// clear of the curve of the base.
constexpr std::optional<Layout> FieldPositionLayout(int code, int count)
{
    struct Quarter {
        bool right;
        bool lower;
    };
    struct Places {
        float scale;
        std::array<Spot, 3> at;  // from the quarter's top left corner
    };
    constexpr Places kOne{0.9f, {{{F(4), F(4)}}}};
    constexpr Places kTwo{0.5f, {{{F(8) + 6, F(4)}, {3 * F(8) - 6, F(4)}}}};
    constexpr Places kThree{0.45f, {{{F(8) + 6, F(6) + 4}, {3 * F(8) - 6, F(6) + 4}, {F(4), F(3) + 8}}}};
    if (!IsFieldPosition(code) || count < 1 || count > 3)
        return std::nullopt;
    const Places& places = count == 1 ? kOne : count == 2 ? kTwo : kThree;
    std::array<Quarter, 2> quarters{};
    int quarterCount = 1;
    switch (code) {
    case kInDexterChief: quarters[0] = {false, false}; break;
    case kInSinisterChief: quarters[0] = {true, false}; break;
    case kInDexterBase: quarters[0] = {false, true}; break;
    case kInSinisterBase: quarters[0] = {true, true}; break;
    case kInFirstAndFourth: quarters = {{{false, false}, {true, true}}}; quarterCount = 2; break;
    default: quarters = {{{true, false}, {false, true}}}; quarterCount = 2; break;
    }
    Layout layout{places.scale, 0, {}};
    for (int q = 0; q < quarterCount; ++q) {
        const Quarter quarter = quarters[std::size_t(q)];
        for (int i = 0; i < count; ++i) {
            const Spot& spot = places.at[std::size_t(i)];
            layout.at[std::size_t(layout.spots++)] = {(quarter.right ? F(2) : P(0)) + spot.x,
                                                      quarter.lower ? F(2) + spot.y - 10 : spot.y};
        }
    }
    return layout;
}

static_assert(FieldPositionLayout(kInSinisterChief, 1)->at[0].x.Of(412) == 206 + 103);
static_assert(FieldPositionLayout(kInSecondAndThird, 3)->spots == 6);
static_assert(FieldPositionLayout(kInSecondAndThird, 3)->at[5].y.Of(468) == 234 + 156 + 8 - 10);
static_assert(!FieldPositionLayout(kInDexterChief, 4));
