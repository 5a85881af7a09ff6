// TableWordDictionary: the word dictionary "words1.db" read through the table engine. The
// table is opened on the first interpretation and stays open for the life of the object; every
// look-up is the engine's partial-key locate, and its answer (but never a failed read) is remembered, so a word is read
// from the table once per run however often it is drawn. One object serves one drawing
// context at a time.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "interpret/word_dictionary.h"

class Table;

inline constexpr const char* kWordTableFile = "words1.db";

class TableWordDictionary : public WordDictionary {
public:
    explicit TableWordDictionary(std::filesystem::path file);
    ~TableWordDictionary() override;

    std::optional<std::string> Open() override;
    std::optional<WordEntry> Locate(std::string_view prefix) override;
    std::optional<std::string> ReadError() const override { return readError_; }

private:
    std::filesystem::path file_;
    std::unique_ptr<Table> table_;
    std::unordered_map<std::string, std::optional<WordEntry>> answers_;
    std::optional<std::string> readError_;
};
