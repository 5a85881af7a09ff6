/*
 * Supports the render and print commands, which draw a single blazon. PrepareCommandArms parses
 * the options and reports bad arguments or a cut surname on stderr. It then builds a CommandArms,
 * whose constructor fills the headless host's boxes and makes the drawing state on that host.
 * After drawing, WriteCommandPicture converts the picture to the chosen shades and writes it as
 * PNG or BMP, returning the exit status.
 */
#include "cli/command_arms.h"

#include <cstdio>

#include "cli/batch_input.h"
#include "cli/message_line.h"
#include "cli/png_file.h"
#include "draw/drawing_state.h"
#include "interpret/unknown_words.h"
#include "raster/bmp_file.h"
#include "stage/heraldic_colours.h"

// Members are built in declaration order, so host exists before state is made on it. The body
// reads the moved-in member options, not the moved-from parameter.
CommandArms::CommandArms(std::string_view name, ArmsOptions chosen)
    : commandName(name), options(std::move(chosen)), host(PrintMessageLine)
{
    host.nameBox = options.surname;
    host.memo = options.blazon;
    state = std::make_unique<DrawingState>(host);
    state->dataFolder = options.dataFolder;
}

CommandArms::~CommandArms() = default;

std::unique_ptr<CommandArms> PrepareCommandArms(ArmsCommand command, std::span<const std::string> args)
{
    const char* name = command == ArmsCommand::Render ? "render" : "print";
    ParsedArmsOptions parsed = ParseArmsOptions(command, args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale %s: %s\n", name, parsed.error.c_str());
        return nullptr;
    }
    // The surname only labels the scroll: a longer one is cut as the drawing holds it.
    if (SurnameIsCut(parsed.options->surname))
        std::fprintf(stderr, "vordale %s: %s\n", name, kSurnameCutWarning.data());
    return std::make_unique<CommandArms>(name, std::move(*parsed.options));
}

bool DrawingFailed(const CommandArms& arms)
{
    return arms.state->dictionaryFailure.has_value();
}

int WriteCommandPicture(const CommandArms& arms, const Bitmap& drawn)
{
    // A failed drawing writes no file; its reason was already shown through the host.
    if (DrawingFailed(arms))
        return 1;
    const ArmsOptions& options = arms.options;
    const Bitmap picture = InShades(drawn, options.heraldicColours ? Shades::Heraldic : Shades::Pure);
    // The file format follows the output path as OutputFormatOf reads it: PNG when it says so, BMP
    // otherwise.
    const bool written = OutputFormatOf(options.output) == OutputFormat::Png ? WritePng(picture, options.output)
                                                                              : WriteBmp(picture, options.output);
    if (!written) {
        std::fprintf(stderr, "vordale %s: cannot write %s\n", arms.commandName.c_str(), options.output.string().c_str());
        return 1;
    }
    // Unknown words are reported only after a successful write and leave the status at 0.
    if (!arms.state->notUnderstood.empty())
        std::fprintf(stderr, "not understood: %s\n", JoinWords(arms.state->notUnderstood).c_str());
    return 0;
}
