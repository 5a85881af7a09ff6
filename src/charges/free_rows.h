// The rows in which a free group of five to sixteen charges is painted when the blazon gives
// none: the arrangement heralds take for granted (five in saltire, six three, two and one, ...),
// painted as a row list the blazon writes out ("3 2 and 1") would be.
#pragma once

#include <array>
#include <span>

struct FreeRows {
    int count = 0;
    int rowCount = 0;
    std::array<int, 5> rows{};
};

inline constexpr FreeRows kFreeRows[] = {
    {5, 3, {2, 1, 2}},     // in saltire
    {6, 3, {3, 2, 1}},
    {7, 3, {3, 3, 1}},
    {8, 3, {3, 3, 2}},
    {9, 3, {3, 3, 3}},
    {10, 4, {4, 3, 2, 1}},
    {11, 3, {4, 4, 3}},
    {12, 3, {4, 4, 4}},
    // More narrow to the base as the shield does.
    {13, 4, {4, 4, 3, 2}},
    {14, 5, {4, 4, 3, 2, 1}},
    {15, 5, {5, 4, 3, 2, 1}},
    {16, 5, {4, 4, 4, 3, 1}},
};

// Every entry's rows add up to its count, and no row is longer than five.
constexpr bool FreeRowsAddUp()
{
    for (const FreeRows& entry : kFreeRows) {
        int sum = 0;
        for (int r = 0; r < entry.rowCount; ++r) {
            if (entry.rows[std::size_t(r)] < 1 || entry.rows[std::size_t(r)] > 5)
                return false;
            sum += entry.rows[std::size_t(r)];
        }
        if (sum != entry.count)
            return false;
    }
    return true;
}
static_assert(FreeRowsAddUp());

// The rows for a count; empty for a count the table does not hold.
constexpr std::span<const int> FreeRowsFor(int count)
{
    for (const FreeRows& entry : kFreeRows)
        if (entry.count == count)
            return {entry.rows.data(), std::size_t(entry.rowCount)};
    return {};
}
static_assert(FreeRowsFor(6).size() == 3 && FreeRowsFor(6)[0] == 3 && FreeRowsFor(4).empty());
