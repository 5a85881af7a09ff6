// Render time per shield as `vordale batch` draws each line: a fresh drawing context, the Draw
// button's drawing and the image area, without writing the file. Over every arms of the delivered
// armorial (median and 90th percentile of the single shields, in ms), and for field-and-partition
// blazons alone. Goal: a field-and-partition blazon under 1 ms (median) on one core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "cli/line_drawer.h"
#include "armorial_lines.h"

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double>& values, double fraction)
{
    const auto at = values.begin() + std::ptrdiff_t(fraction * double(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

void BM_RenderArmorial(benchmark::State& state)
{
    const std::vector<BatchLine>& lines = ArmorialLines();
    if (lines.empty()) {
        state.SkipWithError("no arms in data/armorial.tsv");
        return;
    }
    NullSink sink;
    LineDrawer drawer(kRunFolder, sink);
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (const BatchLine& line : lines) {
            const Clock::time_point start = Clock::now();
            benchmark::DoNotOptimize(drawer.Draw(line));
            milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.SetItemsProcessed(std::int64_t(milliseconds.size()));
    state.counters["shields"] = double(lines.size());
    state.counters["max_ms"] = *std::max_element(milliseconds.begin(), milliseconds.end());
    state.counters["p90_ms"] = Percentile(milliseconds, 0.9);
    state.counters["median_ms"] = Percentile(milliseconds, 0.5);
}
BENCHMARK(BM_RenderArmorial)->Unit(benchmark::kMillisecond)->Iterations(3);

const char* const kFieldAndPartition[] = {
    "Per pale or and azure",
    "Per bend sinister wavy vert and ermine",
    "Per chevron engrailed argent and sable",
    "Per saltire gules and vair",
    "Gyronny of eight or and sable",
    "Barry nebuly of ten argent and azure",
    "Paly of six or and gules",
    "Per fess indented azure and erminois",
};

void BM_RenderFieldAndPartition(benchmark::State& state)
{
    const BatchLine line{1, "Smith", kFieldAndPartition[state.range(0)]};
    state.SetLabel(line.blazon);
    NullSink sink;
    LineDrawer drawer(kRunFolder, sink);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawer.Draw(line));
}
BENCHMARK(BM_RenderFieldAndPartition)
    ->DenseRange(0, int(std::size(kFieldAndPartition)) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
