// Any bytes as the blazon in the blazon box, drawn as the Draw button draws it: normalisation,
// dictionary look-up, the field and partition painting, the marshalling of quartered and
// impaled arms. Every input is drawn in a fresh drawing context, so a fault found is the fault of
// that input alone. The dictionary is built from data/words.tsv and the charge word lists into a
// temporary folder at start and opened once.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "interpret/open_dictionary.h"
#include "raster/host.h"
#include "tables/data_build.h"

namespace {

struct Drawing {
    HeadlessHost host{[](std::string_view) {}};
    std::unique_ptr<DrawingState> s;
    std::filesystem::path folder;
};

Drawing* drawing = nullptr;

void RemoveFolder()
{
    std::filesystem::remove_all(drawing->folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    drawing = new Drawing;
    std::string pattern = (std::filesystem::temp_directory_path() / "vordale-fuzz-XXXXXX").string();
    drawing->folder = mkdtemp(pattern.data());
    std::atexit(RemoveFolder);
    std::vector<std::string> sources{VORDALE_SOURCE_DIR "/data/words.tsv"};
    for (const auto& entry : std::filesystem::directory_iterator(VORDALE_SOURCE_DIR "/data/charges"))
        if (entry.path().filename().string().ends_with("_words.tsv"))
            sources.push_back(entry.path().string());
    const TableStatus built = BuildWordTable(sources, (drawing->folder / "words1.db").string());
    if (!built.ok()) {
        std::fprintf(stderr, "cannot build the dictionary: %s\n", built.error().message.c_str());
        std::abort();
    }
    drawing->s = std::make_unique<DrawingState>(drawing->host);
    drawing->s->dataFolder = drawing->folder;
    // One connection for the run, kept by every drawing; it only remembers answers, so an input
    // draws the same whatever came before it.
    if (const auto error = OpenDictionary(*drawing->s)) {
        std::fprintf(stderr, "cannot open the dictionary: %s\n", error->c_str());
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    drawing->host.nameBox = "Fuzz";
    drawing->host.memo.assign(reinterpret_cast<const char*>(data), size);
    drawing->s->ResetForDraw();
    drawing->s->useEditBoxes = true;
    DrawArms(*drawing->s);
    return 0;
}
