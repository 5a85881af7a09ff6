/*
 * Measures how much of a list of blazons the program draws without loss. MeasureCoverage draws
 * each entry in one reused DrawingState. For each entry it records the words not understood,
 * whether the placeholder picture was painted and whether the dictionary failed. CoverageReport
 * turns these readings into a whole count, a percentage and a ranking of unknown words.
 */
#include "cli/blazon_coverage.h"

#include <algorithm>
#include <map>
#include <memory>

#include "base/ascii_case.h"
#include "charges/picture_names.h"
#include "cli/command_picture.h"
#include "draw/drawing_state.h"
#include "interpret/open_dictionary.h"
#include "raster/host.h"

namespace {

bool PaintedPlaceholder(const DrawingState& s)
{
    // The placeholder is recognised by its file name with the default extension, compared against
    // every picture painted in the last drawing.
    const std::string placeholder = PictureFileName(kPlaceholderPicture, kDefaultPictureExtension);
    const auto& painted = s.pictures.paintedPictures;
    return std::any_of(painted.begin(), painted.end(), [&](const PaintedPicture& p) { return p.file == placeholder; });
}

}  // namespace

std::size_t CoverageReport::WholeCount() const
{
    return std::size_t(std::count_if(readings.begin(), readings.end(), [](const BlazonReading& r) { return r.Whole(); }));
}

double CoverageReport::WholeShare() const
{
    // For example, 3 whole readings out of 4 give 75.0.
    return readings.empty() ? 0.0 : 100.0 * double(WholeCount()) / double(readings.size());
}

std::vector<std::pair<std::string, std::size_t>> CoverageReport::FrequentUnknownWords(std::size_t most) const
{
    std::map<std::string, std::size_t> counts;
    for (const BlazonReading& reading : readings) {
        // Each word counts once per blazon: "Gules" and "gules" in one blazon both fold to "gules"
        // and add one to its count.
        std::vector<std::string> seen;
        for (const std::string& word : reading.notUnderstood) {
            std::string folded = LowerAsciiText(word);
            if (std::find(seen.begin(), seen.end(), folded) == seen.end())
                seen.push_back(std::move(folded));
        }
        for (const std::string& word : seen)
            ++counts[word];
    }
    std::vector<std::pair<std::string, std::size_t>> words(counts.begin(), counts.end());
    // The map already orders words alphabetically, and stable_sort keeps that order among equal
    // counts, so ties come out alphabetical.
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    words.resize(std::min(words.size(), most));
    return words;
}

CoverageReport MeasureCoverage(const std::filesystem::path& dataFolder, std::span<const CoverageEntry> entries)
{
    CoverageReport report;
    // Messages shown during the drawings are discarded; the readings carry what the report needs.
    HeadlessHost host([](std::string_view) {});
    // One context for all, put back to its fresh values before each drawing as a batch worker
    // does: the dictionary and the decoded pictures are read once.
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = dataFolder;
    // The result is not checked here; a failure shows up in each entry's dictionaryFailure
    // instead.
    OpenDictionary(*state);
    for (const CoverageEntry& entry : entries) {
        DrawingState& s = *state;
        s.ResetForDraw();
        host.nameBox = entry.name;
        host.memo = entry.blazon;
        // false asks for the image area only, not the whole stage.
        DrawCommandPicture(s, false);
        report.readings.push_back({entry, s.notUnderstood, PaintedPlaceholder(s), s.dictionaryFailure.has_value()});
    }
    return report;
}
