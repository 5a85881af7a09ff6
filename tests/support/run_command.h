// Running a command line through the shell, as a user would, and keeping what it wrote.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct CommandResult {
    int status = -1;  // the exit status; -1 when the command did not exit normally
    std::string out;  // what it wrote to standard output
    std::string err;  // and to standard error
};

// The text as one word for the shell, whatever it holds.
std::string ShellQuoted(std::string_view text);
// Runs `command` (already quoted for the shell) in `folder`; its output is caught in the files
// "out.txt" and "err.txt" of `scratch`.
CommandResult RunCommand(const std::string& command, const std::filesystem::path& folder,
                         const std::filesystem::path& scratch);
