// The vocabulary of the catalogues of positions: a coordinate written as the catalogues write
// it, in integer fractions of the shield's width or height with pixel corrections, so that a
// table row reads like the rule it comes from: R(4) - 15 is "H - H/4 - 15" along y.
#pragma once

#include <array>
#include <initializer_list>

// whole x L + times x (L / div) + times2 x (L / div2) + L x percent / 100 + plus, with L the
// shield's width or height; every division truncates.
struct Term {
    int whole = 0;
    int times = 0;
    int div = 1;
    int times2 = 0;
    int div2 = 1;
    int percent = 0;
    int plus = 0;

    constexpr int Of(int length) const
    {
        return whole * length + times * (length / div) + times2 * (length / div2) + length * percent / 100 + plus;
    }
    constexpr Term operator+(int pixels) const
    {
        Term t = *this;
        t.plus += pixels;
        return t;
    }
    constexpr Term operator-(int pixels) const { return *this + -pixels; }
    // Sums of two fractions, as in W/2 + W/6.
    constexpr Term operator+(Term other) const
    {
        Term t = *this;
        t.whole += other.whole;
        t.percent += other.percent;
        t.plus += other.plus;
        if (other.times != 0 && other.div != t.div) {
            t.times2 = other.times;
            t.div2 = other.div;
        } else {
            t.times += other.times;
        }
        return t;
    }
    friend constexpr Term operator*(int n, Term t)
    {
        return {t.whole * n, t.times * n, t.div, t.times2 * n, t.div2, t.percent * n, t.plus * n};
    }
};

// L/div
constexpr Term F(int div) { return {0, 1, div}; }
// L - L/div
constexpr Term R(int div) { return {1, -1, div}; }
// L - n x (L/div)
constexpr Term R(int div, int n) { return {1, -n, div}; }
// a fixed pixel position
constexpr Term P(int pixels) { return {0, 0, 1, 0, 1, 0, pixels}; }
// L - pixels
constexpr Term FromEnd(int pixels) { return {1, 0, 1, 0, 1, 0, -pixels}; }
// L x percent / 100
constexpr Term Percent(int percent) { return {0, 0, 1, 0, 1, percent, 0}; }

static_assert(F(4).Of(412) == 103 && R(4).Of(412) == 309 && (R(3) - 30).Of(468) == 282);
static_assert((3 * F(4)).Of(412) == 309 && Percent(12).Of(412) == 49 && FromEnd(30).Of(412) == 382);
static_assert((F(2) + 2 * F(6)).Of(412) == 206 + 136 && R(5, 2).Of(412) == 412 - 164);

// A copy's centre; a scale other than 0 applies from this copy on.
struct Spot {
    Term x;
    Term y;
    float scale = 0;
};

inline constexpr int kMaxSpots = 12;

// The copies of one row of a catalogue, in painting order, at one scale unless a spot says
// otherwise.
struct Layout {
    float scale = 0;
    int spots = 0;
    std::array<Spot, kMaxSpots> at{};
};

constexpr Layout Spots(float scale, std::initializer_list<Spot> spots)
{
    Layout layout{scale, int(spots.size()), {}};
    int i = 0;
    for (const Spot& spot : spots)
        layout.at[std::size_t(i++)] = spot;
    return layout;
}
