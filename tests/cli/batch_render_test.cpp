/*
 * Runs RenderBatch over a sample of the delivered armorial and checks that each line's picture
 * depends on that line alone. The worker count and the input order must not change it, and it must
 * match a single draw in a fresh DrawingState. RecordingSink collects the per-line callbacks under
 * a mutex because workers call it at the same time. The fixture picks the sample once, and Render
 * makes an output subfolder, fills BatchSettings and runs the batch. Pictures are found through
 * BatchPictureFile, which names them by line number.
 */
#include "cli/batch_render.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <memory>
#include <mutex>

#include "cli/batch_input.h"
#include "cli/command_picture.h"
#include "draw/drawing_state.h"
#include "raster/bmp_file.h"
#include "raster/host.h"
#include "support/read_file.h"
#include "support/recording_host.h"
#include "support/temp_folder.h"
#include "support/run_folder.h"

namespace {

namespace fs = std::filesystem;

// Results are keyed by input line number, so runs with different worker counts or orders can be
// compared as whole maps.
class RecordingSink : public BatchSink {
public:
    void Message(std::size_t line, std::string_view text) override
    {
        const std::lock_guard lock(mutex);
        messages[line].emplace_back(text);
    }
    void Failed(std::size_t line, std::string_view reason) override
    {
        const std::lock_guard lock(mutex);
        // A second failure for the same line overwrites the first; duplicate reports show only in
        // the finished counts.
        failures[line] = reason;
    }
    void Finished(std::size_t line) override
    {
        const std::lock_guard lock(mutex);
        // Counts rather than a set, so the failure test can check that each line finishes exactly
        // once.
        ++finished[line];
    }

    std::mutex mutex;
    std::map<std::size_t, std::vector<std::string>> messages;
    std::map<std::size_t, std::string> failures;
    std::map<std::size_t, int> finished;
};


struct BatchRender : ::testing::Test {
    BatchRender()
    {
        const BatchInput armorial = ReadBatchInput(ReadFile(VORDALE_SOURCE_DIR "/data/armorial.tsv"));
        // Every seventh arms of the delivered armorial (plain, divided, charged, quartered, impaled)
        // and the first quartered arms, which leave the bottom of the image area to the canvas.
        bool quartered = false;
        for (std::size_t i = 0; i < armorial.lines.size(); ++i) {
            const bool first = !quartered && armorial.lines[i].blazon.starts_with("Quarterly 1");
            quartered = quartered || first;
            if (i % 7 == 0 || first)
                lines.push_back(armorial.lines[i]);
        }
    }

    BatchCounts Render(std::span<const BatchLine> part, const std::string& outName, int jobs, RecordingSink& sink)
    {
        // The folder must exist before the batch runs; the last test shows that every line fails
        // when it does not.
        fs::create_directories(folder / outName);
        BatchSettings settings;
        settings.outFolder = folder / outName;
        settings.dataFolder = RunFolder();
        settings.jobs = jobs;
        return RenderBatch(part, settings, sink);
    }

    TempFolder temp;
    fs::path folder = temp.path();
    std::vector<BatchLine> lines;
};

// Each line is drawn in a fresh context: what a worker drew before, and how many workers there
// are, must not show in any picture.
TEST_F(BatchRender, PicturesDependOnTheLineAlone)
{
    ASSERT_GT(lines.size(), 50u);
    RecordingSink one;
    const BatchCounts counts = Render(lines, "one", 1, one);
    EXPECT_EQ(counts.rendered, lines.size());
    EXPECT_EQ(counts.failed, 0u);
    EXPECT_TRUE(one.failures.empty());
    EXPECT_EQ(one.finished.size(), lines.size());

    // Reversed input with three workers must give the same messages and pictures, line for line,
    // as the one-worker run.
    std::vector<BatchLine> reversed(lines.rbegin(), lines.rend());
    RecordingSink three;
    EXPECT_EQ(Render(reversed, "three", 3, three).rendered, lines.size());
    EXPECT_EQ(three.messages, one.messages);

    std::set<std::string> distinct;
    for (const BatchLine& line : lines) {
        // An empty folder gives the bare file name, which is then joined to each run's own folder.
        const std::string name = BatchPictureFile("", line.line).string();
        const std::string picture = ReadFile(folder / "one" / name);
        ASSERT_FALSE(picture.empty()) << name;
        EXPECT_TRUE(picture == ReadFile(folder / "three" / name)) << line.blazon;
        distinct.insert(picture);
    }
    // The same, drawn alone in a context of its own as `vordale render` draws it.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RecordingHost host;
        host.nameBox = lines[i].surname;
        host.memo = lines[i].blazon;
        auto s = std::make_unique<DrawingState>(host);
        s->dataFolder = RunFolder();
        const std::vector<std::uint8_t> alone = EncodeBmp(DrawCommandPicture(*s, false));
        EXPECT_TRUE(std::string(alone.begin(), alone.end()) ==
                    ReadFile(BatchPictureFile(folder / "one", lines[i].line)))
            << lines[i].blazon;
    }
    // Guards against every picture being identical, which would let the equality checks above pass
    // without proving anything.
    EXPECT_GT(distinct.size(), 1u);
}

TEST_F(BatchRender, NamesPicturesByLineNumber)
{
    // Numbers are padded to five digits; longer numbers are written in full, not cut.
    EXPECT_EQ(BatchPictureFile("out", 7), fs::path("out/00007.bmp"));
    EXPECT_EQ(BatchPictureFile("out", 12345), fs::path("out/12345.bmp"));
    EXPECT_EQ(BatchPictureFile("out", 123456), fs::path("out/123456.bmp"));
}

TEST_F(BatchRender, EveryLineFailsAloneWhenPicturesCannotBeWritten)
{
    const std::vector<BatchLine> part(lines.begin(), lines.begin() + 5);
    RecordingSink sink;
    BatchSettings settings;
    // This folder is never created, so every write fails, and each line must be reported as failed
    // once and as finished once.
    settings.outFolder = folder / "missing";
    settings.dataFolder = RunFolder();
    settings.jobs = 2;
    const BatchCounts counts = RenderBatch(part, settings, sink);
    EXPECT_EQ(counts.rendered, 0u);
    EXPECT_EQ(counts.failed, part.size());
    for (const BatchLine& line : part) {
        EXPECT_EQ(sink.failures[line.line], "cannot write " + BatchPictureFile(folder / "missing", line.line).string());
        EXPECT_EQ(sink.finished[line.line], 1);
    }
}

} // namespace
