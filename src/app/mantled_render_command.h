// `vordale render --mantled`, handed over by `vordale`: draws a blazon as the Draw button would,
// shows the mantled view and writes it as it is kept for saving, all without a window.
#pragma once

#include <span>
#include <string>

// args are the arguments after "render". Returns the exit status: 0 when a picture was written,
// 1 when it could not be, 2 for wrong arguments; every failure is one line on standard error.
int RunMantledRender(std::span<const std::string> args);
