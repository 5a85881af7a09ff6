// Time to read and decode one delivered charge picture from the run folder's picture folder, as
// the painter does when the picture is not cached: the file read, then the GIF decoded into
// palette indexes. Goal: under 0.1 ms a picture.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "raster/gif_picture.h"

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
