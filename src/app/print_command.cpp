#include "app/print_command.h"

#include <QPdfWriter>

#include <cstdio>
#include <memory>

#include "app/black_letter.h"
#include "app/headless_gui.h"
#include "app/print_arms.h"
#include "app/print_options.h"
#include "cli/command_picture.h"
#include "cli/message_line.h"
#include "draw/drawing_state.h"
#include "raster/host.h"

int RunPrint(std::span<const std::string> args)
{
    const ParsedPrintOptions parsed = ParsePrintOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale print: %s\n", parsed.error.c_str());
        return 2;
    }
    const PrintOptions& options = *parsed.options;
    const HeadlessGui gui;

    HeadlessHost host(PrintMessageLine);
    host.nameBox = options.surname;
    host.memo = options.blazon;
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = options.dataFolder;
    if (options.mantled) {
        if (DrawMantledPicture(*state, FontLettering(ScrollFont())).isEmpty())
            return 1;
    } else {
        DrawCommandPicture(*state, false);
    }
    QPdfWriter pdf(QString::fromStdString(options.pdf.string()));
    pdf.setTitle(QString::fromStdString(host.nameBox));
    pdf.setResolution(kPrintDotsPerInch);
    if (const auto error = PrintArms(*state, pdf)) {
        std::fprintf(stderr, "vordale print: %s (%s)\n", error->c_str(), options.pdf.string().c_str());
        return 1;
    }
    return 0;
}
