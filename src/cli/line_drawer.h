// LineDrawer: the drawing context of one batch worker. It draws line after line, each in a
// context as fresh as the one `vordale render` draws in (but for the window canvas outside the
// image area, which no picture of the batch shows), so a picture depends on its line alone, not
// on what was drawn before it. The word dictionary stays open from line to line; it belongs to
// this drawer alone, so drawers on different threads share nothing.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "cli/batch_input.h"
#include "raster/bitmap.h"
#include "raster/host.h"

class BatchSink;
struct DrawingState;

class LineDrawer {
public:
    // Messages of the drawing go to the sink under the line number.
    LineDrawer(const std::filesystem::path& dataFolder, BatchSink& sink);
    ~LineDrawer();
    LineDrawer(const LineDrawer&) = delete;
    LineDrawer& operator=(const LineDrawer&) = delete;

    // What the image area shows after the Draw button drew the line's surname and blazon.
    Bitmap Draw(const BatchLine& line);
    // Why the last Draw could not read the word dictionary; nothing when it could.
    const std::optional<std::string>& DictionaryFailure() const;

private:
    std::size_t line_ = 0;
    HeadlessHost host_;
    std::unique_ptr<DrawingState> state_;
};
