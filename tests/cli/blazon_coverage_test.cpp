/*
 * Tests the coverage tool. ReadCoverageEntries turns tab-separated text into entries holding a
 * line number, a name and a blazon. MeasureCoverage draws each entry with a run folder's
 * dictionary and records the words not understood, whether a placeholder was drawn, and whether
 * the dictionary could be read. The report then gives the count and share of blazons drawn whole
 * and the most frequent unknown words. The last test holds the real corpus files to floors read
 * from coverage_floor.tsv.
 */
#include "cli/blazon_coverage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/read_file.h"
#include "support/run_folder.h"

namespace {

TEST(CoverageEntries, TakesTheBlazonColumnOfTheCorpusAndOfTheArmorial)
{
    // Line numbers start at 1 and count every line, including the skipped comment and blank lines.
    const auto entries = ReadCoverageEntries(
        "# Arms\tBlazon\tSource\n"
        "\n"
        "Abney\tOr, on a chief gules a lion passant argent.\tBurke, General Armory (1884)\n"
        "Agnew\t0\tArgent a chevron gules\r\n"
        "Ross\t2nd and 3rd\tGules\n"  // not an id: the second column is the blazon
        "Blank\t  \tnothing to draw\n"
        "Lonely\n"
        "Last\tSable");
    struct Expected {
        std::size_t line;
        const char* name;
        const char* blazon;
    };
    const Expected expected[] = {
        {3, "Abney", "Or, on a chief gules a lion passant argent."},
        {4, "Agnew", "Argent a chevron gules"},
        {5, "Ross", "2nd and 3rd"},
        {8, "Last", "Sable"},
    };
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].line, expected[i].line);
        EXPECT_EQ(entries[i].name, expected[i].name);
        EXPECT_EQ(entries[i].blazon, expected[i].blazon);
    }
}

TEST(BlazonCoverage, NamesUnknownWordsAndThePlaceholderOverEveryQuarter)
{
    struct Case {
        const char* blazon;
        std::vector<std::string> notUnderstood;
        bool placeholder;
    };
    const Case cases[] = {
        {"Azure a bend or", {}, false},
        {"Azure a lion rampant or", {}, false},
        {"Azure a wibble or", {"wibble"}, true},
        {"Azure a bend wibble or", {"wibble"}, true},  // an unknown word makes the bend a picture charge
        // The placeholder is in the first quarter or half, drawn before the others.
        {"Quarterly 1: Azure a wibble or 2: Gules 3: Or a bend zorp gules 4: Argent a bend sable", {"wibble", "zorp"}, true},
        {"Gules a wibble argent impaling: Azure a bend or", {"wibble"}, true},
    };
    std::vector<CoverageEntry> entries;
    for (const Case& c : cases)
        entries.push_back({entries.size() + 1, "Arms", c.blazon});
    const CoverageReport report = MeasureCoverage(RunFolder(), entries);
    ASSERT_EQ(report.readings.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BlazonReading& r = report.readings[i];
        EXPECT_EQ(r.notUnderstood, cases[i].notUnderstood) << cases[i].blazon;
        EXPECT_EQ(r.placeholder, cases[i].placeholder) << cases[i].blazon;
        EXPECT_FALSE(r.dictionaryFailed);
        // Whole means no unknown word and no placeholder, so only the first two cases qualify.
        EXPECT_EQ(r.Whole(), cases[i].notUnderstood.empty() && !cases[i].placeholder) << cases[i].blazon;
    }
    EXPECT_EQ(report.WholeCount(), 2u);
    // The share is a percentage: 2 whole out of 6 gives about 33.3.
    EXPECT_DOUBLE_EQ(report.WholeShare(), 100.0 * 2 / 6);
}

TEST(BlazonCoverage, CountsEachUnknownWordOnceABlazonWhateverItsCase)
{
    const std::vector<CoverageEntry> entries = {
        {1, "A", "Azure a Wibble or"},
        {2, "B", "Or a wibble and a zorp gules between three WIBBLE sable"},
        {3, "C", "Gules a zorp argent"},
        {4, "D", "Argent a quux sable"},
    };
    const CoverageReport report = MeasureCoverage(RunFolder(), entries);
    using Words = std::vector<std::pair<std::string, std::size_t>>;
    // Unknown words are lower-cased and counted once per blazon. B names wibble twice but adds
    // only 1, so wibble and zorp reach 2 and quux stays at 1; at equal counts wibble is expected
    // before zorp.
    EXPECT_EQ(report.FrequentUnknownWords(10), (Words{{"wibble", 2}, {"zorp", 2}, {"quux", 1}}));
    // The argument caps the length of the list.
    EXPECT_EQ(report.FrequentUnknownWords(1), (Words{{"wibble", 2}}));
}

TEST(BlazonCoverage, AContextThatCannotReadItsDictionaryDrawsNothingWhole)
{
    const std::vector<CoverageEntry> entries = {{1, "A", "Azure a bend or"}};
    // A folder that does not exist cannot supply the dictionary, so even a plain blazon is not
    // counted whole.
    const CoverageReport report = MeasureCoverage(std::filesystem::temp_directory_path() / "no-such-run-folder", entries);
    ASSERT_EQ(report.readings.size(), 1u);
    EXPECT_TRUE(report.readings[0].dictionaryFailed);
    EXPECT_EQ(report.WholeCount(), 0u);
}

// Real wording that draws today keeps drawing: a share below its floor names the blazons that
// no longer draw whole.
TEST(BlazonCoverage, RealBlazonsDrawWholeAtLeastAsOftenAsTheFloorSays)
{
    const std::filesystem::path data = VORDALE_SOURCE_DIR "/data";
    std::istringstream floors(ReadFile(data / "corpus/coverage_floor.tsv"));
    int files = 0;
    for (std::string line; std::getline(floors, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        // Each floor line gives a file name relative to data, a tab, then the lowest allowed
        // percentage of blazons drawn whole.
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string file = line.substr(0, tab);
        const double floor = std::stod(line.substr(tab + 1));
        const auto entries = ReadCoverageEntries(ReadFile(data / file));
        ASSERT_FALSE(entries.empty()) << file;
        const CoverageReport report = MeasureCoverage(RunFolder(), entries);
        // Every blazon that is not whole is listed with its line number, so a drop can be traced
        // straight from the failure.
        if (report.WholeShare() < floor) {
            std::string notWhole;
            for (const BlazonReading& r : report.readings)
                if (!r.Whole())
                    notWhole += "\n  " + std::to_string(r.entry.line) + " " + r.entry.blazon;
            ADD_FAILURE() << file << ": " << report.WholeShare() << "% drawn whole, below the floor of " << floor
                          << "%; not whole:" << notWhole;
        }
        ++files;
    }
    // Fails if no floor lines were read, so an empty floor file cannot let the test pass.
    EXPECT_GT(files, 0) << "no floor read";
}

}  // namespace
