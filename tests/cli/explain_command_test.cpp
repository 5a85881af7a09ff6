// `vordale explain`, run from the run folder as a user would.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/read_file.h"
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
        const std::string command = "cd '" + runFolder.string() + "' && ./vordale " + arguments + " > '" +
                                    (folder / "out.txt").string() + "' 2> '" + (folder / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        out = ReadFile(folder / "out.txt");
        err = ReadFile(folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
