// The time of each partition and ordinary shape, and of the slowest one over every shape,
// fill mode and line of partition. Goal: no single shape over 2 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "raster/draw_partition.h"
#include "raster/host.h"
#include "raster/raster_state.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"

namespace {

// Pairs the text used in benchmark names with the partition code that Draw stores.
struct Shape {
    const char* name;
    int code;
};

// The list order sets both the registration order and the search order of BM_SlowestShape. On
// equal times the earlier case is kept, because the comparison is strict.
constexpr Shape kShapes[] = {
    {"fess", kPartitionFess},         {"bend", kPartitionBend},
    {"bend_sinister", kPartitionBendSinister}, {"pale", kPartitionPale},
    {"chevron", kPartitionChevron},   {"cross", kPartitionCross},
    {"saltire", kPartitionSaltire},   {"gyronny", kPartitionQuarterly},
    {"barry", kPartitionBarry},       {"paly", kPartitionPaly},
    {"bendy", kPartitionBendy},       {"flaunches", kPartitionFlaunches},
    {"chevronels", kPartitionChevronels}, {"chief", kPartitionChief},
    {"label", kPartitionLabel},       {"bordure", kPartitionBordure},
    {"canton", kPartitionCanton},     {"bendlets", kPartitionBendlets},
    {"pile", kPartitionPile},         {"orle", kPartitionOrle},
    {"pall", kPartitionPall},         {"pall_reversed", kPartitionPallReversed},
};

// One timed case: fillMode goes straight to DrawPartition, and line becomes partitionLine.
struct Case {
    Shape shape;
    int fillMode;
    int line;
};

struct Drawing {
    HeadlessHost host{[](std::string_view) {}};
    RasterState s{host};

    // counterBits is sized after SetUpShield, from the colorbufSize that call sets.
    Drawing()
    {
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        SetUpShield(s);
        s.counterBits.assign(std::size_t(s.colorbufSize), false);
    }

    // Every call sets these fields again, so repeated draws of one case start from the same
    // values. pieceCount is 10 for bendy and 8 for every other shape.
    void Draw(const Case& c)
    {
        s.partition = c.shape.code;
        s.partitionLine = c.line;
        s.lastDrawn = c.shape.code;
        s.fieldTinctures = {kOr, kAzure, kVert};
        s.namedTinctures[1] = kAzure;
        s.pieceCount = c.shape.code == kPartitionBendy ? 10 : 8;
        s.groupIndex = 0;
        s.groupTincture[0] = kGules;
        s.groupCount[0] = 3;
        s.groupLine[0] = 3;
        DrawPartition(s, c.fillMode);
    }
};

std::string CaseName(const Case& c)
{
    return std::string(c.shape.name) + "/mode:" + std::to_string(c.fillMode) +
           "/line:" + std::to_string(c.line);
}

void BM_Shape(benchmark::State& state, Case c)
{
    Drawing drawing;
    for (auto _ : state) {
        drawing.Draw(c);
        benchmark::DoNotOptimize(drawing.s.colorbuf.data());
    }
}

// Times every shape, fill mode and line once, then measures the slowest of them.
void BM_SlowestShape(benchmark::State& state)
{
    Drawing drawing;
    Case slowest{kShapes[0], 0, -1};
    // Starts below any measured time, so the first case always replaces it.
    double slowestTime = -1.0;
    // 22 shapes by 2 modes by 17 lines (from -1 to 15) is 748 draws. Each is timed once, outside
    // the benchmark loop, so one noisy sample can decide which case is chosen.
    for (const Shape& shape : kShapes)
        for (int mode : {0, 1})
            for (int line = -1; line <= 15; ++line) {
                const Case c{shape, mode, line};
                const auto start = std::chrono::steady_clock::now();
                drawing.Draw(c);
                const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (t > slowestTime) {
                    slowestTime = t;
                    slowest = c;
                }
            }
    for (auto _ : state) {
        drawing.Draw(slowest);
        benchmark::DoNotOptimize(drawing.s.colorbuf.data());
    }
    // The label names the case that was chosen, since the benchmark name alone does not show it.
    state.SetLabel(CaseName(slowest));
}

// Runs during static initialisation, and kRegistered exists only to force that. It registers
// BM_SlowestShape first, then 22 × 2 × 2 = 88 BM_Shape cases, using only lines -1 and 4.
const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_SlowestShape", BM_SlowestShape)->Unit(benchmark::kMillisecond);
    for (const Shape& shape : kShapes)
        for (int mode : {0, 1})
            for (int line : {-1, 4}) {
                const Case c{shape, mode, line};
                benchmark::RegisterBenchmark(("BM_Shape/" + CaseName(c)).c_str(), BM_Shape, c)
                    ->Unit(benchmark::kMicrosecond)
                    ->MinTime(0.05);
            }
    return true;
}();

} // namespace
