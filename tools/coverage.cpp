// coverage RUN_FOLDER FILE...: draws every blazon of each file (data/corpus/real_blazons.tsv,
// data/armorial.tsv) with the dictionary and pictures of the run folder and prints, for each,
// the words not understood and whether the placeholder picture was painted; then per file the
// share drawn whole and the most frequent unknown words. scripts/coverage builds and runs it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/blazon_coverage.h"
#include "interpret/unknown_words.h"

namespace {

constexpr std::size_t kFrequentWords = 20;

void PrintReading(const BlazonReading& r)
{
    std::string verdict;
    if (r.dictionaryFailed)
        verdict = "dictionary not read";
    if (!r.notUnderstood.empty())
        verdict = "not understood: " + JoinWords(r.notUnderstood);
    if (r.placeholder)
        verdict += std::string(verdict.empty() ? "" : "; ") + "placeholder painted";
    std::printf("%zu\t%s\t%s\t%s\n", r.entry.line, r.entry.name.c_str(), r.Whole() ? "whole" : verdict.c_str(),
                r.entry.blazon.c_str());
}

void PrintSummary(const std::string& file, const CoverageReport& report)
{
    std::printf("%s: %zu of %zu drawn whole (%.1f%%)\n", file.c_str(), report.WholeCount(), report.readings.size(),
                report.WholeShare());
    std::string words;
    for (const auto& [word, count] : report.FrequentUnknownWords(kFrequentWords))
        words += (words.empty() ? "" : ", ") + word + " " + std::to_string(count);
    std::printf("%s: most frequent words not understood: %s\n", file.c_str(), words.empty() ? "none" : words.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: coverage RUN_FOLDER FILE.tsv...\n");
        return 2;
    }
    const std::filesystem::path runFolder = argv[1];
    std::vector<std::pair<std::string, CoverageReport>> reports;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "coverage: cannot read %s\n", argv[i]);
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        const auto entries = ReadCoverageEntries(text.str());
        reports.emplace_back(argv[i], MeasureCoverage(runFolder, entries));
        std::printf("== %s\n", argv[i]);
        for (const BlazonReading& reading : reports.back().second.readings)
            PrintReading(reading);
    }
    // The figures last, where a reader of the long list finds them.
    for (const auto& [file, report] : reports)
        PrintSummary(file, report);
    return 0;
}
