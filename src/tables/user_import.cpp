#include "tables/user_import.h"

#include <array>
#include <optional>

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; 0 marks the five bytes it leaves unused.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
static_assert(kCp1252High.size() == 0xA0 - 0x80);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::u32string> DecodeUtf8(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        std::size_t length;
        char32_t c;
        char32_t least;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2, c = b0 & 0x1F, least = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3, c = b0 & 0x0F, least = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4, c = b0 & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (b & 0x3F);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

// Every byte is a character; the unused bytes come back as 0, which the caller refuses.
std::u32string DecodeCp1252(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        out.push_back(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char32_t(b));
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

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
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    UserImport result;
    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);

        UserRecord record;
        if (const auto reason = ParseLine(line, record))
            result.skipped.push_back({lineNumber, *reason});
        else
            result.records.push_back(std::move(record));
    }
    return result;
}
