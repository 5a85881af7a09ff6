// The whole content of a file, byte for byte; empty when it cannot be read.
#pragma once

#include <filesystem>
#include <string>

std::string ReadFile(const std::filesystem::path& file);
