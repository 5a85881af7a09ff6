/*
 * Parses the argument list of the render and print commands into ArmsOptions, and maps an output
 * path to an image format by its extension, ignoring case. Arguments are read from left to right.
 * Words that do not start with a dash, and every word after "--", join the blazon. Checks that
 * need all the arguments run after the loop.
 */
#include "cli/arms_options.h"

#include "base/ascii_case.h"

std::optional<OutputFormat> OutputFormatOf(const std::filesystem::path& file)
{
    // Lowering makes ".PNG" match too; a path with no extension gives an empty string and no
    // format.
    const std::string ext = LowerAsciiText(file.extension().string());
    if (ext == ".bmp")
        return OutputFormat::Bmp;
    if (ext == ".png")
        return OutputFormat::Png;
    return std::nullopt;
}

static ParsedArmsOptions Fail(std::string error)
{
    return {std::nullopt, std::move(error)};
}

ParsedArmsOptions ParseArmsOptions(ArmsCommand command, std::span<const std::string> args)
{
    const bool render = command == ArmsCommand::Render;
    const std::string outputFlag = render ? "-o" : "--pdf";
    ArmsOptions options;
    bool haveOutput = false;
    bool onlyWords = false;  // after "--" everything is blazon text
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The check for a missing value comes first, so a trailing "-o" fails instead of reading
        // past the end. After "--" these flags are blazon words like any other.
        const bool takesValue = arg == outputFlag || arg == "--surname" || arg == "--data";
        if (!onlyWords && takesValue && i + 1 >= args.size())
            return Fail(arg + " needs a value");
        // An empty argument also joins the blazon, where it adds only a blank.
        if (onlyWords || arg.empty() || arg[0] != '-') {
            options.blazon += (options.blazon.empty() ? "" : " ") + arg;
        } else if (arg == "--") {
            onlyWords = true;
        } else if (arg == outputFlag) {
            options.output = args[++i];
            haveOutput = true;
        } else if (arg == "--surname") {
            options.surname = args[++i];
        } else if (arg == "--data") {
            options.dataFolder = args[++i];
        } else if (arg == "--stage" && render) {
            options.wholeStage = true;
        } else if (arg == "--heraldic-colours") {
            options.heraldicColours = true;
        } else if (arg == "--mantled") {
            options.mantled = true;
        } else {
            return Fail("unknown option " + arg);
        }
    }
    if (options.wholeStage && options.mantled)
        return Fail("--stage and --mantled show different views; choose one");
    if (!haveOutput)
        return Fail(render ? "no output file given (-o FILE.bmp or -o FILE.png)" : "no output file given (--pdf FILE)");
    if (render && !OutputFormatOf(options.output))
        return Fail("output file must end in .bmp or .png: " + options.output.string());
    // A blazon made only of blanks, as empty arguments leave, counts as no blazon.
    if (options.blazon.find_first_not_of(' ') == std::string::npos)
        return Fail("no blazon given");
    return {std::move(options), {}};
}
