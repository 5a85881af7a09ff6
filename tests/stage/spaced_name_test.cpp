/*
 * Tests SpacedName, which puts a space after each character of a name of up to twelve characters
 * and returns longer names unchanged. Characters are counted rather than bytes, so a name of
 * twelve umlauts in 24 bytes is still spaced.
 */
#include "stage/spaced_name.h"

#include <gtest/gtest.h>

namespace {

TEST(SpacedName, SpacesNamesOfUpToTwelveCharactersAndLeavesLongerOnesAlone)
{
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"", ""},
        {"Gray", "G r a y "},
        {"Abcdefghijkl", "A b c d e f g h i j k l "},
        {"Abcdefghijklm", "Abcdefghijklm"},
        {"Müller", "M ü l l e r "},  // the umlaut is one character and keeps its two bytes
        {"Ääääääääääää", "Ä ä ä ä ä ä ä ä ä ä ä ä "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpacedName(c.name), c.shown) << c.name;
}

}  // namespace
