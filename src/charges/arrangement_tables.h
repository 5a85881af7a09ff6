// The catalogues of positions: where the copies of a group go for each count, free on the
// field, between (around) an ordinary, on or in an ordinary, and in orle. Each entry is the
// rule's own expression (see placement_terms.h); the choices that depend on the rest of the
// drawing (the ordinary drawn last, the group's place) are made in the arrange_*.cpp files.
#pragma once

#include <optional>

#include "charges/placement_terms.h"

// A catalogue row: the copies of `count` charges arranged about the ordinary `code`.
struct CatalogueRow {
    int code = 0;
    int count = 0;
    Layout layout;
};

// --- Free charges, by count (ArrangeByCount) ---------------------------------------------
inline constexpr Layout kFreeTwo = Spots(0.8f, {{F(4), F(2)}, {R(4), F(2)}});
inline constexpr Layout kFreeThreeAfterBend =  // after a bend or bendlets
    Spots(0.6f, {{R(2), F(6) + 10}, {R(6) - 10, F(2)}, {F(4) + 10, R(4) - 10}});
inline constexpr Layout kFreeThreeAfterPall = Spots(0.8f, {{F(2), F(4) + 5}, {R(4), R(3)}, {F(4), R(3)}});
inline constexpr Layout kFreeThreeAfterPale = Spots(0.8f, {{F(5), F(4)}, {R(5), F(4)}, {F(2), R(4)}});
// After a chevron: the third copy is lower and smaller for a later group.
inline constexpr Layout kFreeThreeAfterChevronFirst = Spots(1.0f, {{F(4) - 3, F(4)}, {R(4) + 3, F(4)}, {F(2), R(4)}});
inline constexpr Layout kFreeThreeAfterChevronLater =
    Spots(1.0f, {{F(4) - 3, F(4)}, {R(4) + 3, F(4)}, {F(2), R(4) + 15, 0.9f}});
inline constexpr Layout kFreeThreeFirst = Spots(1.0f, {{F(4), F(4)}, {R(4), F(4)}, {F(2), R(4) - 15}});
inline constexpr Layout kFreeThreeLater = Spots(0.7f, {{F(4), F(5)}, {R(4), F(5)}, {F(2), R(4) + 15}});
inline constexpr Layout kFreeFour = Spots(1.0f, {{F(4), F(4)}, {R(4), F(4)}, {F(4), R(4)}, {R(4), R(4)}});
inline constexpr Layout kFreeSix =
    Spots(0.8f, {{F(4), F(4)}, {F(2), F(4)}, {R(4), F(4)}, {F(4), R(4)}, {F(2), R(4)}, {R(4), R(4)}});
// (H/4)/2 is H/8.
inline constexpr Layout kFreeEight = Spots(0.6f, {{F(5), F(8)}, {2 * F(5), F(8)}, {R(5, 2), F(8)}, {R(5), F(8)},
                                                 {F(5), R(5)}, {2 * F(5), R(5)}, {R(5, 2), R(5)}, {R(5), R(5)}});
inline constexpr Layout kFreeTen =
    Spots(0.3f, {{F(6), F(4)}, {2 * F(6), F(4)}, {F(2), F(4)}, {F(2) + F(6), F(4)}, {F(2) + 2 * F(6), F(4)},
                 {F(6), R(4)}, {2 * F(6), R(4)}, {F(2), R(4)}, {F(2) + F(6), R(4)}, {F(2) + 2 * F(6), R(4)}});

// --- One or two free charges, by count (ArrangeGroup) ------------------------------------
inline constexpr Layout kSingle = Spots(2.4f, {{F(2), F(2)}});
inline constexpr Layout kPair = Spots(1.2f, {{F(4), F(2)}, {R(4), F(2)}});
inline constexpr Layout kPairAfterBend = Spots(1.2f, {{R(3), F(3)}, {F(3), R(3)}});
inline constexpr Layout kPairAfterFess = Spots(1.0f, {{F(2), F(3)}, {F(2), R(3)}});
inline constexpr Layout kFour = Spots(1.1f, {{F(4), F(4)}, {R(4), F(4)}, {F(4), R(4)}, {R(4), R(4)}});

// --- A charge that others stand on ("on a mount vert a hen"), in base, and one standing on it
inline constexpr Layout kSupportInBase = Spots(1.4f, {{F(2), FromEnd(90)}});
inline constexpr Layout kOnSupport = Spots(1.5f, {{F(2), F(2) - 10}});

