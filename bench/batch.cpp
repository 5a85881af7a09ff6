// The batch over the delivered armorial with one worker and with two, pictures written to a
// temporary folder, timed by the wall clock. The two runs alternate so that other load on the
// machine falls on both alike. Goal: two workers at least 1.8 times as fast as one.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "armorial_lines.h"

namespace {

double TimeBatch(const BatchSettings& settings)
{
    NullSink sink;
    const auto start = std::chrono::steady_clock::now();
    const BatchCounts counts = RenderBatch(ArmorialLines(), settings, sink);
    benchmark::DoNotOptimize(counts);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BatchSpeedUp(benchmark::State& state)
{
    if (ArmorialLines().empty()) {
        state.SkipWithError("no arms in data/armorial.tsv");
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vordale-batch-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    BatchSettings settings;
    settings.outFolder = folder;
    settings.dataFolder = kRunFolder;
    double one = 0;
    double two = 0;
    for (auto _ : state) {
        settings.jobs = 1;
        one += TimeBatch(settings);
        settings.jobs = 2;
        two += TimeBatch(settings);
    }
    std::filesystem::remove_all(folder);
    const double runs = double(state.iterations());
    state.counters["one_worker_s"] = one / runs;
    state.counters["two_workers_s"] = two / runs;
    state.counters["speed_up"] = one / two;
    state.counters["shields"] = double(ArmorialLines().size());
}
BENCHMARK(BM_BatchSpeedUp)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

} // namespace
