/*
 * Detects a help request among the arguments and prints the usage text to standard output.
 */
#include "cli/usage.h"

#include <cstdio>

bool AsksForHelp(std::span<const std::string> args)
{
    for (const std::string& arg : args) {
        // Arguments after "--" are taken as they are, so {"--", "-h"} gives false while {"-h",
        // "--"} gives true.
        if (arg == "--")
            return false;
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

void PrintUsage()
{
    std::fputs("usage: vordale                 open the window\n"
               "       vordale render [--surname S] [--stage] [--mantled] [--heraldic-colours] [--data DIR]\n"
               "                      -o FILE.bmp|FILE.png BLAZON\n"
               "       vordale explain [--data DIR] BLAZON\n"
               "       vordale batch [--jobs N] [--data DIR] INPUT.tsv OUTDIR\n"
               "       vordale print --pdf FILE [--surname S] [--mantled] [--data DIR] BLAZON\n"
               "       vordale catalogue -o FILE.png\n"
               "       vordale --help\n",
               stdout);
}
