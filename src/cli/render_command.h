// `vordale render`: draws a blazon as the Draw button would and writes what the image area shows.
#pragma once

#include <span>
#include <string>

// args are the arguments after "render". Returns the exit status: 0 when a picture was written,
// 1 when it could not be, 2 for wrong arguments; every failure is one line on standard error.
int RunRender(std::span<const std::string> args);
