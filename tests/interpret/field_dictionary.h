// A small dictionary of the words the field is read from, with the classes and codes the
// delivered dictionary uses for them.
#pragma once

#include "interpret/word_dictionary.h"

// Each word maps to three numbers, which the reader stores as the word's type and code. Class 1
// holds tinctures, furs and patterns, class 2 partitions and ordinaries, class 3 lines, and class
// 5 numbers whose code is the count itself.
inline MemoryWordDictionary FieldDictionary()
{
    // Quarterly and gyronny share one entry, and pall1 is the word NormaliseBlazon writes for a
    // reversed pairle, so both forms of the pall are found.
    return MemoryWordDictionary({
        {"or", {1, 0, 0}},         {"argent", {1, 1, 0}},    {"gules", {1, 2, 0}},
        {"azure", {1, 3, 0}},      {"sable", {1, 4, 0}},     {"vert", {1, 5, 0}},
        {"purpure", {1, 6, 0}},    {"counterchanged", {1, 7, 0}},
        {"ermine", {1, 8, 0}},     {"ermines", {1, 9, 0}},   {"erminois", {1, 10, 0}},
        {"pean", {1, 11, 0}},      {"vair", {1, 12, 0}},     {"chequy", {1, 13, 0}},
        {"vaire", {1, 14, 0}},     {"fess", {2, 0, 0}},      {"bend", {2, 1, 0}},
        {"bendlet", {2, 22, 0}},   {"bendy", {2, 10, 0}},    {"pale", {2, 3, 0}},
        {"chevron", {2, 4, 0}},    {"cross", {2, 5, 0}},     {"saltire", {2, 6, 0}},
        {"quarterly", {2, 7, 0}},  {"gyronny", {2, 7, 0}},   {"barry", {2, 8, 0}},
        {"paly", {2, 9, 0}},       {"pall", {2, 30, 0}},     {"pall1", {2, 31, 0}},
        {"pallet", {2, 21, 0}},    {"orle", {2, 25, 0}},     {"chief", {2, 16, 0}},
        {"indented", {3, 4, 0}},   {"engrailed", {3, 0, 0}}, {"three", {5, 3, 0}},
        {"four", {5, 4, 0}},       {"six", {5, 6, 0}},       {"ten", {5, 10, 0}},
        {"lion", {4, 1, 0}},       {"mullet", {4, 2, 0}},    {"rose", {4, 3, 0}},
        {"rampant", {9, 4, 0}},    {"a", {7, 0, 0}},
        {"lozengy", {1, 24, 0}},   {"fusily", {1, 25, 0}},   {"chevronny", {2, 11, 0}},
        {"bendwise", {0, 0, 0}},
    });
}
