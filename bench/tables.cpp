// Table moves and searches on a generated surname table of 100,000 records.
// Goals: a move or a look-up under 0.1 ms; a filtered pass over every record under 50 ms.
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "tables/table.h"
#include "tables/table_file.h"

namespace {

// Sets the size of the table as well as the reserve done in the constructor.
constexpr int kRecords = 100000;

// Every syllable is at least two lowercase letters, so each surname is at least four letters long
// and starts with a lowercase letter before capitalisation.
const char* const kSyllables[] = {"ab", "bar", "cor", "dun", "el",  "fer", "gil", "har", "ing",
                                  "jon", "kel", "lor", "mac", "nor", "ost", "pen", "quin", "ros",
                                  "sto", "tal", "ven", "wil", "yar", "zel"};
const char* const kTinctures[] = {"Or", "Argent", "Gules", "Azure", "Sable", "Vert", "Purpure", "Ermine"};
const char* const kCharges[] = {"lion rampant", "eagle displayed", "mullets", "cross crosslets",
                                "escallops", "roses", "martlets", "boar's heads", "crescents", "annulets"};
const char* const kOrdinaries[] = {"a bend", "a fess", "a chevron", "a pale", "a saltire", "a cross", "a chief"};

// Takes a generator reply modulo the list size, so the index always lies within the list.
std::string Pick(std::mt19937& random, std::span<const char* const> words)
{
    return words[random() % words.size()];
}

// One table file for the whole run, in a folder removed at exit.
class GeneratedTable {
public:
    // The fixed seed 42 gives the same 100,000 records on every run. Failing to create or fill the
    // file aborts, because no benchmark here can run without it.
    GeneratedTable()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vordale-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        path_ = (folder_ / "vordale1.db").string();
        std::mt19937 random(42);
        std::vector<std::vector<FieldValue>> records;
        records.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            std::string surname;
            // random() % 3 gives 0 to 2, so a surname has 2, 3 or 4 syllables.
            const int syllables = 2 + static_cast<int>(random() % 3);
            for (int s = 0; s < syllables; ++s)
                surname += Pick(random, kSyllables);
            // Capitalises the first letter by its distance from 'a'; for example "bar" + "el"
            // becomes "Barel".
            surname[0] = static_cast<char>(surname[0] - 'a' + 'A');
            surnames_.push_back(surname);
            // Produces blazons such as "Or a bend Gules between three mullets Azure". The charge
            // words are lowercase, so "LION" can be found only by a case-blind search.
            std::string blazon = Pick(random, kTinctures) + " " + Pick(random, kOrdinaries) + " "
                                 + Pick(random, kTinctures) + " between three " + Pick(random, kCharges)
                                 + " " + Pick(random, kTinctures);
            // Only i = 0, 1000, 2000, and so on, get the suffix: 100 records in all, and these are
            // the records that "compony" finds.
            if (i % 1000 == 0)
                blazon += " a bordure compony";
            // The second field is 0 to 2. The last field is "T" when random() % 5 is not zero,
            // which is about four records in five, and "A" otherwise.
            records.push_back({surname, static_cast<int>(random() % 3), blazon, random() % 5 ? "T" : "A"});
        }
        if (!CreateTableFile(path_, kSurnameTable).ok())
            std::abort();
        TableResult<Table> table = Table::Open(path_, kSurnameTable);
        if (!table.ok() || !table.value().AddRecords(records).ok())
            std::abort();
    }
    // Uses the error_code overload so a failed removal at exit does not throw from the destructor.
    ~GeneratedTable()
    {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }

    // Each call opens a separate Table on the same file and aborts if it cannot, so each benchmark
    // starts from its own newly opened table.
    Table Open() const
    {
        TableResult<Table> table = Table::Open(path_, kSurnameTable);
        if (!table.ok())
            std::abort();
        return std::move(table).value();
    }
    const std::vector<std::string>& Surnames() const { return surnames_; }
    const std::string& Path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
    std::vector<std::string> surnames_;
};

// Generated once on first use and destroyed at program exit, which removes the temporary folder.
const GeneratedTable& Generated()
{
    static const GeneratedTable table;
    return table;
}

// Tries every start position where the word still fits. For "Or a lion" and "LION", positions 0 to
// 5 are tried, and the match is found at 5.
bool ContainsIgnoringCase(std::string_view text, std::string_view word)
{
    for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
        if (StartsWithIgnoringCase(text.substr(i), word))
            return true;
    }
    return false;
}

void BM_Open(benchmark::State& state)
{
    // Generates the table before the loop, so only the opening is timed.
    Generated();
    for (auto _ : state)
        benchmark::DoNotOptimize(Generated().Open());
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);

void BM_First(benchmark::State& state)
{
    Table table = Generated().Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.First());
}
BENCHMARK(BM_First)->Unit(benchmark::kMicrosecond);

void BM_Last(benchmark::State& state)
{
    Table table = Generated().Open();
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Last());
}
BENCHMARK(BM_Last)->Unit(benchmark::kMicrosecond);

void BM_Next(benchmark::State& state)
{
    Table table = Generated().Open();
    for (auto _ : state) {
        // When MoveBy's value is 0 the table goes back to First, and the walk continues from the
        // start.
        if (table.MoveBy(1).value() == 0)
            (void)table.First();
    }
}
BENCHMARK(BM_Next)->Unit(benchmark::kMicrosecond);

