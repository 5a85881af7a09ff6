// Runs the built executable from the run folder, as a user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <QImage>

#include "raster/bmp_file.h"
#include "raster/shield_outline.h"
#include "raster/tinctures.h"
#include "stage/heraldic_colours.h"
#include "support/run_command.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the built vordale inside a fresh temporary folder, with the dictionary copied there first
// so draws can read their words.
struct Cli : ::testing::Test {
    Cli()
    {
        executable = RunFolder() / "vordale";
        // Every test starts with a readable dictionary; the dictionary test removes or damages
        // this copy.
        CopyDictionaryTo(folder);
    }

    // A draw reads its words from the dictionary of the folder it runs in.
    void CopyDictionaryTo(const fs::path& to) const
    {
        // Overwriting lets a test copy into a folder that already holds a dictionary.
        fs::copy_file(executable.parent_path() / "words1.db", to / "words1.db",
                      fs::copy_options::overwrite_existing);
    }

    // Runs vordale with the arguments (already quoted for the shell); returns the exit status.
    int Run(const std::string& arguments)
    {
        // The executable path is shell-quoted, and the command runs in the temporary folder, so
        // relative output names such as x.bmp land there.
        const CommandResult result = RunCommand(ShellQuoted(executable.string()) + " " + arguments, folder, folder);
        // Only stderr is kept; the tests check the messages and the files written.
        stderrText = result.err;
        return result.status;
    }

    fs::path executable;
    TempFolder temp;
    fs::path folder = temp.path();
    std::string stderrText;
};

TEST_F(Cli, RendersTheFramedShieldOnTeal)
{
    ASSERT_EQ(Run("render -o x.bmp \"Or\""), 0) << stderrText;
    const auto picture = ReadBmp(folder / "x.bmp");
    ASSERT_TRUE(picture);
    // 412 by 508 is the size these tests expect for a plain shield, and later tests sample pixels
    // inside it.
    ASSERT_EQ(picture->width(), 412);
    ASSERT_EQ(picture->height(), 508);
    const Rgb32 teal = MakeRgb(0, 128, 128);
    // Pixels outside this outline must be teal, and pixels in the frame derived from it must be
    // black; the field inside is not checked.
    const Region outline = ShieldOutline(0, 0, 412, 508, false);
    const Region frame = outline.frame(3, 3);
    for (int y = 0; y < 508; ++y)
        for (int x = 0; x < 412; ++x) {
            if (!outline.contains(x, y)) {
                ASSERT_EQ(picture->pixel(x, y), teal) << "outside at " << x << ", " << y;
            } else if (frame.contains(x, y)) {
                ASSERT_EQ(picture->pixel(x, y), kBlack) << "frame at " << x << ", " << y;
            }
        }
}

