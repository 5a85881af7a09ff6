#include "app/mantled_render_command.h"

#include <cstdio>
#include <memory>

#include "app/black_letter.h"
#include "app/headless_gui.h"
#include "cli/command_picture.h"
#include "cli/message_line.h"
#include "cli/png_file.h"
#include "cli/render_options.h"
#include "draw/drawing_state.h"
#include "raster/bmp_file.h"
#include "raster/host.h"
#include "stage/heraldic_colours.h"

int RunMantledRender(std::span<const std::string> args)
{
    const ParsedRenderOptions parsed = ParseRenderOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale render: %s\n", parsed.error.c_str());
        return 2;
    }
    const RenderOptions& options = *parsed.options;
    const HeadlessGui gui;

    HeadlessHost host(PrintMessageLine);
    host.nameBox = options.surname;
    host.memo = options.blazon;
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = options.dataFolder;
    const Bitmap drawn = DrawMantledPicture(*state, FontLettering(ScrollFont()));
    if (drawn.isEmpty())
        return 1;
    const Bitmap picture = options.heraldicColours ? WithHeraldicColours(drawn) : drawn;
    const bool written = OutputFormatOf(options.output) == OutputFormat::Png ? WritePng(picture, options.output)
                                                                              : WriteBmp(picture, options.output);
    if (!written) {
        std::fprintf(stderr, "vordale render: cannot write %s\n", options.output.string().c_str());
        return 1;
    }
    return 0;
}
