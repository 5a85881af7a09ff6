// `vordale batch`: draws every line of a surname-and-blazon file to its own bitmap file, on every
// core.
#pragma once

#include <span>
#include <string>

// args are the arguments after "batch". Lines that cannot be drawn are reported on standard error
// with their line number and skipped; the last line on standard output is
// "rendered N shields in S seconds (M failed)". Returns 0 when every line was drawn, 1 when some
// failed, 2 for wrong arguments, an unreadable input or an output folder that cannot be made.
int RunBatch(std::span<const std::string> args);