void BM_Previous(benchmark::State& state)
{
    // Starts at the last record so the backward walk has records to pass.
    Table table = Generated().Open();
    (void)table.Last();
    for (auto _ : state) {
        if (table.MoveBy(-1).value() == 0)
            (void)table.Last();
    }
}
BENCHMARK(BM_Previous)->Unit(benchmark::kMicrosecond);

// The main window's random start record: a move by up to 32767 records from the first.
void BM_MoveByThousands(benchmark::State& state)
{
    Table table = Generated().Open();
    // Each benchmark has its own fixed seed, so its sequence of moves or names repeats from run to
    // run.
    std::mt19937 random(7);
    for (auto _ : state) {
        (void)table.First();
        // random() % 32768 gives 0 to 32767, and each move is counted from the first record.
        benchmark::DoNotOptimize(table.MoveBy(static_cast<int>(random() % 32768)));
    }
}
BENCHMARK(BM_MoveByThousands)->Unit(benchmark::kMillisecond);

void BM_FindNearest(benchmark::State& state)
{
    Table table = Generated().Open();
    const std::vector<std::string>& surnames = Generated().Surnames();
    std::mt19937 random(9);
    for (auto _ : state) {
        const std::string& surname = surnames[random() % surnames.size()];
        // Surnames have at least four letters, so the prefix is always exactly four letters long.
        benchmark::DoNotOptimize(table.FindNearest(std::string_view(surname).substr(0, 4)));
    }
}
BENCHMARK(BM_FindNearest)->Unit(benchmark::kMicrosecond);

void BM_Locate(benchmark::State& state)
{
    Table table = Generated().Open();
    const std::vector<std::string>& surnames = Generated().Surnames();
    std::mt19937 random(11);
    for (auto _ : state) {
        const std::string& surname = surnames[random() % surnames.size()];
        // Every name searched for comes from the generated list, so each look-up is for a name the
        // table holds.
        benchmark::DoNotOptimize(table.Locate(surname));
    }
}
BENCHMARK(BM_Locate)->Unit(benchmark::kMicrosecond);

void BM_LocateMissing(benchmark::State& state)
{
    Table table = Generated().Open();
    // The only syllable starting with q is "quin", so every generated surname beginning with Q
    // begins "Quin", and "Qzx" matches none.
    for (auto _ : state)
        benchmark::DoNotOptimize(table.Locate("Qzx"));
}
BENCHMARK(BM_LocateMissing)->Unit(benchmark::kMicrosecond);

// A full pass through every record with the origin filter and the search-box callback: the
// record count the main window takes, and the worst case of a word search.
void BM_FilteredPass(benchmark::State& state)
{
    Table table = Generated().Open();
    (void)table.SetFilter("Origin='T'");
    table.SetRecordFilter([](const RecordView& r) { return ContainsIgnoringCase(r.Text("Blazon"), "LION"); });
    int visible = 0;
    // Each RecordCount walks the records again; visible keeps the count from the last pass for the
    // report.
    for (auto _ : state)
        visible = table.RecordCount().value();
    state.counters["visible"] = visible;
}
BENCHMARK(BM_FilteredPass)->Unit(benchmark::kMillisecond);

// The same pass with only the callback, as with "Combined" and a word in the search box.
void BM_CallbackPass(benchmark::State& state)
{
    Table table = Generated().Open();
    // Only the roughly 100 records that carry the bordure suffix pass this callback.
    table.SetRecordFilter([](const RecordView& r) { return ContainsIgnoringCase(r.Text("Blazon"), "compony"); });
    int visible = 0;
    for (auto _ : state)
        visible = table.RecordCount().value();
    state.counters["visible"] = visible;
}
BENCHMARK(BM_CallbackPass)->Unit(benchmark::kMillisecond);

// Next with a rare search word: each move passes about a thousand hidden records.
void BM_NextRareMatch(benchmark::State& state)
{
    Table table = Generated().Open();
    table.SetRecordFilter([](const RecordView& r) { return ContainsIgnoringCase(r.Text("Blazon"), "compony"); });
    (void)table.First();
    for (auto _ : state) {
        // With one match every 1000 records, each step passes about 999 hidden records before it
        // stops.
        if (table.MoveBy(1).value() == 0)
            (void)table.First();
    }
}
BENCHMARK(BM_NextRareMatch)->Unit(benchmark::kMicrosecond);

// The engine's own cost of a pass: the callback reads one field and accepts nothing.
void BM_EnginePass(benchmark::State& state)
{
    Table table = Generated().Open();
    // No generated blazon is empty, so the callback rejects every record and the count is 0.
    table.SetRecordFilter([](const RecordView& r) { return r.Text("Blazon").empty(); });
    for (auto _ : state)
        benchmark::DoNotOptimize(table.RecordCount().value());
}
BENCHMARK(BM_EnginePass)->Unit(benchmark::kMillisecond);

// One committed add (a user's Add, or one line of an import).
void BM_Add(benchmark::State& state)
{
    Table table = Generated().Open();
    // The counter gives each added record a new surname: Added0, Added1, and so on.
    int n = 0;
    for (auto _ : state) {
        const std::string surname = "Added" + std::to_string(n++);
        benchmark::DoNotOptimize(table.Add(std::vector<FieldValue>{surname, 0, "Or a bend azure", "A"}));
    }
}
// The count is fixed at 200 added records. This benchmark is registered last, so the benchmarks
// above it run on the 100,000 generated records alone.
BENCHMARK(BM_Add)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
