// Time to paint the whole shield through FillSpan, as the field parser paints a plain field:
// one run per row from the top to baseLine. Goal: under 0.2 ms per field.
#include <benchmark/benchmark.h>

#include "raster/fill_span.h"
#include "raster/host.h"
#include "raster/raster_state.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"

static void PlainField(benchmark::State& state)
{
    HeadlessHost host{[](std::string_view) {}};
    RasterState s(host);
    s.shieldBitmap = Bitmap(415, 521, kTeal);
    SetUpShield(s);
    int tincture = kOr;
    for (auto _ : state) {
        s.groupTincture[0] = tincture;
        for (int y = 0; y <= s.baseLine; ++y)
            FillSpan(s, 0, y, s.shieldWidth);
        tincture = (tincture + 1) % (kPurpure + 1);
        benchmark::DoNotOptimize(s.shieldBitmap.data());
    }
}
BENCHMARK(PlainField)->Unit(benchmark::kMicrosecond);

static void ChequyField(benchmark::State& state)
{
    HeadlessHost host{[](std::string_view) {}};
    RasterState s(host);
    s.shieldBitmap = Bitmap(415, 521, kTeal);
    SetUpShield(s);
    s.groupTincture[0] = kChequy;
    s.fieldTinctures = {kGules, kArgent, 0};
    for (auto _ : state) {
        for (int y = 0; y <= s.baseLine; ++y)
            FillSpan(s, 0, y, s.shieldWidth);
        benchmark::DoNotOptimize(s.shieldBitmap.data());
    }
}
BENCHMARK(ChequyField)->Unit(benchmark::kMicrosecond);
