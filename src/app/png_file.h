// Writing a Bitmap as a PNG file, through Qt's image writer.
#pragma once

#include <filesystem>

#include "raster/bitmap.h"

// False when the file cannot be written.
bool WritePng(const Bitmap& bitmap, const std::filesystem::path& path);
