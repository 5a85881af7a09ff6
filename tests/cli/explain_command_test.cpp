// `vordale explain`, run from the run folder as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct Explain : ::testing::Test {
    Explain()
    {
        const char* run = std::getenv("VORDALE_RUN_DIR");
        runFolder = run ? run : "run";
    }

    // Runs vordale in the run folder with the arguments (already quoted for the shell).
    int Run(const std::string& arguments)
    {
        const CommandResult result = RunCommand("./vordale " + arguments, runFolder, folder);
        out = result.out;
        err = result.err;
        return result.status;
    }

    fs::path runFolder;
    TempFolder temp;
    fs::path folder = temp.path();
    std::string out;
    std::string err;
};

TEST_F(Explain, PrintsTheNormalisedTextAndEachWord)
{
    ASSERT_EQ(Run("explain 'Per pale, or and sinople'"), 0) << err;
    EXPECT_EQ(out, "normalised: Per pale or and vert\n"
                   "0\tPer\t0\t0\t0\n"
                   "1\tpale\t2\t3\t0\n"
                   "2\tor\t1\t0\t0\n"
                   "3\tand\t0\t0\t0\n"
                   "4\tvert\t1\t5\t0\n");
    EXPECT_EQ(err, "");
}

TEST_F(Explain, PrintsTheGroupsAsCommittedAndTheCopiesPainted)
{
    // The semicolon ends the bend's phrase: the bend keeps gules, the mullets take it as the
    // second tincture, and they lie small in the chief the text charges.
    ASSERT_EQ(Run("explain 'Or, a bend gules; on a chief of the first three mullets of the second'"), 0) << err;
    const std::string expected = "group\t0\tbend\t-\t1\t2\t2\t0\t0\t0\t0\t0\t-1\n"
                                 "group\t1\tchief\t-\t1\t0\t2\t0\t1\t0\t0\t0\t-1\n"
                                 "group\t2\tmullets\t-\t3\t2\t14\t0\t0\t0\t0\t0\t-1\n"
                                 "copy\t2\t78\t38\t0.40\n"
                                 "copy\t2\t207\t38\t0.40\n"
                                 "copy\t2\t336\t38\t0.40\n";
    ASSERT_GE(out.size(), expected.size());
    EXPECT_EQ(out.substr(out.size() - expected.size()), expected);
}

TEST_F(Explain, FailuresGiveOneLineAndNonZeroStatus)
{
    EXPECT_EQ(Run("explain ' , . '"), 1);
    EXPECT_EQ(err, "No blazon entered!\n");
    EXPECT_EQ(Run("explain --data '" + (folder / "empty").string() + "' Gules"), 1);
    EXPECT_NE(err.find("words1.db"), std::string::npos) << err;
    EXPECT_EQ(Run("explain --fancy Gules"), 2);
    EXPECT_EQ(err, "vordale explain: unknown option --fancy\n");
    EXPECT_EQ(out, "");
}

} // namespace
