// Reading the sources of the delivered tables: tab-separated lines, with blank lines and
// lines starting with "#" ignored. A line that does not fit stops the reading with a message
// naming the source and the line number.
//
//   data/words.tsv     WORD <TAB> Type <TAB> Sub1 <TAB> Sub2
//   data/armorial.tsv  Surname <TAB> Id <TAB> Blazon        (records get Origin "T")
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/record.h"
#include "tables/table_error.h"

using SourceRecords = std::vector<std::vector<FieldValue>>;

// Where each word of the dictionary was read, by the word in lower case: the source's name and
// the line number. The dictionary is built from several sources, and a word may appear in only
// one of them.
struct WordPlace {
    std::string source;
    int line = 0;
};
using WordPlaces = std::map<std::string, WordPlace>;

// Records in kWordTable field order. A word must be one word of at most 19 characters, and
// may appear only once (ignoring case): a second entry could never be found. `places` holds
// the words of the sources read before this one and receives this source's.
TableResult<SourceRecords> ParseWordSource(std::string_view text, std::string_view sourceName,
                                           WordPlaces& places);
TableResult<SourceRecords> ParseWordSource(std::string_view text, std::string_view sourceName);

// Records in kSurnameTable field order. Surnames hold at most 30 characters and blazons at
// most 199, the sizes the program reads.
TableResult<SourceRecords> ParseArmorialSource(std::string_view text, std::string_view sourceName);
