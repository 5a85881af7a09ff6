#include "cli/render_command.h"

#include <cstdio>
#include <memory>

#include "cli/batch_input.h"
#include "cli/command_picture.h"
#include "cli/message_line.h"
#include "cli/png_file.h"
#include "cli/render_options.h"
#include "draw/drawing_state.h"
#include "interpret/unknown_words.h"
#include "raster/bmp_file.h"
#include "raster/host.h"
#include "stage/heraldic_colours.h"

int RunRender(std::span<const std::string> args)
{
    const ParsedRenderOptions parsed = ParseRenderOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale render: %s\n", parsed.error.c_str());
        return 2;
    }
    const RenderOptions& options = *parsed.options;

    // The surname only labels the scroll: a longer one is cut as the drawing holds it.
    if (SurnameIsCut(options.surname))
        std::fprintf(stderr, "vordale render: %s\n", kSurnameCutWarning.data());
    HeadlessHost host(PrintMessageLine);
    host.nameBox = options.surname;
    host.memo = options.blazon;
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = options.dataFolder;
    const Bitmap drawn = DrawCommandPicture(*state, options.wholeStage);
    const Bitmap picture = options.heraldicColours ? WithHeraldicColours(drawn) : drawn;
    // The drawing has already said why; a blank shield is no picture of the blazon.
    if (state->dictionaryFailure)
        return 1;
    const bool written = OutputFormatOf(options.output) == OutputFormat::Png ? WritePng(picture, options.output)
                                                                              : WriteBmp(picture, options.output);
    if (!written) {
        std::fprintf(stderr, "vordale render: cannot write %s\n", options.output.string().c_str());
        return 1;
    }
    // The shield is drawn all the same: the words are reported, and the status stays 0.
    if (!state->notUnderstood.empty())
        std::fprintf(stderr, "not understood: %s\n", JoinWords(state->notUnderstood).c_str());
    return 0;
}
