/*
 * Lazily gives the state a table dictionary, from its data-folder path or else the bare file name,
 * then opens it on every call.
 */
#include "interpret/open_dictionary.h"

#include "interpret/interpret_state.h"
#include "interpret/table_word_dictionary.h"
#include "raster/data_file.h"

std::optional<std::string> OpenDictionary(InterpretState& s)
{
    if (!s.dictionary) {
        const auto file = DataFile(s, kWordTableFile).value_or(std::filesystem::path(kWordTableFile));
        s.dictionary = std::make_shared<TableWordDictionary>(file);
    }
    return s.dictionary->Open();
}
