/*
 * Turns the bytes of a user's file into surname and blazon records and lists each line it cannot
 * use, with its line number and a reason. NormalisedText first turns a UTF-16 file into UTF-8 and
 * lone CRs into LF; SplitLines then cuts the lines, and ParseLine decodes each as UTF-8, or
 * failing that as Windows-1252, before checking it. CheckUserRecord runs the same checks for one
 * record, and kReasonTexts, indexed by the SkipReason value, gives the words for counts and
 * refusals.
 */
#include "tables/user_import.h"

#include <iterator>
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

bool HasControl(std::u32string_view text)
{
    for (const char32_t c : text)
        if (IsControl(c))
            return true;
    return false;
}

std::u32string DecodeLine(std::string_view bytes)
{
    // Any invalid UTF-8 sends the whole line to Windows-1252, where every byte decodes; a byte the
    // code page leaves unused becomes 0 and is then refused as a control character.
    if (auto utf8 = DecodeUtf8(bytes))
        return std::move(*utf8);
    return DecodeCp1252(bytes);
}

std::optional<SkipReason> CheckBlazon(std::u32string_view blazon)
{
    // Blankness is tested before length, so an all-blank blazon of any length is NoBlazon.
    if (AllBlank(blazon))
        return SkipReason::NoBlazon;
    if (blazon.size() > kMaxBlazonChars)
        return SkipReason::BlazonTooLong;
    return std::nullopt;
}

std::optional<SkipReason> ParseLine(std::string_view bytes, UserRecord& record)
{
    const std::u32string text = DecodeLine(bytes);
    // Control characters are checked first, so a line holding one is Binary even when it also
    // lacks a surname.
    if (HasControl(text))
        return SkipReason::Binary;
    if (AllBlank(text))
        return SkipReason::Empty;

    // A tab parts surname and blazon as well as a space does: a name holds neither.
    const std::size_t space = text.find_first_of(U" \t");
    // A leading blank, no blank at all, or a first blank at or past kSurnameSearchChars means no
    // surname: "Smith" alone is refused.
    if (space == 0 || space == std::u32string::npos || space >= kSurnameSearchChars)
        return SkipReason::NoSurname;
    const std::u32string_view view(text);
    // Only the first blank parts the fields; further blanks stay in the blazon, so "Smith  Or"
    // gives the blazon " Or".
    const std::u32string_view blazon = view.substr(space + 1);
    if (const auto reason = CheckBlazon(blazon))
        return reason;

    record.surname = ToUtf8(view.substr(0, space));
    record.blazon = ToUtf8(blazon);
    return std::nullopt;
}

// The file as UTF-8 with LF line ends: a UTF-16 file with its byte-order mark is turned into
// UTF-8 (an unpaired surrogate becomes U+FFFD), and a CR not followed by LF ends a line too.
std::string NormalisedText(std::string_view bytes)
{
    std::string text;
    const bool little = bytes.starts_with("\xFF\xFE");
    if (little || bytes.starts_with("\xFE\xFF")) {
        std::u32string chars;
        // Starts after the two-byte mark; a last odd byte is not read.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
            const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
            const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
            chars += char32_t(hi << 8 | lo);
        }
        std::u32string decoded;
        for (std::size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (c >= 0xD800 && c < 0xDC00 && i + 1 < chars.size() && chars[i + 1] >= 0xDC00 && chars[i + 1] < 0xE000) {
                // A high and a low surrogate combine: D83D then DE00 gives 0x10000 + (0x3D << 10)
                // + 0x200 = U+1F600.
                decoded += char32_t(0x10000 + ((c - 0xD800) << 10) + (chars[i + 1] - 0xDC00));
                ++i;
            } else {
                decoded += c >= 0xD800 && c < 0xE000 ? U'\uFFFD' : c;
            }
        }
        text = ToUtf8(decoded);
    } else {
        text = bytes;
    }
    // A lone CR becomes LF; CRLF stays and SplitLines drops its CR, so "a\rb\r\nc" gives three
    // lines.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            text[i] = '\n';
    return text;
}

struct ReasonText {
    SkipReason reason;
    std::string_view kind;     // for counts: "2 without a blazon"
    std::string_view refusal;  // for one record
};

constexpr ReasonText kReasonTexts[] = {
    {SkipReason::Empty, "empty", "There is nothing to add."},
    {SkipReason::Binary, "with control characters", "The text holds control characters."},
    {SkipReason::NoSurname, "without a surname", "There is no surname."},
    {SkipReason::NoBlazon, "without a blazon", "There is no blazon."},
    {SkipReason::BlazonTooLong, "over 199 characters", "The blazon is over 199 characters."},
};
// Both checks keep kReasonTexts indexable by the SkipReason value in TextOf.
static_assert(std::size(kReasonTexts) == std::size_t(SkipReason::BlazonTooLong) + 1);
static_assert([] {
    for (std::size_t i = 0; i < std::size(kReasonTexts); ++i)
        if (std::size_t(kReasonTexts[i].reason) != i)
            return false;
    return true;
}(), "the texts stand in the order of the reasons");

const ReasonText& TextOf(SkipReason reason)
{
    return kReasonTexts[std::size_t(reason)];
}

}  // namespace

std::optional<SkipReason> CheckUserRecord(std::string_view surname, std::string_view blazon)
{
    const std::u32string name = DecodeLine(surname);
    const std::u32string text = DecodeLine(blazon);
    // The surname comes apart here, so it needs only one character that is not blank; the blazon
    // gets the same checks as a line of a file.
    if (HasControl(name) || HasControl(text))
        return SkipReason::Binary;
    if (AllBlank(name))
        return SkipReason::NoSurname;
    return CheckBlazon(text);
}

std::string_view RefusalText(SkipReason reason)
{
    return TextOf(reason).refusal;
}

std::string SkippedByKind(std::span<const SkippedLine> skipped)
{
    std::string text;
    // Walking the table gives counts in reason order and leaves out reasons with no lines: two
    // NoBlazon and one Empty give "1 empty, 2 without a blazon", and no skipped lines give "".
    for (const ReasonText& kind : kReasonTexts) {
        std::size_t count = 0;
        for (const SkippedLine& line : skipped)
            count += line.reason == kind.reason ? 1 : 0;
        if (count == 0)
            continue;
        if (!text.empty())
            text += ", ";
        text += std::to_string(count) + " " + std::string(kind.kind);
    }
    return text;
}

UserImport ParseUserFile(std::string_view bytes)
{
    UserImport result;
    const std::string text = NormalisedText(bytes);
    // The line views point into text, which lives until the loop ends; records hold their own
    // copies.
    for (const TextLine& line : SplitLines(text)) {
        UserRecord record;
        if (const auto reason = ParseLine(line.text, record))
            result.skipped.push_back({line.number, *reason});
        else
            result.records.push_back(std::move(record));
    }
    return result;
}
