// Interpretation time per blazon over the delivered armorial: normalisation alone, the word
// reading (normalisation and both look-up passes), and the reading with the field painted.
// The goal for the last is under 0.3 ms a blazon. Quartered and impaled arms are left out:
// the marshalling interprets each of their parts as plain arms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "interpret/interpret_state.h"
#include "interpret/normalise_blazon.h"
#include "interpret/open_dictionary.h"
#include "interpret/parse_field.h"
#include "interpret/read_blazon.h"
#include "interpret/text_routines.h"
#include "interpret/word_dictionary.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"

namespace {

// Collects the blazon of each armorial line as the text after the second tab, skipping empty lines
// and lines that start with '#'. For "a\tb\tAzure a bend Or" the tabs sit at 1 and 3, so the
// blazon is "Azure a bend Or".
std::vector<std::string> PlainBlazons()
{
    std::vector<std::string> blazons;
    std::ifstream in(VORDALE_SOURCE_DIR "/data/armorial.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        // A line with no tab gives npos, and npos + 1 wraps to 0, so the second search also fails
        // and the line is skipped, as is a line with only one tab.
        const auto tab = line.find('\t', line.find('\t') + 1);
        if (tab == std::string::npos)
            continue;
        std::string blazon = line.substr(tab + 1);
        // A line is kept only when FindText finds neither "quarterly 1" nor "impaling:" in it.
        if (!FindText(blazon, "quarterly 1") && !FindText(blazon, "impaling:"))
            blazons.push_back(std::move(blazon));
    }
    return blazons;
}

// Fixture shared by the three benchmarks. Members are initialised in declaration order, so host
// exists before the state that is built on it. The constructor body runs after all members,
// including the blazon list, are ready.
struct Bench {
    Bench()
    {
        s->dataFolder = VORDALE_RUN_DIR;
        // A dictionary error is stored rather than thrown, and Ready turns it into a skipped
        // benchmark.
        error = OpenDictionary(*s);
        s->shieldBitmap = Bitmap(415, 521, kTeal);
        SetUpShield(*s);
        // Runs after SetUpShield, so it uses the colorbufSize value that call leaves behind.
        s->counterBits.assign(std::size_t(s->colorbufSize), false);
    }

    HeadlessHost host{[](std::string_view) {}};
    std::unique_ptr<InterpretState> s = std::make_unique<InterpretState>(host);
    std::optional<std::string> error;
    std::vector<std::string> blazons = PlainBlazons();
};

// Built on the first call, before any timing loop starts, so the file read and dictionary opening
// are never timed.
Bench& Shared()
{
    static Bench bench;
    return bench;
}

// An empty blazon list is reported before a dictionary error. The function returns true only when
// neither problem is present.
bool Ready(benchmark::State& state, const Bench& b)
{
    if (b.blazons.empty())
        state.SkipWithError("no armorial in data/armorial.tsv");
    else if (b.error)
        state.SkipWithError(b.error->c_str());
    return !b.blazons.empty() && !b.error;
}

void BM_NormaliseBlazon(benchmark::State& state)
{
    Bench& b = Shared();
    if (!Ready(state, b))
        return;
    // The index wraps with the modulo, so three blazons are read as 0, 1, 2, 0, and so on.
    std::size_t i = 0;
    for (auto _ : state) {
        // A fresh copy each iteration leaves b.blazons unchanged whatever NormaliseBlazon does
        // with its argument. The copy's cost falls inside the timing.
        std::string text = b.blazons[i++ % b.blazons.size()];
        NormaliseBlazon(text, 0, 1, 2);
        benchmark::DoNotOptimize(text);
    }
    // Makes the report show blazons per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NormaliseBlazon);

void BM_ReadBlazonWords(benchmark::State& state)
{
    Bench& b = Shared();
    if (!Ready(state, b))
        return;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadBlazonWords(*b.s, *b.s->dictionary, b.blazons[i++ % b.blazons.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadBlazonWords);

void BM_ReadAndPaintField(benchmark::State& state)
{
    Bench& b = Shared();
    if (!Ready(state, b))
        return;
    std::size_t i = 0;
    for (auto _ : state) {
        // ParseField works on the state this call leaves, so the two calls must stay in this
        // order. The same state is reused across blazons with no reset.
        ReadBlazonWords(*b.s, *b.s->dictionary, b.blazons[i++ % b.blazons.size()]);
        ParseField(*b.s);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadAndPaintField)->Unit(benchmark::kMicrosecond);

} // namespace
