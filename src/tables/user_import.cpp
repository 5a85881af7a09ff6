#include "tables/user_import.h"

#include <optional>

#include "tables/text_encoding.h"
#include "tables/text_lines.h"

namespace {

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

// Tabs are fine inside a blazon; every other control character means the line is not text.
bool IsControl(char32_t c) { return (c < 0x20 && c != U'\t') || (c >= 0x7F && c < 0xA0); }

bool AllBlank(std::u32string_view text)
{
    for (const char32_t c : text)
        if (!IsBlank(c))
            return false;
    return true;
}

std::optional<SkipReason> ParseLine(std::string_view bytes, UserRecord& record)
{
    std::u32string text;
    if (auto utf8 = DecodeUtf8(bytes))
        text = std::move(*utf8);
    else
        text = DecodeCp1252(bytes);

    for (const char32_t c : text)
        if (IsControl(c))
            return SkipReason::Binary;
    if (AllBlank(text))
        return SkipReason::Empty;

    // A tab parts surname and blazon as well as a space does: a name holds neither.
    const std::size_t space = text.find_first_of(U" \t");
    if (space == 0 || space == std::u32string::npos || space >= kSurnameSearchChars)
        return SkipReason::NoSurname;
    const std::u32string_view view(text);
    const std::u32string_view blazon = view.substr(space + 1);
    if (AllBlank(blazon))
        return SkipReason::NoBlazon;
    if (blazon.size() > kMaxBlazonChars)
        return SkipReason::BlazonTooLong;

    record.surname = ToUtf8(view.substr(0, space));
    record.blazon = ToUtf8(blazon);
    return std::nullopt;
}

}  // namespace

UserImport ParseUserFile(std::string_view bytes)
{
    UserImport result;
    for (const TextLine& line : SplitLines(bytes)) {
        UserRecord record;
        if (const auto reason = ParseLine(line.text, record))
            result.skipped.push_back({line.number, *reason});
        else
            result.records.push_back(std::move(record));
    }
    return result;
}
