/*
 * Parses the render arguments and draws the mantled picture with scroll lettering under a headless
 * GUI, then writes it. Bad arguments give 2 and an empty drawing gives 1.
 */
#include "app/mantled_render_command.h"

#include "app/black_letter.h"
#include "app/headless_gui.h"
#include "cli/command_arms.h"
#include "cli/command_picture.h"

int RunMantledRender(std::span<const std::string> args)
{
    const auto arms = PrepareCommandArms(ArmsCommand::Render, args);
    if (!arms)
        return 2;
    const HeadlessGui gui;
    const Bitmap drawn = DrawMantledPicture(*arms->state, FontLettering(ScrollFont()));
    if (drawn.isEmpty())
        return 1;
    return WriteCommandPicture(*arms, drawn);
}
