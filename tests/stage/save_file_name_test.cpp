/*
 * Tests FreeSaveFileName, which joins the first six characters of a surname, a two-digit number
 * and an extension. It asks the callback whether each name is taken and returns the first free
 * one, or nothing once all 100 are taken. The six characters are cut before separators and other
 * refused characters are dropped.
 */
#include "stage/save_file_name.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SaveFileName, TakesTheFirstFreeNameOfTheFirstSixCharacters)
{
    struct Case {
        const char* surname;
        std::set<std::string> taken;
        const char* name;
    };
    // Counting is in characters, not bytes, so "Müller" keeps its two-byte ü. "a/b\c:d" is cut to
    // "a/b\c:" and loses three characters, leaving "abc".
    const Case cases[] = {
        {"Llewelyn", {}, "Llewel00.bmp"},
        {"Llewelyn", {"Llewel00.bmp", "Llewel01.bmp"}, "Llewel02.bmp"},
        {"Llewelyn", {"Llewel00.bmp", "Llewel01.bmp", "Llewel02.bmp", "Llewel03.bmp", "Llewel04.bmp",
                      "Llewel05.bmp", "Llewel06.bmp", "Llewel07.bmp", "Llewel08.bmp", "Llewel09.bmp"},
         "Llewel10.bmp"},
        {"Ng", {}, "Ng00.bmp"},
        {"", {}, "00.bmp"},
        {"Müller-Lüdenscheidt", {}, "Müller00.bmp"},
        // Nothing in a surname leads out of the folder or makes a name other systems refuse.
        {"../../etc", {}, "....00.bmp"},
        {"a/b\\c:d", {}, "abc00.bmp"},
        {"O'Hara", {}, "O'Hara00.bmp"},
        {"\t\"*?<>|", {}, "00.bmp"},
    };
    for (const Case& c : cases) {
        // The callback only consults this case's taken set, so the first name not in the set comes
        // back.
        const auto name = FreeSaveFileName(c.surname, ".bmp", [&c](const std::string& n) { return c.taken.contains(n); });
        ASSERT_TRUE(name) << c.surname;
        EXPECT_EQ(*name, c.name) << c.surname;
    }
}

TEST(SaveFileName, NoNameWhenAllHundredAreTaken)
{
    std::vector<std::string> asked;
    const auto name = FreeSaveFileName("Gray", ".png", [&asked](const std::string& n) {
        asked.push_back(n);
        return true;
    });
    EXPECT_FALSE(name);
    // All 100 names are asked for in order, from 00 to 99, before giving up.
    ASSERT_EQ(asked.size(), 100u);
    EXPECT_EQ(asked.front(), "Gray00.png");
    EXPECT_EQ(asked.back(), "Gray99.png");
}

}  // namespace
