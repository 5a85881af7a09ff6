// vordale_window: the main window, which `vordale` starts when it is given no command, and the
// commands whose pictures need Qt's text drawing.
#include <cstring>

#include "app/catalogue_command.h"
#include "app/window_command.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "catalogue") == 0)
        return RunCatalogue(argc, argv);
    return RunWindow(argc, argv);
}
