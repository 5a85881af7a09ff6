// Reading and writing Windows bitmap files: the program's decorative pictures, the working
// bitmaps of the stage and the saved pictures. Written files are 24-bit, uncompressed; read files
// may be 8-bit (with a colour table), 24-bit or 32-bit uncompressed, bottom-up or top-down.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "raster/bitmap.h"

// The picture of the file, or nothing when it cannot be read or is not such a bitmap file.
std::optional<Bitmap> ReadBmp(const std::filesystem::path& path);
std::optional<Bitmap> DecodeBmp(std::span<const std::uint8_t> bytes);

// False when the file cannot be written.
bool WriteBmp(const Bitmap& bitmap, const std::filesystem::path& path);
std::vector<std::uint8_t> EncodeBmp(const Bitmap& bitmap);
