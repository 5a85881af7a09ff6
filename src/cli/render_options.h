// The arguments of `vordale render [--surname S] [--stage | --mantled] [--heraldic-colours]
// [--data DIR] -o FILE.bmp|.png BLAZON`.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

struct RenderOptions {
    std::string surname;                 // empty: the Draw button's "Unknown"
    std::filesystem::path output;        // ends in .bmp or .png
    std::string blazon;                  // the words after the options, joined by blanks
    std::filesystem::path dataFolder;    // empty: the current folder
    bool wholeStage = false;             // the whole window canvas instead of the image area
    bool heraldicColours = false;        // the tinctures in their heraldic shades
    bool mantled = false;                // the mantled view instead of the image area
};

enum class OutputFormat { Bmp, Png };

struct ParsedRenderOptions {
    std::optional<RenderOptions> options;
    std::string error;  // one line, when options is empty
};

// args are the arguments after "render".
ParsedRenderOptions ParseRenderOptions(std::span<const std::string> args);
std::optional<OutputFormat> OutputFormatOf(const std::filesystem::path& file);
