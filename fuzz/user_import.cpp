// Any bytes as a user import file. Besides the sanitizers, checks that every line is accounted
// for, as a record or a skipped line, in order, and that no record breaks the blazon limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tables/user_import.h"

static std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const UserImport result = ParseUserFile(bytes);

    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < bytes.size(); ++lines) {
        const std::size_t end = bytes.find('\n', at);
        at = end == std::string_view::npos ? bytes.size() : end + 1;
    }
    if (result.records.size() + result.skipped.size() != lines)
        std::abort();
    std::size_t previous = 0;
    for (const SkippedLine& skipped : result.skipped) {
        if (skipped.line <= previous || skipped.line > lines)
            std::abort();
        previous = skipped.line;
    }
    for (const UserRecord& record : result.records)
        if (record.surname.empty() || record.blazon.empty() || CharacterCount(record.blazon) > kMaxBlazonChars)
            std::abort();
    return 0;
}
