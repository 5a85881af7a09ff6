// vordale_window: the main window, which `vordale` starts when it is given no command, and the
// commands whose pictures need Qt's text drawing (the catalogue, the mantled view, the printed
// page), which `vordale` hands over and which run here without a window.
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "app/catalogue_command.h"
#include "app/mantled_render_command.h"
#include "app/print_command.h"
#include "app/window_command.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "catalogue") == 0)
        return RunCatalogue(argc, argv);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto rest = [&args] { return std::span<const std::string>(args).subspan(1); };
    if (!args.empty() && args[0] == "print")
        return RunPrint(rest());
    if (!args.empty() && args[0] == "render")
        return RunMantledRender(rest());
    return RunWindow(argc, argv);
}
