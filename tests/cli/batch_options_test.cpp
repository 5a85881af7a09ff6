/*
 * Checks how ParseBatchOptions turns the words after `batch` into a worker count, an input file,
 * an output folder and a data folder, returning either options or an error text. A valid list must
 * fill each field, with jobs left at 0 when --jobs is absent. A bad list must leave options empty
 * and give the exact message, so any change to the parser's wording must be matched here.
 */
#include "cli/batch_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BatchOptions, ReadsJobsDataAndTwoPaths)
{
    // Options and paths may be mixed: the first bare word becomes the input and the second the
    // output folder.
    const std::vector<std::string> args = {"--jobs", "3", "in.tsv", "--data", "run", "out"};
    const ParsedBatchOptions parsed = ParseBatchOptions(args);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->jobs, 3);
    EXPECT_EQ(parsed.options->input, "in.tsv");
    EXPECT_EQ(parsed.options->outFolder, "out");
    EXPECT_EQ(parsed.options->dataFolder, "run");

    // After `--`, a word starting with a dash is taken as a path, not as an option.
    const std::vector<std::string> plain = {"--", "-in.tsv", "out"};
    const ParsedBatchOptions defaults = ParseBatchOptions(plain);
    ASSERT_TRUE(defaults.options) << defaults.error;
    EXPECT_EQ(defaults.options->jobs, 0);  // every core
    EXPECT_EQ(defaults.options->input, "-in.tsv");
}

TEST(BatchOptions, RefusesWrongArguments)
{
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const std::string usage =
        "needs an input file and an output folder: vordale batch [--jobs N] [--data DIR] INPUT.tsv OUTDIR";
    const Case cases[] = {
        {{"in.tsv"}, usage.c_str()},
        {{"in.tsv", "out", "more"}, usage.c_str()},
        {{"--jobs", "0", "in.tsv", "out"}, "--jobs needs a number of workers from 1 to 256: 0"},
        {{"--jobs", "2x", "in.tsv", "out"}, "--jobs needs a number of workers from 1 to 256: 2x"},
        {{"--jobs", "-1", "in.tsv", "out"}, "--jobs needs a number of workers from 1 to 256: -1"},
        {{"--jobs", "257", "in.tsv", "out"}, "--jobs needs a number of workers from 1 to 256: 257"},
        {{"in.tsv", "out", "--jobs"}, "--jobs needs a value"},
        {{"--fast", "in.tsv", "out"}, "unknown option --fast"},
    };
    for (const Case& c : cases) {
        const ParsedBatchOptions parsed = ParseBatchOptions(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        EXPECT_EQ(parsed.error, c.error);
    }
}

} // namespace
