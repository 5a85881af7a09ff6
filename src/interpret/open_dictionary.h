// The drawing state's word dictionary, made ready to read.
#pragma once

#include <optional>
#include <string>

struct InterpretState;

// Opens the state's dictionary; when the state has none yet, it gets the table "words1.db" in
// the data folder, which then stays open with the state. Returns the message that says why the
// dictionary cannot be read, or nothing.
std::optional<std::string> OpenDictionary(InterpretState& s);