// --- Charges between an ordinary (ArrangeBetween) -----------------------------------------
// Rows that fall back on the free arrangement, the bars of a fess and the rows of six and
// eight about a fess are chosen in code.
inline constexpr CatalogueRow kBetween[] = {
    {0, 2, Spots(1.0f, {{F(2), F(5)}, {F(2), R(5) - 8}})},
    {0, 3, Spots(1.0f, {{F(4), F(5)}, {R(4), F(5)}, {F(2), R(5) - 8}})},
    {0, 4, Spots(1.0f, {{F(4), F(5)}, {R(4), F(5)}, {F(4), R(5) - 8}, {R(4), R(5) - 8}})},
    {1, 2, Spots(1.0f, {{R(4), F(4)}, {F(4), R(4)}})},
    {1, 3, Spots(0.9f, {{R(2), F(6)}, {R(6), F(2)}, {F(4), R(4)}})},
    {1, 6, Spots(0.6f, {{R(2), F(6)}, {R(6), F(6)}, {R(6), F(2)}, {F(6), F(2)}, {F(6), R(6)}, {F(2), R(6)}})},
    {22, 2, Spots(1.0f, {{R(4), F(4)}, {F(4), R(4)}})},
    {22, 3, Spots(0.9f, {{R(2), F(6)}, {R(6), F(2)}, {F(4), R(4)}})},
    {22, 6, Spots(0.6f, {{R(2), F(6)}, {R(6), F(6)}, {R(6), F(2)}, {F(6), F(2)}, {F(6), R(6)}, {F(2), R(6)}})},
    {2, 2, Spots(1.0f, {{F(4), F(4)}, {R(4), R(4)}})},
    // s = W - W/6, so W - s is W/6.
    {2, 6, Spots(0.6f, {{F(2), F(6)}, {R(6), F(6)}, {R(6), F(2)}, {F(6), F(2)}, {F(6), R(6)}, {R(2), R(6)}})},
    {14, 2, Spots(1.0f, {{F(4), F(4)}, {R(4), R(4)}})},
    {14, 6, Spots(0.6f, {{F(2), F(6)}, {R(6), F(6)}, {R(6), F(2)}, {F(6), F(2)}, {F(6), R(6)}, {R(2), R(6)}})},
    {3, 2, Spots(1.0f, {{F(5), F(2)}, {R(5), F(2)}})},
    {3, 4, Spots(0.85f, {{F(5), F(4)}, {R(5), F(4)}, {F(5), R(4) - 15}, {R(5), R(4) - 15}})},
    {4, 2, Spots(0.8f, {{F(2), F(4)}, {F(2), R(5)}})},
    // Six about a chevron, three above and three below; ten six above (four and two) and four
    // below (three and one), as Berkeley's crosses stand.
    {4, 6, Spots(0.5f, {{F(6) + 5, F(5)}, {F(2), F(8) + 10}, {R(6) - 5, F(5)}, {F(2) - 58, P(388)}, {F(2) + 58, P(388)},
                        {F(2), P(442)}})},
    {4, 10, Spots(0.4f, {{F(8), F(8)}, {3 * F(8), F(8)}, {5 * F(8), F(8)}, {7 * F(8), F(8)}, {F(8), F(4) + 12},
                         {7 * F(8), F(4) + 12}, {F(2) - 54, P(386), 0.34f}, {F(2), P(386)}, {F(2) + 54, P(386)}, {F(2), P(438)}})},
    {5, 4, Spots(0.9f, {{F(5), F(5)}, {R(5), F(5)}, {F(5), R(5) - 5}, {R(5), R(5) - 5}})},
    {6, 12, Spots(0.4f, {{F(2), F(4)}, {F(2), 3 * F(4)}, {F(4), F(2)}, {3 * F(4), F(2)},
                         {F(3) + 10, P(30)}, {R(3) - 10, P(30)}, {F(3) + 10, FromEnd(30)}, {R(3) - 10, FromEnd(30)},
                         {P(30), F(3) + 10}, {P(30), R(3) - 10}, {FromEnd(30), F(3) + 10}, {FromEnd(30), R(3) - 30}})},
    {6, 4, Spots(0.8f, {{F(2), F(6)}, {F(6), F(2)}, {R(6), F(2)}, {F(2), R(6)}})},
};
// Three or more copies (other than four and twelve) about a saltire.
inline constexpr Layout kBetweenSaltireMany = Spots(0.8f, {{F(2), F(6)}, {F(6), F(2)}, {R(6), F(2)}});

