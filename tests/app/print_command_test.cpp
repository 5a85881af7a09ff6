// `vordale print --pdf` and `vordale render --mantled`, run from a folder as a user would.
#include <gtest/gtest.h>

#include <unistd.h>


#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "raster/bmp_file.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder holding the data files the commands read, copied from
// beside the built program, and runs the program there through the shell.
struct PrintCli : ::testing::Test {
    PrintCli()
    {
        executable = RunFolder() / "vordale";
        for (const char* file : {"words1.db", "mantle2.bmp", "scroll3.bmp"})
            fs::copy_file(executable.parent_path() / file, folder / file, fs::copy_options::overwrite_existing);
    }

    int Run(const std::string& arguments)
    {
        // The shell changes into the folder first, so the program finds its files there, and
        // stderr goes to a file that is read back after every run.
        const std::string command = "cd '" + folder.string() + "' && '" + executable.string() + "' " + arguments +
                                    " 2> stderr.txt";
        const int status = std::system(command.c_str());
        stderrText = ReadFile(folder / "stderr.txt");
        // std::system returns a wait status, so only a normal exit yields the program's exit code,
        // and any other end, such as a signal, is reported as -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string PdfText(const std::string& name)
    {
        // Extracts the text with the external pdftotext tool, and if that fails the empty result
        // makes the comparison that follows fail.
        const std::string command = "pdftotext '" + (folder / name).string() + "' '" + (folder / "text.txt").string() + "'";
        if (std::system(command.c_str()) != 0)
            return {};
        return ReadFile(folder / "text.txt");
    }

    fs::path executable;
    TempFolder temp;
    const fs::path folder = temp.path();
    std::string stderrText;
};

TEST_F(PrintCli, PrintsOnePageWithTheSurnameAsText)
{
    // Runs once for the plain view and once with --mantled. The old page is removed first, so a
    // run that writes nothing cannot pass on the previous run's file.
    for (const char* view : {"", "--mantled "}) {
        fs::remove(folder / "page.pdf");
        ASSERT_EQ(Run(std::string("print --pdf page.pdf --surname Gray ") + view + "\"Barry of six argent and azure\""), 0)
            << stderrText;
        EXPECT_EQ(stderrText, "");
        const std::string text = PdfText("page.pdf");
        // Spaces, line breaks and page breaks are dropped, so the surname must be the only text in
        // the PDF.
        std::string letters;
        for (const char c : text)
            if (c != ' ' && c != '\n' && c != '\f')
                letters += c;
        EXPECT_EQ(letters, "Gray") << "text: " << text;
        // In PDF the page tree's /Count entry gives the number of pages, so /Count 1 means a
        // single page.
        EXPECT_NE(ReadFile(folder / "page.pdf").find("/Count 1"), std::string::npos) << "one page";
    }
}

TEST_F(PrintCli, AFileThatCannotBeWrittenFailsWithOneLine)
{
    // An output folder that does not exist gives exit code 1 and exactly one error line. Giving no
    // --pdf at all gives code 2 and the fixed message.
    EXPECT_EQ(Run("print --pdf no/such/folder/page.pdf Azure"), 1);
    EXPECT_NE(stderrText.find("vordale print: "), std::string::npos);
    EXPECT_EQ(std::count(stderrText.begin(), stderrText.end(), '\n'), 1) << stderrText;
    EXPECT_EQ(Run("print Azure"), 2);
    EXPECT_EQ(stderrText, "vordale print: no output file given (--pdf FILE)\n");
}

TEST_F(PrintCli, RendersTheMantledView)
{
    ASSERT_EQ(Run("render --mantled --surname Gray -o view.bmp Gules"), 0) << stderrText;
    EXPECT_EQ(stderrText, "");
    const auto view = ReadBmp(folder / "view.bmp");
    ASSERT_TRUE(view);
    // The render also keeps a copy as mantsave.bmp, which must be identical to the written view.
    const auto kept = ReadBmp(folder / "mantsave.bmp");
    ASSERT_TRUE(kept);
    EXPECT_TRUE(*view == *kept);
    EXPECT_EQ(view->width(), 510);
    EXPECT_EQ(view->height(), 672 + 45 - 160);
    // The shield in its box: window x 395 to 635 from y 364, the mantle from (262, 160).
    EXPECT_EQ(view->pixel(395 - 262 + 120, 364 - 160 + 100), MakeRgb(255, 0, 0));

    // Without mantle2.bmp the render fails with code 1 and a message naming the file, and --stage
    // together with --mantled is refused with code 2.
    fs::remove(folder / "mantle2.bmp");
    EXPECT_EQ(Run("render --mantled -o view.bmp Gules"), 1);
    EXPECT_EQ(stderrText, "Cannot open file \"mantle2.bmp\".\n");
    EXPECT_EQ(Run("render --mantled --stage -o view.bmp Gules"), 2);
}

// A blank shield is no picture of the blazon: without its dictionary neither lettered command
// writes a file.
TEST_F(PrintCli, AMissingDictionaryWritesNothing)
{
    fs::remove(folder / "words1.db");
    // Each command must fail with code 1 and name the missing dictionary, and neither may leave
    // its output file behind.
    for (const char* command : {"print --pdf page.pdf Gules", "render --mantled -o view.bmp Gules"}) {
        EXPECT_EQ(Run(command), 1) << command;
        EXPECT_NE(stderrText.find("words1.db"), std::string::npos) << command << ": " << stderrText;
    }
    EXPECT_FALSE(fs::exists(folder / "page.pdf"));
    EXPECT_FALSE(fs::exists(folder / "view.bmp"));
}

}  // namespace
