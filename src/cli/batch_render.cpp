/*
 * Renders batch lines in parallel. RenderBatch starts jobs-1 threads and runs one more worker on
 * the calling thread. Each worker builds its own LineDrawer and claims the next line by
 * incrementing a shared atomic index, so each line is drawn by one worker, in no fixed order.
 * Rendered and failed counts are atomics, read into BatchCounts after every thread has joined.
 */
#include "cli/batch_render.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "cli/line_drawer.h"
#include "raster/bmp_file.h"

namespace {

// Lives on RenderBatch's stack and is reached by reference from every worker; it outlives them
// because RenderBatch joins all threads before returning.
struct Shared {
    std::span<const BatchLine> lines;
    const BatchSettings& settings;
    BatchSink& sink;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> rendered{0};
    std::atomic<std::size_t> failed{0};
};

void DrawLine(Shared& shared, LineDrawer& drawer, const BatchLine& line)
{
    const Bitmap picture = drawer.Draw(line);
    // Checked after Draw, since the drawing is what tries to open the dictionary; the blank
    // picture of a failed drawing is not written.
    if (const auto& failure = drawer.DictionaryFailure()) {
        ++shared.failed;
        shared.sink.Failed(line.line, *failure);
        return;
    }
    const std::filesystem::path file = BatchPictureFile(shared.settings.outFolder, line.line);
    if (!WriteBmp(picture, file)) {
        ++shared.failed;
        shared.sink.Failed(line.line, "cannot write " + file.string());
        return;
    }
    ++shared.rendered;
}

void Work(Shared& shared)
{
    LineDrawer drawer(shared.settings.dataFolder, shared.sink);
    // next++ on the atomic hands out each index once. i is assigned in the condition before any
    // use, and a worker stops at its first index past the end.
    for (std::size_t i; (i = shared.next++) < shared.lines.size();) {
        const BatchLine& line = shared.lines[i];
        // One line must not end the batch: whatever it throws fails that line alone, and the next
        // line starts from a fresh context anyway.
        try {
            DrawLine(shared, drawer, line);
        } catch (const std::exception& error) {
            ++shared.failed;
            shared.sink.Failed(line.line, error.what());
        }
        // Reported for every claimed line, after any Failed call for it, whether the picture was
        // written or not.
        shared.sink.Finished(line.line);
    }
}

}  // namespace

std::filesystem::path BatchPictureFile(const std::filesystem::path& outFolder, std::size_t line)
{
    char name[32];
    std::snprintf(name, sizeof name, "%05zu.bmp", line);
    return outFolder / name;
}

BatchCounts RenderBatch(std::span<const BatchLine> lines, const BatchSettings& settings, BatchSink& sink)
{
    Shared shared{lines, settings, sink};
    // For example, jobs 8 with 3 lines gives 3 workers, and a jobs of 0 or less becomes 1. With no
    // lines the result is 0, so no worker runs and both counts stay 0.
    const std::size_t jobs = std::min<std::size_t>(std::size_t(std::max(settings.jobs, 1)), lines.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < jobs; ++i)
        workers.emplace_back(Work, std::ref(shared));
    if (jobs > 0)
        Work(shared);  // the calling thread is one of the workers
    for (std::thread& worker : workers)
        worker.join();
    return {shared.rendered.load(), shared.failed.load()};
}
