// vordale_window: the main window, which `vordale` starts when it is given no command.
#include "app/window_command.h"

int main(int argc, char** argv)
{
    return RunWindow(argc, argv);
}
