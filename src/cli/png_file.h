// Writing a Bitmap as a PNG file (8-bit RGB), through libpng.
#pragma once

#include <filesystem>

#include "raster/bitmap.h"

// False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path);
