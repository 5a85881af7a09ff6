// `vordale print --pdf`, handed over by `vordale`: draws a blazon as the Draw button would and
// prints its page, as the print command of the window lays it out, into a PDF file, without a
// window.
#pragma once

#include <span>
#include <string>

// args are the arguments after "print". Returns the exit status: 0 when the page was written,
// 1 when it could not be, 2 for wrong arguments; every failure is one line on standard error.
int RunPrint(std::span<const std::string> args);
