// The name a saved picture gets: the first six characters of the surname, two digits 00 to 99
// and the extension, the first such name not yet taken in the data folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Up to the first six characters of the surname, keeping only those a file name may hold:
// no folder separators, no characters other systems refuse in names, no control characters.
// So a surname can never lead the file out of the data folder.
std::string SaveNameStem(std::string_view surname);

// stem + "00" + extension, counting up to "99" while taken(name) says that name is in use;
// nothing when all hundred are taken. extension includes its dot (".bmp").
std::optional<std::string> FreeSaveFileName(std::string_view surname, std::string_view extension,
                                            const std::function<bool(const std::string&)>& taken);
