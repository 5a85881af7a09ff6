// WordDictionary: the heraldic word dictionary as the interpreter reads it. Its one question is
// a partial-key look-up: the first entry, in the order of the word index, whose word begins
// with the given letters, without regard to case. An exact entry therefore wins over longer
// words that begin the same way, and a truncated word takes the entry it begins.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One row of the dictionary: the word class (Type) and its two sub-codes.
struct WordEntry {
    int type = -1;
    int sub1 = 0;
    int sub2 = 0;

    bool operator==(const WordEntry&) const = default;
};

// Word classes the field reads.
inline constexpr int kNotInDictionary = -1;
inline constexpr int kTinctureWord = 1;
inline constexpr int kPartitionWord = 2;
inline constexpr int kLineWord = 3;
inline constexpr int kNumberWord = 5;

class WordDictionary {
public:
    virtual ~WordDictionary() = default;

    // Makes the dictionary ready to be read; nothing when it is (or already was), otherwise
    // the message that says why it cannot be read. A later call tries again.
    virtual std::optional<std::string> Open() = 0;

    // The first entry whose word begins with prefix, ignoring case; nothing when none does or
    // the dictionary is not open. An empty prefix finds nothing.
    virtual std::optional<WordEntry> Locate(std::string_view prefix) = 0;

    // Why the most recent Locate could not read the dictionary (so its "nothing" says nothing
    // about the word); nothing when it could.
    virtual std::optional<std::string> ReadError() const { return std::nullopt; }
};

// A dictionary held in memory, in the order of the word index (words compared without regard
// to case, rows of equal words in the order given).
class MemoryWordDictionary : public WordDictionary {
public:
    struct Row {
        std::string word;
        WordEntry entry;
    };

    explicit MemoryWordDictionary(std::vector<Row> rows);

    std::optional<std::string> Open() override { return std::nullopt; }
    std::optional<WordEntry> Locate(std::string_view prefix) override;

private:
    std::vector<Row> rows_; // sorted by folded word
};
