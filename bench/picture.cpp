// Time to read and decode one delivered charge picture from the run folder's picture folder, as
// the painter does when the picture is not cached: the file read, then the GIF decoded into
// palette indexes (goal: under 0.1 ms a picture); and the drawing of arms with picture charges.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "raster/gif_picture.h"
#include "raster/host.h"

static void ReadAndDecodePicture(benchmark::State& state, const char* name)
{
    const auto path = std::filesystem::path(VORDALE_RUN_DIR) / "lpics" / name;
    if (!ReadGifPicture(path).ok()) {
        state.SkipWithError("the picture is not in the run folder");
        return;
    }
    for (auto _ : state) {
        GifReadResult read = ReadGifPicture(path);
        benchmark::DoNotOptimize(read.picture.picbuf.data());
    }
}
BENCHMARK_CAPTURE(ReadAndDecodePicture, question, "question.vdl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadAndDecodePicture, fount, "fount.vdl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadAndDecodePicture, gem, "gem.vdl")->Unit(benchmark::kMicrosecond);

// Time to draw whole arms with picture charges, as the Draw button draws them: the field, the
// ordinaries and every picture copy painted and captured into its placed-picture slot. The
// pictures come from the cache after the first drawing, as in a slide show.
static void DrawArmsWithPictures(benchmark::State& state, const char* blazon)
{
    HeadlessHost host{[](std::string_view) {}};
    DrawingState s(host);
    s.dataFolder = VORDALE_RUN_DIR;
    s.useEditBoxes = true;
    host.nameBox = "Smith";
    host.memo = blazon;
    DrawArms(s);
    if (s.pictures.paintedPictures.empty()) {
        state.SkipWithError("no picture painted: is the run folder built?");
        return;
    }
    for (auto _ : state) {
        DrawArms(s);
        benchmark::DoNotOptimize(s.shieldBitmap.data());
    }
}
BENCHMARK_CAPTURE(DrawArmsWithPictures, lion, "Azure a lion rampant or armed and langued gules")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawArmsWithPictures, escallops, "Argent three escallops sable")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawArmsWithPictures, mullets_on_bend, "Or a bend azure charged with three mullets argent")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawArmsWithPictures, semee, "Vert semee of escallops or")->Unit(benchmark::kMicrosecond);
