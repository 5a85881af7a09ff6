/*
 * Parses the print arguments and draws either the mantled view or the plain picture without a
 * window. It then prints the page into a PDF titled with the surname box's text.
 */
#include "app/print_command.h"

#include <QPdfWriter>

#include <cstdio>

#include "app/black_letter.h"
#include "app/headless_gui.h"
#include "app/print_arms.h"
#include "cli/command_arms.h"
#include "cli/command_picture.h"

int RunPrint(std::span<const std::string> args)
{
    const auto arms = PrepareCommandArms(ArmsCommand::Print, args);
    if (!arms)
        return 2;
    const ArmsOptions& options = arms->options;
    const HeadlessGui gui;
    if (options.mantled) {
        // An empty mantled drawing fails at once; any other drawing failure is caught by the check
        // below.
        if (DrawMantledPicture(*arms->state, FontLettering(ScrollFont())).isEmpty())
            return 1;
    } else {
        DrawCommandPicture(*arms->state, false);
    }
    // This check covers both views.
    if (DrawingFailed(*arms))
        return 1;
    QPdfWriter pdf(QString::fromStdString(options.output.string()));
    pdf.setTitle(QString::fromStdString(arms->host.nameBox));
    // The resolution is set before painting, so the page is laid out at kPrintDotsPerInch.
    pdf.setResolution(kPrintDotsPerInch);
    const Shades shades = options.heraldicColours ? Shades::Heraldic : Shades::Pure;
    if (const auto error = PrintArms(*arms->state, pdf, shades)) {
        std::fprintf(stderr, "vordale print: %s (%s)\n", error->c_str(), options.output.string().c_str());
        return 1;
    }
    return 0;
}
