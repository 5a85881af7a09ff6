// The batch over the delivered armorial with one worker and with two, pictures written to a new
// folder under the temporary folder, timed by the wall clock. The two runs alternate so that other load on the
// machine falls on both alike. Goal: two workers at least 1.8 times as fast as one.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "armorial_lines.h"

namespace {

// One run of the batch into a new, empty folder, as a user renders an armorial; the folder is
// removed afterwards, outside the time.
double TimeBatch(const std::filesystem::path& parent, int jobs)
{
    BatchSettings settings;
    settings.outFolder = parent / ("jobs" + std::to_string(jobs));
    settings.dataFolder = kRunFolder;
    settings.jobs = jobs;
    std::filesystem::create_directory(settings.outFolder);
    NullSink sink;
    const auto start = std::chrono::steady_clock::now();
    const BatchCounts counts = RenderBatch(ArmorialLines(), settings, sink);
    const auto end = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(counts);
    std::filesystem::remove_all(settings.outFolder);
    return std::chrono::duration<double>(end - start).count();
}

void BM_BatchSpeedUp(benchmark::State& state)
{
    if (ArmorialLines().empty()) {
        state.SkipWithError("no arms in data/armorial.tsv");
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "vordale-batch-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    double one = 0;
    double two = 0;
    for (auto _ : state) {
        one += TimeBatch(folder, 1);
        two += TimeBatch(folder, 2);
    }
    std::filesystem::remove_all(folder);
    const double runs = double(state.iterations());
    state.counters["one_worker_s"] = one / runs;
    state.counters["two_workers_s"] = two / runs;
    state.counters["speed_up"] = one / two;
    state.counters["shields"] = double(ArmorialLines().size());
}
BENCHMARK(BM_BatchSpeedUp)->Unit(benchmark::kSecond)->Iterations(5)->UseRealTime();

} // namespace
