/*
 * Maps a file name to its path inside the data folder, refusing any name that could point outside
 * it.
 */
#include "raster/data_file.h"

#include <string>

#include "raster/raster_state.h"

std::optional<std::filesystem::path> DataFile(const RasterState& s, std::string_view name)
{
    // Backslashes become slashes first, so "lpics\x.gif" splits into folder parts on every
    // platform.
    std::string relative(name);
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    const std::filesystem::path path(relative);
    if (relative.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory())
        return std::nullopt;
    // Any ".." part is rejected, even one that would come back inside.
    for (const auto& part : path)
        if (part == "..")
            return std::nullopt;
    return s.dataFolder.empty() ? path : s.dataFolder / path;
}
