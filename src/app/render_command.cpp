#include "app/render_command.h"

#include <cstdio>
#include <memory>

#include "app/png_file.h"
#include "app/render_options.h"
#include "app/stderr_host.h"
#include "interpret/draw_commands.h"
#include "raster/bmp_file.h"
#include "raster/drawing_state.h"
#include "raster/prepare_stage.h"
#include "raster/stage_view.h"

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
    DrawingState& s = *state;
    s.dataFolder = options.dataFolder;
    s.useEditBoxes = true;
    if (options.wholeStage)
        PrepareStage(s, StageClear::SidesAndSupporters);  // the supporters, as after start-up
    DrawBtnClick(s);

    const Bitmap picture = options.wholeStage ? StageView(s) : ImageView(s);
    const bool written = OutputFormatOf(options.output) == OutputFormat::Png ? WritePng(picture, options.output)
                                                                              : WriteBmp(picture, options.output);
    if (!written) {
        std::fprintf(stderr, "vordale render: cannot write %s\n", options.output.string().c_str());
        return 1;
    }
    return 0;
}
