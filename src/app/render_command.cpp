/*
 * Runs the headless render command: it parses the arguments, draws the picture for the given
 * surname and blazon with a drawing state whose messages go to standard error, and writes the
 * picture to the output file. Returns 2 for bad arguments, 1 when the file cannot be written and 0
 * otherwise.
 */
#include "app/render_command.h"

#include <cstdio>
#include <memory>

#include "app/command_picture.h"
#include "app/png_file.h"
#include "app/render_options.h"
#include "app/stderr_host.h"
#include "draw/drawing_state.h"
#include "raster/bmp_file.h"

int RunRender(std::span<const std::string> args)
{
    const ParsedRenderOptions parsed = ParseRenderOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale render: %s\n", parsed.error.c_str());
        return 2;
    }
    const RenderOptions& options = *parsed.options;

    StderrHost host;
    host.nameBox = options.surname;
    host.memo = options.blazon;
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = options.dataFolder;
    const Bitmap picture = DrawCommandPicture(*state, options.wholeStage);
    // Any output format other than PNG is written as BMP.
    const bool written = OutputFormatOf(options.output) == OutputFormat::Png ? WritePng(picture, options.output)
                                                                              : WriteBmp(picture, options.output);
    if (!written) {
        std::fprintf(stderr, "vordale render: cannot write %s\n", options.output.string().c_str());
        return 1;
    }
    return 0;
}