TEST_F(Cli, WritesPng)
{
    ASSERT_EQ(Run("render --surname Smith -o shield.png Azure"), 0) << stderrText;
    const QImage image(QString::fromStdString((folder / "shield.png").string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 412);
    EXPECT_EQ(image.height(), 508);
    // (411, 0) must be the teal background and (0, 0) black, matching the BMP colours.
    EXPECT_EQ(image.pixel(411, 0), qRgb(0, 128, 128));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

TEST_F(Cli, HeraldicColoursShadeTheTincturesOfTheWrittenPicture)
{
    ASSERT_EQ(Run("render --heraldic-colours -o shield.bmp Azure"), 0) << stderrText;
    const auto picture = ReadBmp(folder / "shield.bmp");
    ASSERT_TRUE(picture);
    // The field centre must hold the shaded azure, while the black pixel at the corner stays
    // unshaded.
    EXPECT_EQ(picture->pixel(206, 250), HeraldicShade(tinctureColors[kAzure]));
    EXPECT_EQ(picture->pixel(0, 0), kBlack);
}

TEST_F(Cli, WholeStageWithSupportersFromTheDataFolder)
{
    Bitmap lion(250, 500, kWhite);
    // One coloured pixel shows where each supporter bitmap was placed on the stage.
    lion.setPixel(100, 100, MakeRgb(200, 100, 0));
    fs::create_directories(folder / "data");
    CopyDictionaryTo(folder / "data");
    ASSERT_TRUE(WriteBmp(lion, folder / "data" / "lionl1.bmp"));
    ASSERT_TRUE(WriteBmp(lion, folder / "data" / "lionr1.bmp"));
    // --data points at the subfolder, so the supporters and the dictionary copied there are read
    // from it.
    ASSERT_EQ(Run("render --stage --data data -o stage.bmp Or"), 0) << stderrText;
    const auto stage = ReadBmp(folder / "stage.bmp");
    ASSERT_TRUE(stage);
    // The left supporter is expected with its top-left at 49, 220 and the right one at 721, 220,
    // so bitmap pixel 100, 100 lands at these points.
    EXPECT_EQ(stage->pixel(49 + 100, 220 + 100), MakeRgb(200, 100, 0));
    EXPECT_EQ(stage->pixel(721 + 100, 220 + 100), MakeRgb(200, 100, 0));
    EXPECT_EQ(stage->pixel(304, 189), kBlack);
    EXPECT_TRUE(stderrText.empty()) << stderrText;
}

TEST_F(Cli, WordsNotUnderstoodAndACutSurnameAreReportedAndTheShieldIsDrawn)
{
    // Quartered arms report the words of every quarter, each once.
    ASSERT_EQ(Run("render -o x.bmp 'Quarterly, 1st and 4th, Or a wibble; 2nd and 3rd, Gules, a zorp and a wibble'"), 0);
    // (the marshalling redraws the supporters, which this folder lacks)
    EXPECT_TRUE(stderrText.ends_with("\nnot understood: wibble, zorp\n")) << stderrText;
    EXPECT_TRUE(ReadBmp(folder / "x.bmp"));
    ASSERT_EQ(Run("render --surname 'Royal Borough of Kingston upon Thames' -o y.bmp 'Azure, three salmon naiant in pale proper'"), 0);
    // The 37-character surname is cut to 35 with a warning, yet the draw still succeeds.
    EXPECT_EQ(stderrText, "vordale render: surname cut to 35 characters\n");
    EXPECT_TRUE(ReadBmp(folder / "y.bmp"));
    // A surname of exactly 35 characters passes without a message.
    ASSERT_EQ(Run("render --surname 'Royal Borough of Kingston upon Tham' -o z.bmp 'Gu. a bend arg.'"), 0);
    EXPECT_EQ(stderrText, "");
}

TEST_F(Cli, FailuresGiveOneLineAndNonZeroStatus)
{
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"render --fancy -o x.bmp Or", 2, "vordale render: unknown option --fancy\n"},
        {"render -o no/such/folder/x.bmp Or", 1, "vordale render: cannot write no/such/folder/x.bmp\n"},
        {"render -o x.bmp", 2, "vordale render: no blazon given\n"},
        {"paint", 2, "vordale: unknown command paint\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.arguments), c.status) << c.arguments;
        EXPECT_EQ(stderrText, c.message) << c.arguments;
    }
    // No failed run may leave x.bmp behind, including the one stopped by an unknown option after
    // -o x.bmp was given.
    EXPECT_FALSE(fs::exists(folder / "x.bmp"));
}

// A blank shield is no picture of the blazon: render and batch fail and say why, naming the file.
TEST_F(Cli, ADictionaryThatCannotBeReadFailsTheDrawing)
{
    struct Case {
        std::string name;
        std::string contents;  // of words1.db; empty: no file at all
        std::string reason;
    };
    const Case cases[] = {
        {"missing", "", "the file does not exist."},
        {"damaged", std::string(4096, 'x'), "the file is damaged."},
    };
    for (const Case& c : cases) {
        // Removing the file first makes the missing case real; the damaged case then writes 4096
        // bytes of 'x'.
        fs::remove(folder / "words1.db");
        if (!c.contents.empty())
            std::ofstream(folder / "words1.db", std::ios::binary) << c.contents;
        EXPECT_EQ(Run("render -o x.bmp Or"), 1) << c.name;
        EXPECT_NE(stderrText.find("words1.db"), std::string::npos) << c.name << ": " << stderrText;
        EXPECT_NE(stderrText.find(c.reason), std::string::npos) << c.name << ": " << stderrText;

        std::ofstream(folder / "in.tsv", std::ios::binary) << "Smith\t0\tOr\nJones\t0\tAzure\n";
        EXPECT_EQ(Run("batch in.tsv out"), 1) << c.name;
        EXPECT_NE(stderrText.find("line 2: not rendered: "), std::string::npos) << c.name << ": " << stderrText;
        EXPECT_NE(stderrText.find(c.reason), std::string::npos) << c.name << ": " << stderrText;
    }
}

// A disk with no room left: the write fails and says so, whatever the format.
TEST_F(Cli, AFullDiskIsAFailedWrite)
{
    for (const std::string name : {"full.png", "full.bmp"}) {
        // /dev/full accepts the open but fails writes for lack of space, so both writers must
        // report a failed write.
        fs::create_symlink("/dev/full", folder / name);
        EXPECT_EQ(Run("render -o " + name + " Or"), 1) << name;
        EXPECT_EQ(stderrText, "vordale render: cannot write " + name + "\n");
    }
}

// A picture is replaced only by a whole new one; a link is followed, not replaced.
TEST_F(Cli, APictureIsReplacedWhole)
{
    ASSERT_EQ(Run("render -o x.png Or"), 0) << stderrText;
    fs::create_symlink("x.png", folder / "link.png");
    // Writing through the link must put the new picture into x.png while the link itself stays a
    // symlink.
    ASSERT_EQ(Run("render -o link.png Azure"), 0) << stderrText;
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    const QImage image(QString::fromStdString((folder / "x.png").string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(200, 250), qRgb(0, 0, 255));
    // No leftover file with a name like x.png.something may remain after the replacement.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path().filename().string().find(".png.") == std::string::npos) << entry.path();
}

TEST_F(Cli, MissingLeftSupporterIsOneMessageLine)
{
    ASSERT_EQ(Run("render --stage -o s.bmp Or"), 0);
    // Without lionl1.bmp the stage still renders, and the only output is one message naming the
    // left supporter.
    EXPECT_EQ(stderrText, "Could not load 'lionl1.bmp'\n");
}

} // namespace
