/*
 * Collects the rows of every picture manifest under data/charges in the source tree. It skips
 * files that do not end in .tsv and the word lists ending in "_words.tsv". Each remaining line
 * that is neither blank nor a comment is split at tabs and labelled with its file name and line
 * number. The directory iterator gives no fixed order, so files come in whatever order the file
 * system lists them.
 */
#include "support/picture_manifests.h"

#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<ManifestRow> PictureManifestRows()
{
    std::vector<ManifestRow> rows;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VORDALE_SOURCE_DIR) / "data/charges")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".tsv" || name.ends_with("_words.tsv"))
            continue;
        std::ifstream manifest(entry.path());
        // Every line is counted, including skipped blanks and comments, so each label matches the
        // line in the file.
        int lineNumber = 0;
        for (std::string line; std::getline(manifest, line);) {
            ++lineNumber;
            if (line.empty() || line[0] == '#')
                continue;
            ManifestRow row{name + " line " + std::to_string(lineNumber), {}};
            std::istringstream fields(line);
            // A trailing tab adds no empty column, because getline stops at the end of the stream:
            // "a\tb\t" gives two columns.
            for (std::string field; std::getline(fields, field, '\t');)
                row.columns.push_back(field);
            rows.push_back(std::move(row));
        }
    }
    return rows;
}
