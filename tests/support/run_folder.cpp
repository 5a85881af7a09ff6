/*
 * Uses VORDALE_RUN_DIR when it is set; otherwise it returns the relative "run", resolved against
 * the current folder.
 */
#include "support/run_folder.h"

#include <cstdlib>

std::filesystem::path RunFolder()
{
    const char* run = std::getenv("VORDALE_RUN_DIR");
    return run ? run : "run";
}
