#include "interpret/table_word_dictionary.h"

#include "interpret/text_routines.h"
#include "tables/table.h"

TableWordDictionary::TableWordDictionary(std::filesystem::path file) : file_(std::move(file)) {}

TableWordDictionary::~TableWordDictionary() = default;

std::optional<std::string> TableWordDictionary::Open()
{
    if (table_)
        return std::nullopt;
    auto opened = Table::Open(file_.string(), kWordTable);
    if (!opened.ok())
        return opened.error().message;
    table_ = std::make_unique<Table>(std::move(opened).value());
    return std::nullopt;
}

std::optional<WordEntry> TableWordDictionary::Locate(std::string_view prefix)
{
    readError_.reset();
    if (prefix.empty() || !table_)
        return std::nullopt;
    std::string key = LowerAsciiText(prefix);
    if (const auto known = answers_.find(key); known != answers_.end())
        return known->second;

    // A failed read (a lock held too long, a damaged page) is no answer: it is not remembered,
    // so the same word is read again once the file can be read.
    const auto found = table_->Locate(key);
    if (!found.ok()) {
        readError_ = found.error().message;
        return std::nullopt;
    }
    std::optional<WordEntry> answer;
    if (found.value()) {
        answer = WordEntry{int(table_->Integer("Type")), int(table_->Integer("Sub1")),
                           int(table_->Integer("Sub2"))};
    }
    answers_.emplace(std::move(key), answer);
    return answer;
}
