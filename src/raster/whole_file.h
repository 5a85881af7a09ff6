// Writing a file so that it is either written whole or left as it was: the bytes go to a new
// file beside the target, which replaces the target only once every byte is on disk. A full
// disk or any other failure never leaves an empty or cut file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

// False when the file could not be written whole. A target that is a symbolic link is written
// where the link leads; a target that is not a regular file (a device, a pipe) is written in
// place, as nothing can stand in for it.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
