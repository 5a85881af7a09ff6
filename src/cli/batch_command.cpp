/*
 * Runs the batch command. It parses the options, reads the input file into drawable and rejected
 * lines, and makes the output folder. RenderBatch then draws the lines while a StderrSink reports
 * on standard error. Rejected lines are reported first and counted both as done and as failed, so
 * the progress count and the closing summary cover every line of the file.
 */
#include "cli/batch_command.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "cli/batch_file.h"
#include "cli/batch_input.h"
#include "cli/batch_options.h"
#include "cli/batch_render.h"
#include "cli/message_line.h"

namespace {

using Clock = std::chrono::steady_clock;

// Standard error, one line per report. On a terminal a progress line stands below the reports and
// is rewritten at most ten times a second.
class StderrSink : public BatchSink {
public:
    // alreadyDone starts the progress count past the rejected lines; a progress line is shown only
    // when standard error is a terminal.
    StderrSink(std::size_t total, std::size_t alreadyDone)
        : total_(total), done_(alreadyDone), terminal_(::isatty(STDERR_FILENO) == 1)
    {
    }

    void Message(std::size_t line, std::string_view text) override
    {
        Report("line " + std::to_string(line) + ": " + OneLine(text));
    }
    void Failed(std::size_t line, std::string_view reason) override
    {
        Report("line " + std::to_string(line) + ": not rendered: " + OneLine(reason));
    }
    void Finished(std::size_t) override
    {
        // Every public method locks, because the counter and standard error are shared by calls
        // that RenderBatch may make at the same time.
        const std::lock_guard lock(mutex_);
        ++done_;
        // The progress line is redrawn at most every 100 ms; a line that finishes sooner only
        // raises the count, which the next redraw shows.
        if (terminal_ && Clock::now() - lastProgress_ >= std::chrono::milliseconds(100))
            ShowProgress();
    }
    // Takes the progress line away before the closing line.
    void End()
    {
        const std::lock_guard lock(mutex_);
        ClearProgress();
    }

private:
    void Report(const std::string& text)
    {
        const std::lock_guard lock(mutex_);
        // The progress line is erased first so that the report starts on a clean line, and it is
        // drawn again below the report.
        ClearProgress();
        std::fprintf(stderr, "%s\n", text.c_str());
        if (terminal_)
            ShowProgress();
    }
    void ShowProgress()
    {
        // A carriage return without a newline makes each redraw overwrite the same line.
        std::fprintf(stderr, "\r%zu of %zu lines", done_, total_);
        std::fflush(stderr);
        progressShown_ = true;
        lastProgress_ = Clock::now();
    }
    void ClearProgress()
    {
        if (progressShown_)
            std::fputs("\r\033[K", stderr);
        progressShown_ = false;
    }

    std::mutex mutex_;
    const std::size_t total_;
    std::size_t done_;
    const bool terminal_;
    bool progressShown_ = false;
    Clock::time_point lastProgress_{};
};

}  // namespace

int RunBatch(std::span<const std::string> args)
{
    const ParsedBatchOptions parsed = ParseBatchOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "vordale batch: %s\n", parsed.error.c_str());
        return 2;
    }
    const BatchOptions& options = *parsed.options;

    const BatchFile file = ReadBatchFile(options.input);
    if (!file.input) {
        std::fprintf(stderr, "vordale batch: %s\n", file.error.c_str());
        return 2;
    }
    const BatchInput& input = *file.input;
    std::error_code error;
    // Errors land in `error` rather than being thrown. A folder that already exists is accepted,
    // and the is_directory check catches a path that exists as a file.
    std::filesystem::create_directories(options.outFolder, error);
    if (error || !std::filesystem::is_directory(options.outFolder)) {
        std::fprintf(stderr, "vordale batch: cannot make the folder %s\n", options.outFolder.string().c_str());
        return 2;
    }

    const Clock::time_point start = Clock::now();
    StderrSink sink(input.lines.size() + input.rejected.size(), input.rejected.size());
    for (const RejectedLine& rejected : input.rejected)
        sink.Failed(rejected.line, rejected.reason);

    BatchSettings settings;
    settings.outFolder = options.outFolder;
    settings.dataFolder = options.dataFolder;
    // Without --jobs there is one worker per hardware thread; hardware_concurrency may report 0,
    // hence the minimum of one.
    settings.jobs = options.jobs > 0 ? options.jobs : int(std::max(1u, std::thread::hardware_concurrency()));
    // A worker without a line would only hold a drawing context in memory.
    if (options.jobs > 0 && std::size_t(options.jobs) > input.lines.size() && !input.lines.empty()) {
        // Only an explicit --jobs is lowered and reported; the default count is passed on
        // unchanged even when it exceeds the number of lines.
        settings.jobs = int(input.lines.size());
        std::fprintf(stderr, "vordale batch: --jobs %d lowered to %d, one worker a line\n", options.jobs,
                     settings.jobs);
    }
    const BatchCounts counts = RenderBatch(input.lines, settings, sink);
    // The progress line is removed before the summary is printed so that it does not linger above
    // it.
    sink.End();

    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::size_t failed = counts.failed + input.rejected.size();
    std::printf("rendered %zu shields in %.2f seconds (%zu failed)\n", counts.rendered, seconds, failed);
    // Rejected lines count as failures, so a file whose lines were all rejected exits with 1.
    return failed == 0 ? 0 : 1;
}
