/*
 * Decides whether a command line needs the lettering program: print always does, and render only
 * when its options parse and ask for the mantled view.
 */
#include "cli/lettered_commands.h"

#include "cli/arms_options.h"

bool NeedsLettering(std::span<const std::string> args)
{
    if (args.empty())
        return false;
    if (args[0] == "print")
        return true;
    if (args[0] != "render")
        return false;
    const ParsedArmsOptions render = ParseArmsOptions(ArmsCommand::Render, args.subspan(1));
    // Render arguments that fail to parse give false.
    return render.options && render.options->mantled;
}
