// build_armorial SOURCE TARGET: creates the surname table (vordale1.db) from data/armorial.tsv
// when none is at TARGET. An existing table holds the user's own records and is kept as it is.
#include <cstdio>

#include "tables/data_build.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: build_armorial SOURCE.tsv TARGET.db\n");
        return 2;
    }
    const TableResult<SurnameTableBuild> built = BuildSurnameTableIfMissing(argv[1], argv[2]);
    if (!built.ok() && built.error().code == TableErrorCode::Missing) {
        // The armorial is optional while the program's data is being put together.
        std::fprintf(stderr, "%s No surname table was made.\n", built.error().message.c_str());
        return 0;
    }
    if (!built.ok()) {
        std::fprintf(stderr, "%s\n", built.error().message.c_str());
        return 1;
    }
    return 0;
}
