// vordale: the window by default; headless subcommands for rendering and inspection. The
// commands that write letters run in the window program, which draws them without a window.
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/explain_command.h"
#include "cli/lettered_commands.h"
#include "cli/render_command.h"
#include "cli/start_window.h"
#include "cli/usage.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return StartWindow(argv);
    const std::span<const std::string> rest = std::span(args).subspan(1);
    const bool known = args[0] == "render" || args[0] == "explain" || args[0] == "batch"
                       || args[0] == "catalogue" || args[0] == "print";
    if (args[0] == "--help" || args[0] == "-h" || (known && AsksForHelp(rest))) {
        PrintUsage();
        return 0;
    }
    // The catalogue sheet's captions, the mantled view's scroll and the printed page need Qt's
    // text drawing, which only the window program links.
    if (args[0] == "catalogue" || NeedsLettering(args))
        return StartWindow(argv);
    if (args[0] == "render")
        return RunRender(rest);
    if (args[0] == "explain")
        return RunExplain(rest);
    if (args[0] == "batch")
        return RunBatch(rest);
    std::fprintf(stderr, "vordale: unknown command %s\n", args[0].c_str());
    return 2;
}
