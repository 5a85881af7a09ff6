/*
 * Renders a list of blazon lines to numbered bitmap files on several threads. RenderBatch starts
 * one thread fewer than the job count and works as the last worker itself; every worker claims the
 * next line index from a shared atomic counter, so each line is drawn once, in no fixed order
 * across threads. Each worker has its own LineHost and DrawingState and resets the state from a
 * fresh copy before every line. Messages, failures and completions go to the one shared sink, from
 * whichever thread drew the line.
 */
#include "app/batch_render.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/command_picture.h"
#include "raster/bmp_file.h"
#include "raster/drawing_state.h"
#include "raster/host.h"

namespace {

// The host of one worker: the boxes hold the line being drawn, messages go to the sink under
// its line number.
class LineHost : public Host {
public:
    // The drawing code reads the name box and memo through the Host; here they are plain strings
    // set for each line, and the window calls do nothing.
    explicit LineHost(BatchSink& sink) : sink_(sink) {}

    void ShowMessage(std::string_view text) override { sink_.Message(line, text); }
    void SetBusyCursor(bool) override {}
    void EnablePictureCommands() override {}
    std::string NameBoxText() const override { return nameBox; }
    std::string MemoText() const override { return memo; }
    void RestartTimer1() override {}
    void StopTimer1() override {}
    void SetNameBoxText(std::string_view text) override { nameBox = text; }
    void SetMemoText(std::string_view text) override { memo = text; }
    void SetMantlingToggle(bool) override {}

    // The number of the line being drawn; DrawLine sets it before drawing so messages carry it.
    std::size_t line = 0;
    std::string nameBox;
    std::string memo;

private:
    BatchSink& sink_;
};

// Lives on RenderBatch's stack; the workers are joined before it returns, so the references stay
// valid.
struct Shared {
    std::span<const BatchLine> lines;
    const BatchSettings& settings;
    BatchSink& sink;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> rendered{0};
    std::atomic<std::size_t> failed{0};
};

void DrawLine(Shared& shared, LineHost& host, DrawingState& s, const DrawingState& fresh, const BatchLine& line)
{
    host.line = line.line;
    host.nameBox = line.surname;
    host.memo = line.blazon;
    // Copying the fresh state drops everything the previous line left behind.
    s = fresh;

    // False asks for the shield image alone, not the whole stage.
    const Bitmap picture = DrawCommandPicture(s, false);
    const std::filesystem::path file = BatchPictureFile(shared.settings.outFolder, line.line);
    // A failed write counts the line as failed and returns before it could count as rendered.
    if (!WriteBmp(picture, file)) {
        ++shared.failed;
        shared.sink.Failed(line.line, "cannot write " + file.string());
        return;
    }
    ++shared.rendered;
}

void Work(Shared& shared)
{
    LineHost host(shared.sink);
    auto fresh = std::make_unique<DrawingState>(host);
    fresh->dataFolder = shared.settings.dataFolder;
    // The fresh state carries the data folder; the working state starts as its copy.
    auto s = std::make_unique<DrawingState>(*fresh);
    // The post-increment claims an index atomically: with 3 lines and 2 workers, indexes 0 to 2 go
    // out in any order, and each worker stops on the first claim of 3 or more.
    for (std::size_t i; (i = shared.next++) < shared.lines.size();) {
        const BatchLine& line = shared.lines[i];
        // One line must not end the batch: whatever it throws fails that line alone, and the next
        // line starts from a fresh context anyway.
        try {
            DrawLine(shared, host, *s, *fresh, line);
        } catch (const std::exception& error) {
            ++shared.failed;
            shared.sink.Failed(line.line, error.what());
        }
        // Reported for every claimed line, whether it succeeded, failed to write or threw.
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
    // The job count is at least 1 and at most the number of lines: 8 jobs for 3 lines gives 3, 0
    // jobs gives 1, and no lines gives 0, so nothing runs and both counts are 0.
    const std::size_t jobs = std::min<std::size_t>(std::size_t(std::max(settings.jobs, 1)), lines.size());
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < jobs; ++i)
        workers.emplace_back(Work, std::ref(shared));
    if (jobs > 0)
        Work(shared);  // the calling thread is one of the workers
    for (std::thread& worker : workers)
        worker.join();
    // Read after every join, so all the workers' increments are counted.
    return {shared.rendered.load(), shared.failed.load()};
}