// --- Charges on or in an ordinary (ArrangeOnOrdinary) --------------------------------------
// Rows whose scale depends on the group (in the ordinary or not) are chosen in code; the
// chief (16) and the low position (17) have rules of their own.
inline constexpr CatalogueRow kOnOrdinary[] = {
    {1, 2, Spots(0.65f, {{F(3), F(3)}, {R(3), R(3)}})},
    {1, 3, Spots(0.65f, {{F(4) + 2, F(4) - 1}, {F(2) - 2, F(2) + 1}, {R(4) - 2, R(4) + 2}})},
    {2, 1, Spots(0.75f, {{F(2), F(2)}})},
    {2, 2, Spots(0.75f, {{2 * F(3), F(3)}, {F(3), 2 * F(3)}})},
    {2, 3, Spots(0.75f, {{R(4), F(4)}, {F(2), F(2)}, {F(4), R(4)}})},
    {3, 1, Spots(1.0f, {{F(2), F(2)}})},
    {3, 2, Spots(1.0f, {{F(2), F(4) + 10}, {F(2), R(4) - 10}})},
    {4, 1, Spots(0.66f, {{F(2), F(2) - 15}})},
    {4, 2, Spots(0.66f, {{F(4), R(3) - 10}, {R(4), R(3) - 10}})},
    // W - (W/4 - 12) is W - W/4 + 12.
    {4, 3, Spots(0.66f, {{F(2), F(2) - 12}, {F(4) - 12, R(3) - 18}, {R(4) + 12, R(3) - 18}})},
    {4, 4, Spots(0.66f, {{F(3), 3 * F(5) - 15}, {R(3), 3 * F(5) - 15}, {F(6) - 10, R(3)}, {R(6) + 10, R(3)}})},
    {4, 5, Spots(0.55f, {{F(2), F(2) - 10}, {F(3), 3 * F(5) - 15}, {R(3), 3 * F(5) - 15}, {F(6) - 10, R(3)},
                         {R(6) + 10, R(3)}})},
    {5, 1, Spots(0.7f, {{F(2), F(2)}})},
    {5, 3, Spots(0.7f, {{F(2), F(5)}, {F(5), F(2)}, {R(5), F(2)}})},
    {5, 4, Spots(0.7f, {{F(2), F(5)}, {F(5), F(2)}, {R(5), F(2)}, {F(2), R(5)}})},
    {5, 5, Spots(0.7f, {{F(2), F(2)}, {F(2), F(5)}, {F(5), F(2)}, {R(5), F(2)}, {F(2), R(5)}})},
    {6, 1, Spots(0.9f, {{F(2), F(2)}})},
    {6, 9, Spots(0.5f, {{F(2), F(2)}, {F(6), F(6)}, {R(6), F(6)}, {2 * F(6), 2 * F(6)}, {R(6, 2), 2 * F(6)},
                        {2 * F(6), R(6, 2)}, {R(6, 2), R(6, 2)}, {F(6), R(6)}, {R(6), R(6)}})},
    {19, 8, Spots(0.2f, {{P(15), P(15)}, {FromEnd(15), P(15)}, {FromEnd(42), FromEnd(44)}, {P(42), FromEnd(44)},
                         {P(15), F(2)}, {F(2), P(15)}, {FromEnd(15), F(2)}, {F(2), FromEnd(7)}})},
    {20, 1, Spots(0.55f, {{Percent(12), Percent(10)}})},
    {24, 1, Spots(0.9f, {{F(2), F(2)}})},
    {24, 2, Spots(1.0f, {{F(2), F(4)}, {F(2), 3 * F(5) + 5, 0.6f}})},
    {24, 3, Spots(1.0f, {{F(2), F(5)}, {F(2), F(2) + 8, 0.7f}, {F(2), R(4), 0.5f}})},
};
// Four about a saltire, and five with one more in the centre; their scale depends on the group.
inline constexpr Layout kOnSaltireFour = Spots(0, {{F(4), F(4)}, {R(4), F(4)}, {F(4), R(4)}, {R(4), R(4)}});
inline constexpr Layout kOnSaltireFive =
    Spots(0.9f, {{F(2), F(2)}, {F(4), F(4), -1}, {R(4), F(4)}, {F(4), R(4)}, {R(4), R(4)}});

// --- Charges in orle ---------------------------------------------------------------------
// m is the margin: 10 for the first group, 0 for a later one. Four corners always; the
// sides for 8; eight more for 12.
constexpr Layout InOrleCorners(int m)
{
    return Spots(0, {{P(30 + m), P(25 + m)}, {FromEnd(30 + m), P(25 + m)}, {P(50), FromEnd(50 + m)},
                     {FromEnd(50 + m), FromEnd(50 + m)}});
}
constexpr Layout InOrleSides(int m)
{
    return Spots(0, {{F(2), P(25 + m)}, {P(30 + m), F(2)}, {FromEnd(30 + m), F(2)}, {F(2), FromEnd(25 + m)}});
}
constexpr Layout InOrleTwelve(int m)
{
    return Spots(0, {{F(3), P(25 + m)}, {R(3) - m, P(25 + m)}, {P(30 + m), F(3)}, {P(30 + m), R(3) - m},
                     {FromEnd(30 + m), F(3)}, {FromEnd(30 + m), R(3) - m}, {F(3), FromEnd(25 + m)},
                     {R(3) - m, FromEnd(25 + m)}});
}

// The row of a catalogue for an ordinary and a count, if there is one.
template <std::size_t N>
constexpr std::optional<Layout> FindLayout(const CatalogueRow (&rows)[N], int code, int count)
{
    for (const CatalogueRow& row : rows)
        if (row.code == code && row.count == count)
            return row.layout;
    return std::nullopt;
}

static_assert(FindLayout(kBetween, 6, 12)->at[11].y.Of(468) == 468 - 156 - 30);
static_assert(FindLayout(kBetween, 6, 12)->at[9].y.Of(468) == 468 - 156 - 10);
