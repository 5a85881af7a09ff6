// The surname as the scroll, the printed page and the saved pictures show it: short names
// letter-spaced so they fill the scroll, long ones as they are.
#pragma once

#include <string>
#include <string_view>

// Every character followed by one blank when the name has 12 characters or fewer ("Gray"
// becomes "G r a y "); a longer name unchanged. Characters are counted as the user typed them,
// so a letter outside ASCII counts once and keeps its bytes together.
std::string SpacedName(std::string_view name);
