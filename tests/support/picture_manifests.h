// The rows of the picture manifests (data/charges/*.tsv, not the word lists), as they stand in
// the source tree: FILE, SVG, HINTS, BEND, PHRASE.
#pragma once

#include <string>
#include <vector>

struct ManifestRow {
    std::string where;                 // "beasts.tsv line 12"
    std::vector<std::string> columns;  // the tab-separated fields, however many there are
};

std::vector<ManifestRow> PictureManifestRows();
