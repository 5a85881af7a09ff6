/*
 * Builds the catalogue. Tab-separated manifests are read into entries of file and phrase, and each
 * entry becomes two blazons. Cells are laid out in a grid below a title band. Each shield is drawn
 * without a display, through the same path as the Draw button.
 */
#include "stage/catalogue_sheet.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include "draw/draw_commands.h"
#include "draw/drawing_state.h"
#include "raster/host.h"
#include "stage/stage_view.h"

std::vector<CatalogueEntry> ReadCatalogueManifest(std::istream& in)
{
    std::vector<CatalogueEntry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Splits at every tab and keeps empty fields, so "a\t\tb" gives three fields; the text
        // after the last tab is added below.
        for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
            fields.push_back(line.substr(start, tab - start));
            start = tab + 1;
        }
        fields.push_back(line.substr(start));
        // A line with fewer than five fields, or an empty first or fifth field, is skipped; the
        // fifth field is the phrase.
        if (fields.size() >= 5 && !fields[0].empty() && !fields[4].empty())
            entries.push_back({fields[0], fields[4]});
    }
    return entries;
}

std::vector<CatalogueEntry> ReadCatalogueFolder(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> manifests;
    std::error_code error;
    // A folder that cannot be read sets error and yields no entries instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name.ends_with(".tsv") && !name.ends_with("_words.tsv"))
            manifests.push_back(item.path());
    }
    std::sort(manifests.begin(), manifests.end());
    std::vector<CatalogueEntry> entries;
    for (const auto& manifest : manifests) {
        std::ifstream in(manifest);
        for (CatalogueEntry& entry : ReadCatalogueManifest(in))
            entries.push_back(std::move(entry));
    }
    return entries;
}

CatalogueBlazons CatalogueBlazonsOf(const CatalogueEntry& entry)
{
    return {"Azure " + entry.phrase + " or", "Sable " + entry.phrase + " argent"};
}

CatalogueCell CatalogueCellAt(int index)
{
    return {(index % kCatalogueColumns) * kCatalogueCellWidth,
            kCatalogueTitleHeight + (index / kCatalogueColumns) * kCatalogueCellHeight};
}

int CatalogueSheetWidth()
{
    return kCatalogueColumns * kCatalogueCellWidth;
}

int CatalogueSheetHeight(int entries)
{
    // Rounds up to whole rows: 7 entries fill 2 rows, so the height is 40 + 2 × 163 = 366.
    const int rows = (entries + kCatalogueColumns - 1) / kCatalogueColumns;
    return kCatalogueTitleHeight + rows * kCatalogueCellHeight;
}

Bitmap DrawCatalogueShield(const std::filesystem::path& dataFolder, const std::string& blazon)
{
    // Each shield gets its own host and state, so no setting carries over from one entry to the
    // next.
    HeadlessHost host([](std::string_view) {});
    host.memo = blazon;
    auto state = std::make_unique<DrawingState>(host);
    state->dataFolder = dataFolder;
    state->useEditBoxes = true;
    DrawBtnClick(*state);
    return ImageView(*state);
}
