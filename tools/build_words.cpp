// build_words SOURCE... TARGET: builds the word dictionary (words1.db) from data/words.tsv and
// the word lists of the charge pictures (data/charges/*_words.tsv). A malformed line, or a word
// listed twice, stops the build with a message naming the place; the old file then stays.
#include <cstdio>
#include <string>
#include <vector>

#include "tables/data_build.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: build_words SOURCE.tsv... TARGET.db\n");
        return 2;
    }
    const std::vector<std::string> sources(argv + 1, argv + argc - 1);
    const TableStatus built = BuildWordTable(sources, argv[argc - 1]);
    if (!built.ok()) {
        std::fprintf(stderr, "%s\n", built.error().message.c_str());
        return 1;
    }
    return 0;
}
