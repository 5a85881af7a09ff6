/*
 * Replaces the process with the window program found in the same folder as this executable.
 */
#include "cli/start_window.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

int StartWindow(char** argv)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc/self/exe the folder comes from argv[0], which may be relative to the current
    // folder.
    const std::filesystem::path window = (error ? std::filesystem::path(argv[0]) : self).parent_path() / "vordale_window";
    ::execv(window.c_str(), argv);
    std::fprintf(stderr, "vordale: cannot start %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}
