#include "interpret/open_dictionary.h"

#include "interpret/table_word_dictionary.h"
#include "raster/data_file.h"
#include "raster/drawing_state.h"

std::optional<std::string> OpenDictionary(DrawingState& s)
{
    if (!s.dictionary) {
        const auto file = DataFile(s, kWordTableFile).value_or(std::filesystem::path(kWordTableFile));
        s.dictionary = std::make_shared<TableWordDictionary>(file);
    }
    return s.dictionary->Open();
}
