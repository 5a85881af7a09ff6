// The window: `vordale` without arguments runs the program's main window in the current folder.
#pragma once

// Returns the exit status of the application.
int RunWindow(int argc, char** argv);
