// Runs the built executable from a scratch folder, as a user would, against the run folder's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "support/read_file.h"
#include "support/run_command.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

// runFolder is made absolute at construction, because every command runs inside the scratch
// folder, where a relative path would point elsewhere.
struct BatchCli : ::testing::Test {
    BatchCli() : runFolder(fs::absolute(RunFolder())) {}

    // Runs vordale with the arguments (already quoted for the shell); returns the exit status.
    int Run(const std::string& arguments)
    {
        // The executable path is shell-quoted so that a run folder whose path has spaces still
        // runs. The captured output and status stay on the fixture for the checks that follow each
        // Run.
        const CommandResult result = RunCommand(ShellQuoted((runFolder / "vordale").string()) + " " + arguments, folder, folder);
        stdoutText = result.out;
        stderrText = result.err;
        return result.status;
    }

    // Written in binary so that a "\r\n" in the text reaches the file unchanged, which lets the
    // reader's handling of CRLF be tested.
    void WriteInput(const std::string& text) { std::ofstream(folder / "in.tsv", std::ios::binary) << text; }

    fs::path runFolder;
    // temp must be declared before folder: members initialise in declaration order, and folder
    // takes its path from temp.
    TempFolder temp;
    fs::path folder = temp.path();
    std::string stdoutText;
    std::string stderrText;
};

TEST_F(BatchCli, DrawsEveryLineAsRenderDoes)
{
    struct Line {
        std::size_t number;
        std::string surname;
        std::string blazon;
    };
    const Line lines[] = {
        {2, "Abercromby", "Argent a chevron gules between three boars' heads erased azure"},
        {3, "Smith", "Per pale indented or and azure"},
        {5, "", "Quarterly 1&4: Gules 2&3: Or a fess sable"},
        {7, "Jones", "Azure impaling: Barry of six argent and gules"},
        {8, "Brown", "Per bend  sinister   wavy vert and ermine"},
        {9, "Grey", "Sable"},
        {11, "Odd", "Per pale"},  // drawn with a message
    };
    WriteInput("# a test armorial\n"
               "Abercromby\t0\tArgent a chevron gules between three boars' heads erased azure\n"
               "Smith\tPer pale indented or and azure\r\n"
               "\n"
               "\tQuarterly 1&4: Gules 2&3: Or a fess sable\n"
               "No tab here\n"
               "Jones\tAzure impaling: Barry of six argent and gules\n"
               "Brown\tPer bend  sinister   wavy vert and ermine\n"
               "Grey\tSable\n"
               "Empty\t \n"
               "Odd\tPer pale\n");
    // Status 1 because two lines failed, while the other seven were still written.
    ASSERT_EQ(Run("batch --jobs 2 --data " + ShellQuoted(runFolder.string()) + " in.tsv pictures"), 1) << stderrText;
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 7 shields in \d+\.\d\d seconds \(2 failed\)\n)")))
        << stdoutText;
    EXPECT_NE(stderrText.find("line 6: not rendered: no tab between surname and blazon\n"), std::string::npos)
        << stderrText;
    EXPECT_NE(stderrText.find("line 10: not rendered: no blazon\n"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("line 11: Expecting 'and'.\n"), std::string::npos) << stderrText;
    EXPECT_EQ(stderrText.find("not understood"), std::string::npos) << stderrText;

    // Exactly seven regular files, one per drawn line, with nothing written for the rejected
    // lines.
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder / "pictures"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, std::size(lines));
    for (const Line& line : lines) {
        char name[16];
        std::snprintf(name, sizeof name, "%05zu.bmp", line.number);
        const std::string batch = ReadFile(folder / "pictures" / name);
        ASSERT_FALSE(batch.empty()) << name;
        // "--" keeps any blazon from being read as options, and an empty surname goes through as a
        // quoted empty argument. The single render must produce a byte-identical picture.
        ASSERT_EQ(Run("render --data " + ShellQuoted(runFolder.string()) + " --surname " + ShellQuoted(line.surname) +
                      " -o single.bmp -- " + ShellQuoted(line.blazon)),
                  0)
            << stderrText;
        EXPECT_TRUE(batch == ReadFile(folder / "single.bmp")) << name << " differs from render: " << line.blazon;
    }
}

TEST_F(BatchCli, ReportsWordsNotUnderstoodAndCutSurnamesWithTheirLine)
{
    // The second surname is 37 characters. Unknown words and a cut surname are only reported, so
    // all three lines draw and the status is 0.
    WriteInput("Smith\tOr a wibble\n"
               "Royal Borough of Kingston upon Thames\tAzure, three salmon naiant in pale proper\n"
               "Jones\tGu. a bend arg. impaling Az. a zorp or\n");
    ASSERT_EQ(Run("batch --jobs 1 --data " + ShellQuoted(runFolder.string()) + " in.tsv pictures"), 0) << stderrText;
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 3 shields in \d+\.\d\d seconds \(0 failed\)\n)")))
        << stdoutText;
    EXPECT_NE(stderrText.find("line 1: not understood: wibble\n"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("line 2: surname cut to 35 characters\n"), std::string::npos) << stderrText;
    EXPECT_NE(stderrText.find("line 3: not understood: zorp\n"), std::string::npos) << stderrText;
}

