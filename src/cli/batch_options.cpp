/*
 * Parses the batch command's arguments into a BatchOptions. An argument not starting with "-" is
 * collected as a path, and after "--" every argument is a path. Both --jobs and --data take the
 * next argument as their value. Exactly two paths must remain, the input file first and the output
 * folder second.
 */
#include "cli/batch_options.h"

#include <charconv>
#include <vector>

static ParsedBatchOptions Fail(std::string error)
{
    return {std::nullopt, std::move(error)};
}

// Workers are threads with a picture each: beyond a few hundred there is nothing to gain.
static constexpr int kMaxJobs = 256;

ParsedBatchOptions ParseBatchOptions(std::span<const std::string> args)
{
    BatchOptions options;
    std::vector<std::string> paths;
    bool onlyPaths = false;  // after "--" every argument is a path
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An empty argument is taken as a path rather than an option; a lone "-" is not, and fails
        // below as an unknown option.
        if (onlyPaths || arg.empty() || arg[0] != '-') {
            paths.push_back(arg);
            continue;
        }
        if (arg == "--") {
            onlyPaths = true;
            continue;
        }
        if (arg != "--jobs" && arg != "--data")
            return Fail("unknown option " + arg);
        if (i + 1 >= args.size())
            return Fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--data") {
            // When --data or --jobs is given twice, the later value wins.
            options.dataFolder = value;
            continue;
        }
        int jobs = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        // from_chars must consume the whole value, so "4x" is refused because it stops at "x".
        // "0", "-3" and "300" are refused too, being outside 1 to kMaxJobs.
        if (error != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMaxJobs)
            return Fail("--jobs needs a number of workers from 1 to " + std::to_string(kMaxJobs) + ": " + value);
        options.jobs = jobs;
    }
    if (paths.size() != 2)
        return Fail("needs an input file and an output folder: vordale batch [--jobs N] [--data DIR] INPUT.tsv OUTDIR");
    options.input = paths[0];
    options.outFolder = paths[1];
    return {std::move(options), {}};
}
