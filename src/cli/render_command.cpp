/*
 * Runs the render command: prepares its arguments and state, draws the picture and writes it out.
 */
#include "cli/render_command.h"

#include "cli/command_arms.h"
#include "cli/command_picture.h"

int RunRender(std::span<const std::string> args)
{
    const auto arms = PrepareCommandArms(ArmsCommand::Render, args);
    if (!arms)
        return 2;
    return WriteCommandPicture(*arms, DrawCommandPicture(*arms->state, arms->options.wholeStage));
}
