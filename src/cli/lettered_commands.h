// The commands that write letters: the mantled view (the surname on its scroll) and the printed
// page. Letters need a typeface drawn by the toolkit, which `vordale` does not load; the window
// program draws them without showing a window, so `vordale` hands these commands to it.
#pragma once

#include <span>
#include <string>

// args are the command and its arguments: "print ...", or "render ... --mantled ...".
bool NeedsLettering(std::span<const std::string> args);
