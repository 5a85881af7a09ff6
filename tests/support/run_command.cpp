/*
 * Runs a shell command through std::system inside a given folder. Its output and errors are
 * redirected into files in a scratch folder and read back with ReadFile. ShellQuoted protects the
 * folder and file paths inside the built command line.
 */
#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/read_file.h"

std::string ShellQuoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

CommandResult RunCommand(const std::string& command, const std::filesystem::path& folder,
                         const std::filesystem::path& scratch)
{
    const std::filesystem::path out = scratch / "out.txt";
    const std::filesystem::path err = scratch / "err.txt";
    const std::string line = "cd " + ShellQuoted(folder.string()) + " && " + command + " > " +
                             ShellQuoted(out.string()) + " 2> " + ShellQuoted(err.string());
    const int status = std::system(line.c_str());
    // A command ended by a signal has no exit status, so -1 is returned.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out), ReadFile(err)};
}
