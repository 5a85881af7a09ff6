// The catalogue sheet: every charge picture the program has, each drawn on two small shields
// through the real drawing code, so a person sees at once what the program knows.
#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "raster/bitmap.h"

// One picture of a manifest (FILE SVG HINTS BEND PHRASE): its file and a phrase that leads to it.
struct CatalogueEntry {
    std::string file;
    std::string phrase;
};

std::vector<CatalogueEntry> ReadCatalogueManifest(std::istream& in);
// The manifests (*.tsv, not the *_words.tsv word lists) of a folder, in file name order.
std::vector<CatalogueEntry> ReadCatalogueFolder(const std::filesystem::path& folder);

// The two shields of an entry: the charge Or on Azure, then Argent on Sable, which shows the
// grey outline a metal charge gets on a dark field.
struct CatalogueBlazons {
    std::string gold;
    std::string silver;
};
CatalogueBlazons CatalogueBlazonsOf(const CatalogueEntry& entry);

// The grid: entries fill rows of kCatalogueColumns cells, each holding the two shields side by
// side with the file name and phrase beneath.
inline constexpr int kCatalogueColumns = 6;
inline constexpr int kCatalogueShieldWidth = 103;
inline constexpr int kCatalogueShieldHeight = 117;
inline constexpr int kCatalogueCellWidth = 2 * kCatalogueShieldWidth + 30;
inline constexpr int kCatalogueTextHeight = 34;
inline constexpr int kCatalogueCellHeight = kCatalogueShieldHeight + kCatalogueTextHeight + 12;
inline constexpr int kCatalogueTitleHeight = 40;
static_assert(kCatalogueCellWidth > 2 * kCatalogueShieldWidth);

struct CatalogueCell {
    int x = 0;
    int y = 0;
};
CatalogueCell CatalogueCellAt(int index);
int CatalogueSheetWidth();
int CatalogueSheetHeight(int entries);

// The image area after drawing blazon as the Draw button does, with the program's files in
// dataFolder (empty: the current folder).
Bitmap DrawCatalogueShield(const std::filesystem::path& dataFolder, const std::string& blazon);
