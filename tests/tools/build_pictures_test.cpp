// build_pictures on small drawings: which palette index each smoothed edge takes. An outline
// pixel half black and half body must not become the second tincture's key, or every charge
// named with a second tincture shows specks of it along its outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "charges/picture_colours.h"
#include "raster/gif_picture.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

struct Case {
    const char* what;
    const char* shapes;   // SVG elements on a 64 x 64 canvas
    bool secondTincture;  // whether index 10 belongs in the picture
};

TEST(BuildPictures, SmoothedEdgesTakeOneOfTheTwoColoursTheyBlend)
{
    const Case cases[] = {
        {"a gold disc outlined in black",
         R"(<circle cx="32" cy="32" r="25" fill="#FFD400" stroke="#000000" stroke-width="7"/>)", false},
        {"a black ring and a black bar on gold",
         R"(<rect x="4" y="4" width="56" height="56" fill="#FFD400"/>
            <circle cx="30" cy="30" r="17" fill="none" stroke="#000000" stroke-width="5"/>
            <path d="M8 50 L56 40" stroke="#000000" stroke-width="4"/>)", false},
        {"a red tongue within a black-outlined gold body",
         R"(<circle cx="32" cy="32" r="25" fill="#FFD400" stroke="#000000" stroke-width="7"/>
            <circle cx="32" cy="32" r="9" fill="#E00000"/>)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        std::ofstream(folder.File("shape.svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">)" << c.shapes << "</svg>";
        std::ofstream(folder.File("shapes.tsv")) << "shape.vdl\tshape.svg\tp\t0\ta shape\n";
        const CommandResult run = RunCommand(ShellQuoted(BUILD_PICTURES) + " . shapes.tsv", folder.path(), folder.path());
        ASSERT_EQ(run.status, 0) << run.err;
        const GifReadResult read = ReadGifPicture(folder.path() / "lpics" / "shape.vdl");
        ASSERT_EQ(read.status, GifStatus::Read);
        const auto& indexes = read.picture.picbuf;
        const auto count = [&](std::uint8_t index) { return std::count(indexes.begin(), indexes.end(), index); };
        EXPECT_GT(count(kOutlineIndex), 0);
        EXPECT_GT(count(kBodyIndex), 0);
        EXPECT_EQ(count(kSecondTinctureIndex) > 0, c.secondTincture) << count(kSecondTinctureIndex) << " pixels of the second tincture";
    }
}

} // namespace
