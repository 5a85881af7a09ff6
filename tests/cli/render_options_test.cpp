/*
 * Checks ParseRenderOptions on argument lists. Accepted lists must give options with the expected
 * surname, output file, blazon, data folder and stage flag. Refused lists must give no options and
 * exactly the expected error text. The accepted cases show three rules: loose words are joined by
 * single spaces into the blazon, options may follow those words, and every argument after "--" is
 * blazon text.
 */
#include "cli/render_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(RenderOptions, Accepted)
{
    struct Case {
        std::vector<std::string> args;
        std::string surname, output, blazon, data;
        bool stage;
    };
    // The third case shows that option order is free. The fourth shows "--" turning "-o" and
    // "--stage" into blazon words.
    const Case cases[] = {
        {{"-o", "x.bmp", "Or"}, "", "x.bmp", "Or", "", false},
        {{"--surname", "Smith", "-o", "x.PNG", "Azure, a lion Or"}, "Smith", "x.PNG", "Azure, a lion Or", "", false},
        {{"Azure", "a", "lion", "-o", "x.bmp", "--data", "run", "--stage"}, "", "x.bmp", "Azure a lion", "run", true},
        {{"-o", "x.bmp", "--", "-o", "--stage"}, "", "x.bmp", "-o --stage", "", false},
    };
    for (const Case& c : cases) {
        const ParsedRenderOptions p = ParseRenderOptions(c.args);
        // ASSERT rather than EXPECT, so a refused list ends the test before options is
        // dereferenced; the parser's own error text is printed.
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->surname, c.surname);
        EXPECT_EQ(p.options->output, c.output);
        EXPECT_EQ(p.options->blazon, c.blazon);
        EXPECT_EQ(p.options->dataFolder, c.data);
        EXPECT_EQ(p.options->wholeStage, c.stage);
    }
}

TEST(RenderOptions, Refused)
{
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The last case shows that a blazon of only spaces counts as none.
    const Case cases[] = {
        {{"--mantle", "-o", "x.bmp", "Or"}, "unknown option --mantle"},
        {{"Or"}, "no output file given (-o FILE.bmp or -o FILE.png)"},
        {{"Or", "-o"}, "-o needs a value"},
        {{"-o", "x.gif", "Or"}, "output file must end in .bmp or .png: x.gif"},
        {{"-o", "x.bmp"}, "no blazon given"},
        {{"-o", "x.bmp", "  "}, "no blazon given"},
    };
    for (const Case& c : cases) {
        const ParsedRenderOptions p = ParseRenderOptions(c.args);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.error, c.error);
    }
}

} // namespace