TEST_F(BatchCli, AnUnwritablePictureFailsThatLineAlone)
{
    WriteInput("A\tOr\nB\tGules\nC\tAzure\n");
    fs::create_directories(folder / "pictures" / "00002.bmp");  // a folder where the picture should go
    EXPECT_EQ(Run("batch --data " + ShellQuoted(runFolder.string()) + " in.tsv pictures"), 1);
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 2 shields in \d+\.\d\d seconds \(1 failed\)\n)")))
        << stdoutText;
    EXPECT_NE(stderrText.find("line 2: not rendered: cannot write pictures/00002.bmp\n"), std::string::npos)
        << stderrText;
    EXPECT_TRUE(fs::is_regular_file(folder / "pictures" / "00001.bmp"));
    EXPECT_TRUE(fs::is_regular_file(folder / "pictures" / "00003.bmp"));
}

TEST_F(BatchCli, AMissingDictionaryFailsEachLineWithOneReport)
{
    WriteInput("A\tOr\nB\tGules\n");
    // The data folder is the scratch folder, which has no dictionary. Each line then fails with
    // its own report.
    EXPECT_EQ(Run("batch --jobs 1 --data " + ShellQuoted(folder.string()) + " in.tsv pictures"), 1);
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 0 shields in \d+\.\d\d seconds \(2 failed\)\n)")))
        << stdoutText;
    // regex_match covers the whole of stderr, so these two reports must be the only output there.
    EXPECT_TRUE(std::regex_match(stderrText, std::regex(R"(line 1: not rendered: Cannot open .*words1\.db.*\n)"
                                                        R"(line 2: not rendered: Cannot open .*words1\.db.*\n)")))
        << stderrText;
}

TEST_F(BatchCli, NothingToDoIsSuccess)
{
    WriteInput("# only a comment\n\n");
    // No --data is needed when no line is drawn. The output folder is still created.
    EXPECT_EQ(Run("batch --jobs 4 in.tsv pictures"), 0) << stderrText;
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 0 shields in \d+\.\d\d seconds \(0 failed\)\n)")))
        << stdoutText;
    EXPECT_TRUE(fs::is_directory(folder / "pictures"));
}

TEST_F(BatchCli, WrongArgumentsOrFilesStopBeforeDrawing)
{
    std::ofstream(folder / "plain_file") << "x";
    WriteInput("A\tOr\n");
    struct Case {
        std::string arguments;
        std::string message;
    };
    // Every argument or file error exits with status 2 and its message on stderr. It writes
    // nothing to stdout, and no output folder is made. A regular file cannot serve as the output
    // folder or as a parent of it.
    const Case cases[] = {
        {"batch in.tsv", "vordale batch: needs an input file and an output folder: vordale batch [--jobs N] "
                         "[--data DIR] INPUT.tsv OUTDIR\n"},
        {"batch --jobs none in.tsv out", "vordale batch: --jobs needs a number of workers from 1 to 256: none\n"},
        {"batch missing.tsv out", "vordale batch: cannot read missing.tsv: there is no such file\n"},
        {"batch . out", "vordale batch: cannot read .: it is a folder, not a file\n"},
        {"batch /dev/zero out", "vordale batch: cannot read /dev/zero: it is not a regular file\n"},
        {"batch in.tsv plain_file", "vordale batch: cannot make the folder plain_file\n"},
        {"batch in.tsv plain_file/out", "vordale batch: cannot make the folder plain_file/out\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), 2) << c.arguments;
        EXPECT_EQ(stderrText, c.message) << c.arguments;
        EXPECT_EQ(stdoutText, "") << c.arguments;
    }
    EXPECT_FALSE(fs::exists(folder / "out"));
}

// Lines that cannot be drawn as they stand fail alone, each with its reason; the rest are drawn.
TEST_F(BatchCli, BadLinesFailWithTheirReason)
{
    WriteInput("A\tOr\n" + std::string("B\tGu") + '\0' + "les\n" + "C\t" + std::string(70000, 'x') + "\n"
               + std::string("D\t") + '\0' + "\n" + "E\tAzure");
    EXPECT_EQ(Run("batch --jobs 8 --data " + ShellQuoted(runFolder.string()) + " in.tsv pictures"), 1);
    EXPECT_TRUE(std::regex_match(stdoutText, std::regex(R"(rendered 2 shields in \d+\.\d\d seconds \(3 failed\)\n)")))
        << stdoutText;
    // The last message shows that the worker count is capped at the number of drawable lines: 8
    // requested, 2 lines.
    for (const char* expected : {"line 2: not rendered: a NUL byte in the line\n",
                                 "line 3: not rendered: line longer than 65536 bytes\n",
                                 "line 4: not rendered: a NUL byte in the line\n",
                                 "vordale batch: --jobs 8 lowered to 2, one worker a line\n"})
        EXPECT_NE(stderrText.find(expected), std::string::npos) << expected << stderrText;
    EXPECT_TRUE(fs::is_regular_file(folder / "pictures" / "00001.bmp"));
    EXPECT_TRUE(fs::is_regular_file(folder / "pictures" / "00005.bmp"));
    EXPECT_FALSE(fs::exists(folder / "pictures" / "00002.bmp"));
}

} // namespace
