// The rendering of `vordale batch`: every line of the input drawn to its own bitmap file by a
// pool of worker threads. Each worker owns a LineDrawer: a drawing context, a host and (through
// the context) a connection to the word dictionary, so workers share nothing but the list of
// lines and the sink, and a picture does not depend on which worker drew it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "cli/batch_input.h"

// What the workers report. The calls come from several threads at once.
class BatchSink {
public:
    virtual ~BatchSink() = default;
    // A message the drawing showed (the picture is still written).
    virtual void Message(std::size_t line, std::string_view text) = 0;
    // The picture of the line could not be made or written.
    virtual void Failed(std::size_t line, std::string_view reason) = 0;
    // The line is done, written or failed.
    virtual void Finished(std::size_t line) = 0;
};

struct BatchSettings {
    std::filesystem::path outFolder;   // must exist
    std::filesystem::path dataFolder;  // empty: the current folder
    int jobs = 1;                      // workers; no more are started than there are lines
};

struct BatchCounts {
    std::size_t rendered = 0;
    std::size_t failed = 0;
};

// The picture file of a line: five digits of the line number (more when it needs them), ".bmp".
std::filesystem::path BatchPictureFile(const std::filesystem::path& outFolder, std::size_t line);

// Draws every line to its picture file and returns when all are done.
BatchCounts RenderBatch(std::span<const BatchLine> lines, const BatchSettings& settings, BatchSink& sink);
