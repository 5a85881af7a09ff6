/*
 * Parses the print arguments in one pass. Words that do not start with a dash, and everything
 * after "--", are joined into the blazon, and three options take the next argument as their value.
 * A missing output file or a blank blazon fails.
 */
#include "app/print_options.h"

static ParsedPrintOptions Fail(std::string error)
{
    return {std::nullopt, std::move(error)};
}

ParsedPrintOptions ParsePrintOptions(std::span<const std::string> args)
{
    PrintOptions options;
    bool onlyWords = false;  // after "--" everything is blazon text
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--pdf" || arg == "--surname" || arg == "--data";
        // This check comes before the dispatch, so a final "--pdf" fails instead of reading past
        // the end. After "--" the same word is ordinary blazon text.
        if (!onlyWords && takesValue && i + 1 >= args.size())
            return Fail(arg + " needs a value");
        // An empty argument counts as a word.
        if (onlyWords || arg.empty() || arg[0] != '-') {
            options.blazon += (options.blazon.empty() ? "" : " ") + arg;
        } else if (arg == "--") {
            onlyWords = true;
        } else if (arg == "--pdf") {
            options.pdf = args[++i];
        } else if (arg == "--surname") {
            options.surname = args[++i];
        } else if (arg == "--data") {
            options.dataFolder = args[++i];
        } else if (arg == "--mantled") {
            options.mantled = true;
        } else {
            return Fail("unknown option " + arg);
        }
    }
    if (options.pdf.empty())
        return Fail("no output file given (--pdf FILE)");
    // Blank-only text counts as no blazon. For example, two empty arguments join to a single
    // blank.
    if (options.blazon.find_first_not_of(' ') == std::string::npos)
        return Fail("no blazon given");
    return {std::move(options), {}};
}
