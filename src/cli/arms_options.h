// The arguments of the commands that draw one blazon:
//   vordale render [--surname S] [--stage | --mantled] [--heraldic-colours] [--data DIR]
//                  -o FILE.bmp|.png BLAZON
//   vordale print --pdf FILE [--surname S] [--mantled] [--heraldic-colours] [--data DIR] BLAZON
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

enum class ArmsCommand { Render, Print };

struct ArmsOptions {
    std::string surname;                 // empty: the Draw button's "Unknown"
    std::filesystem::path output;        // render: ends in .bmp or .png; print: the PDF file
    std::string blazon;                  // the words after the options, joined by blanks
    std::filesystem::path dataFolder;    // empty: the current folder
    bool wholeStage = false;             // render only: the whole window canvas
    bool heraldicColours = false;        // the tinctures in their heraldic shades
    bool mantled = false;                // the mantled view instead of the image area
};

enum class OutputFormat { Bmp, Png };

struct ParsedArmsOptions {
    std::optional<ArmsOptions> options;
    std::string error;  // one line, when options is empty
};

// args are the arguments after the command's name.
ParsedArmsOptions ParseArmsOptions(ArmsCommand command, std::span<const std::string> args);
std::optional<OutputFormat> OutputFormatOf(const std::filesystem::path& file);
