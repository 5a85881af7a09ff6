// Starting the window from `vordale`: the window is the program "vordale_window" beside the
// executable, so that the headless commands load no part of Qt.
#pragma once

// Replaces this process with the window program, handing it argv. Returns only when that
// fails, with 1, after saying why on standard error.
int StartWindow(char** argv);
