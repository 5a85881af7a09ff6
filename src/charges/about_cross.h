// Many charges between the arms of a cross: eight to twenty, shared out over the four quarters
// (the chief quarters take one more when the count does not divide by four, as Choiseul's
// eighteen billets, five and five above, four and four below) and set in each quarter as a
// small free group: two side by side, three two and one, four two and two, five in saltire.
#pragma once

#include <array>

struct ChargeState;

inline constexpr int kAboutCrossFewest = 8;
inline constexpr int kAboutCrossMost = 20;

// Offsets from a quarter's centre, in units of the quarter's spacing, for 1 to 5 copies.
struct QuarterSpots {
    int spots = 0;
    std::array<std::array<int, 2>, 5> at{};
    float scale = 0;
};

inline constexpr std::array<QuarterSpots, 5> kQuarterSpots = {{
    {1, {{{0, 0}}}, 0.9f},
    {2, {{{-1, 0}, {1, 0}}}, 0.5f},
    {3, {{{-1, -1}, {1, -1}, {0, 1}}}, 0.4f},
    {4, {{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}}, 0.4f},
    {5, {{{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}}}, 0.35f},
}};
static_assert(kQuarterSpots[4].spots == 5 && kAboutCrossMost == 4 * kQuarterSpots.size());

// Paints count copies about a cross; false, painting nothing, for a count outside 8 to 20.
bool ArrangeAboutCross(ChargeState& s, int count);
