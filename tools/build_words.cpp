// build_words SOURCE TARGET: builds the word dictionary (words1.db) from data/words.tsv.
// A malformed line stops the build with a message naming its line; the old file then stays.
#include <cstdio>

#include "tables/data_build.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_words SOURCE.tsv TARGET.db\n");
        return 2;
    }
    const TableStatus built = BuildWordTable(argv[1], argv[2]);
    if (!built.ok()) {
        std::fprintf(stderr, "%s\n", built.error().message.c_str());
        return 1;
    }
    return 0;
}
