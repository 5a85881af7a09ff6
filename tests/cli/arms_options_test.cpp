/*
 * Checks how ParseArmsOptions reads the arguments of the Render and Print commands. Accepted cases
 * must yield options whose surname, output, blazon, data folder, stage and colour flags match.
 * Refused cases must yield no options and exactly the given error text. Options may come before,
 * between or after the blazon words. Loose words are joined with single spaces into one blazon.
 */
#include "cli/arms_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ArmsOptions, Accepted)
{
    struct Case {
        ArmsCommand command;
        std::vector<std::string> args;
        std::string surname, output, blazon, data;
        bool stage, heraldic;
    };
    // In the third case "Azure", "a" and "lion" become "Azure a lion". After "--", everything is
    // blazon, so "-o --stage" is text, not options. The .PNG case shows that the extension check
    // ignores case. --mantled is accepted by Print but sets none of the checked fields.
    const Case cases[] = {
        {ArmsCommand::Render, {"-o", "x.bmp", "Or"}, "", "x.bmp", "Or", "", false, false},
        {ArmsCommand::Render, {"--surname", "Smith", "-o", "x.PNG", "Azure, a lion Or"}, "Smith", "x.PNG", "Azure, a lion Or", "", false, false},
        {ArmsCommand::Render, {"Azure", "a", "lion", "-o", "x.bmp", "--data", "run", "--stage"}, "", "x.bmp", "Azure a lion", "run", true, false},
        {ArmsCommand::Render, {"-o", "x.bmp", "--", "-o", "--stage"}, "", "x.bmp", "-o --stage", "", false, false},
        {ArmsCommand::Print, {"--pdf", "page.pdf", "--heraldic-colours", "Gules"}, "", "page.pdf", "Gules", "", false, true},
        {ArmsCommand::Print, {"Or", "--data", "d", "--pdf", "x.pdf", "--mantled"}, "", "x.pdf", "Or", "d", false, false},
    };
    for (const Case& c : cases) {
        const ParsedArmsOptions p = ParseArmsOptions(c.command, c.args);
        // ASSERT rather than EXPECT, because the field checks below dereference options.
        ASSERT_TRUE(p.options) << p.error;
        EXPECT_EQ(p.options->surname, c.surname);
        EXPECT_EQ(p.options->output, c.output);
        EXPECT_EQ(p.options->blazon, c.blazon);
        EXPECT_EQ(p.options->dataFolder, c.data);
        EXPECT_EQ(p.options->wholeStage, c.stage);
        EXPECT_EQ(p.options->heraldicColours, c.heraldic);
    }
}

TEST(ArmsOptions, Refused)
{
    struct Case {
        ArmsCommand command;
        std::vector<std::string> args;
        std::string error;
    };
    // Each option belongs to one command: --stage and -o are refused by Print, and --pdf by
    // Render. A blazon of only spaces counts as none. A flag given last with no value is reported
    // by its own name.
    const Case cases[] = {
        {ArmsCommand::Render, {"--mantle", "-o", "x.bmp", "Or"}, "unknown option --mantle"},
        {ArmsCommand::Render, {"Or"}, "no output file given (-o FILE.bmp or -o FILE.png)"},
        {ArmsCommand::Render, {"Or", "-o"}, "-o needs a value"},
        {ArmsCommand::Render, {"-o", "x.gif", "Or"}, "output file must end in .bmp or .png: x.gif"},
        {ArmsCommand::Render, {"-o", "x.bmp"}, "no blazon given"},
        {ArmsCommand::Render, {"-o", "x.bmp", "  "}, "no blazon given"},
        {ArmsCommand::Render, {"--pdf", "x.pdf", "-o", "x.bmp", "Or"}, "unknown option --pdf"},
        {ArmsCommand::Print, {"Or"}, "no output file given (--pdf FILE)"},
        {ArmsCommand::Print, {"--pdf", "x.pdf", "--stage", "Or"}, "unknown option --stage"},
        {ArmsCommand::Print, {"Or", "--pdf"}, "--pdf needs a value"},
        {ArmsCommand::Print, {"--pdf", "x.pdf"}, "no blazon given"},
    };
    for (const Case& c : cases) {
        const ParsedArmsOptions p = ParseArmsOptions(c.command, c.args);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.error, c.error);
    }
}

} // namespace
