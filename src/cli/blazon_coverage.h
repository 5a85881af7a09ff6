// How much of real wording the program reads: every blazon drawn as `vordale render` draws it
// (marshalled arms quarter by quarter), with the words the dictionary did not know and whether
// a charge fell back to the placeholder picture. A blazon is drawn whole when neither happened.
// scripts/coverage prints the figures; a test holds them against data/corpus/coverage_floor.tsv.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "cli/coverage_entries.h"

struct BlazonReading {
    CoverageEntry entry;
    std::vector<std::string> notUnderstood;  // over every quarter, each once, as written
    bool placeholder = false;                // the placeholder picture was painted
    bool dictionaryFailed = false;           // nothing could be read

    bool Whole() const { return notUnderstood.empty() && !placeholder && !dictionaryFailed; }
};

struct CoverageReport {
    std::vector<BlazonReading> readings;

    std::size_t WholeCount() const;
    // The percentage of blazons drawn whole; 0 for no blazons.
    double WholeShare() const;
    // Unknown words, folded to lower case, with the number of blazons they occur in; the most
    // frequent first, ties in alphabetical order; at most `most` of them.
    std::vector<std::pair<std::string, std::size_t>> FrequentUnknownWords(std::size_t most) const;
};

// Draws every entry with the dictionary and pictures of dataFolder (a run folder), each in a
// context as fresh as the one `vordale render` draws in.
CoverageReport MeasureCoverage(const std::filesystem::path& dataFolder, std::span<const CoverageEntry> entries);
