// What the commands that draw one blazon (render, print) share: reading their options, the
// headless host holding the surname and blazon boxes, and writing the picture they drew.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "cli/arms_options.h"
#include "raster/bitmap.h"
#include "raster/host.h"

struct DrawingState;

struct CommandArms {
    CommandArms(std::string_view commandName, ArmsOptions options);
    ~CommandArms();

    std::string commandName;  // "render" or "print", for the messages
    ArmsOptions options;
    HeadlessHost host;
    std::unique_ptr<DrawingState> state;  // as constructed, with the options' data folder
};

// Reads the arguments after the command's name; empty after printing why they are wrong.
std::unique_ptr<CommandArms> PrepareCommandArms(ArmsCommand command, std::span<const std::string> args);
// Whether the drawing failed for want of its dictionary: it has said why, and a blank shield
// is no picture of the blazon.
bool DrawingFailed(const CommandArms& arms);
// Writes the drawn picture to the output file as BMP or PNG, in the heraldic shades when
// chosen, and reports the words not understood. The exit status: 0 when it was written (the
// unknown words do not change it), 1 when the drawing failed or the file could not be written.
int WriteCommandPicture(const CommandArms& arms, const Bitmap& drawn);
