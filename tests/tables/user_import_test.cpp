/*
 * Tests ParseUserFile, which splits a user's file of "surname blazon" lines into UserRecords and
 * SkippedLines carrying a reason and a 1-based line number. It also tests CheckUserRecord, which
 * applies the same rule to one record. Lines() is one table of single lines, used both one by one
 * under each line end and joined into a single file. Further tests cover byte order marks, UTF-16,
 * bare CR line ends, and 2000 random files checked against invariants. For those, IsUtf8 and
 * CountChars check the output independently of the code under test.
 */
#include "tables/user_import.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// One line of a user file (without its line break) and what it must become.
struct LineCase {
    const char* name;
    std::string bytes;
    bool accepted;
    UserRecord record;   // when accepted
    SkipReason reason;   // when not
};

LineCase Good(const char* name, std::string bytes, std::string surname, std::string blazon)
{
    // The reason is read only for rejected lines, so Empty here is never compared.
    return {name, std::move(bytes), true, {std::move(surname), std::move(blazon)}, SkipReason::Empty};
}

LineCase Bad(const char* name, std::string bytes, SkipReason reason)
{
    // A rejected line has no record; only its reason and line number are checked.
    return {name, std::move(bytes), false, {}, reason};
}

// Used for the blazon of 199 two-byte characters: 398 bytes that must still pass the 199-character
// limit.
std::string Repeat(std::string_view text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::vector<LineCase>& Lines()
{
    // Static, so the table is built once and the returned reference stays valid for every test.
    // Limits traced by the cases: a 19-character surname passes while 20 is NoSurname, and a
    // 199-character blazon passes while 200 is BlazonTooLong. Latin-1 and Windows-1252 bytes come
    // back as UTF-8, and only the one blank after the surname is dropped from the blazon.
    static const std::vector<LineCase> lines = {
        Good("plain", "Smith Azure a bend or", "Smith", "Azure a bend or"),
        Bad("empty", "", SkipReason::Empty),
        Bad("blanks only", "  \t  ", SkipReason::Empty),
        Good("surname of 19 characters", "Abcdefghijklmnopqrs Or", "Abcdefghijklmnopqrs", "Or"),
        Bad("first space after 20 characters", "Abcdefghijklmnopqrst Or", SkipReason::NoSurname),
        Bad("no blank at all", "Smithazureabendor", SkipReason::NoSurname),
        Bad("first blank after 20 characters", "Abcdefghijklmnopqrst\tOr", SkipReason::NoSurname),
        Bad("leading space", " Azure a bend or", SkipReason::NoSurname),
        Good("tab as separator", "Smith\tAzure a bend or", "Smith", "Azure a bend or"),
        Bad("surname only", "Smith ", SkipReason::NoBlazon),
        Bad("blanks after surname", "Smith  \t ", SkipReason::NoBlazon),
        Good("blazon keeps its inner blanks", "Smith  Gules\ta fess", "Smith", " Gules\ta fess"),
        Good("blazon of 199 characters", "Long " + std::string(199, 'x'), "Long", std::string(199, 'x')),
        Bad("blazon of 200 characters", "Long " + std::string(200, 'x'), SkipReason::BlazonTooLong),
        Good("limit counts characters, not bytes", "Accent " + Repeat("\xc3\xa9", 199), "Accent",
             Repeat("\xc3\xa9", 199)),
        Bad("control bytes", "Smith \x01\x02\x03garbage", SkipReason::Binary),
        Bad("nul bytes", std::string("Smith Or\0\0", 10), SkipReason::Binary),
        Bad("delete character", "Smith Or\x7f", SkipReason::Binary),
        Bad("byte Windows-1252 leaves unused", "Smith Or \x81", SkipReason::Binary),
        Good("Latin-1 letters", "M\xfcller Or a lion sable", "M\xc3\xbcller", "Or a lion sable"),
        Good("UTF-8 letters", "M\xc3\xbcller Or a lion sable", "M\xc3\xbcller", "Or a lion sable"),
        Good("Windows-1252 quote", "O\x92Neill Argent a hand gules", "O\xe2\x80\x99Neill",
             "Argent a hand gules"),
        Good("quotes, percent signs and SQL kept as typed",
             "O'Brien Gules; DROP TABLE x; -- 100% \"or\" %s", "O'Brien",
             "Gules; DROP TABLE x; -- 100% \"or\" %s"),
    };
    return lines;
}

void ExpectRecord(const UserRecord& actual, const UserRecord& expected)
{
    // Only surname and blazon are compared.
    EXPECT_EQ(actual.surname, expected.surname);
    EXPECT_EQ(actual.blazon, expected.blazon);
}

TEST(UserImport, EachLineAloneWithEveryLineEnd)
{
    for (const LineCase& line : Lines()) {
        // CRLF, LF, bare CR and no line end at all must all give the same single result.
        for (const char* lineEnd : {"\r\n", "\n", "\r", ""}) {
            SCOPED_TRACE(std::string(line.name) + ", line end " + testing::PrintToString(lineEnd));
            // The empty case with no line end is an empty file, which yields neither a record nor
            // a skip, so the one-skip expectations below would not hold.
            if (line.bytes.empty() && lineEnd[0] == 0)
                continue;  // an empty file has no lines
            const UserImport result = ParseUserFile(line.bytes + lineEnd);
            if (line.accepted) {
                ASSERT_EQ(result.records.size(), 1u);
                EXPECT_TRUE(result.skipped.empty());
                ExpectRecord(result.records[0], line.record);
            } else {
                EXPECT_TRUE(result.records.empty());
                ASSERT_EQ(result.skipped.size(), 1u);
                EXPECT_EQ(result.skipped[0].reason, line.reason);
                // Line numbers start at 1.
                EXPECT_EQ(result.skipped[0].line, 1u);
            }
        }
    }
}

TEST(UserImport, FixtureFileKeepsOrderAndLineNumbers)
{
    const std::vector<LineCase>& lines = Lines();
    std::string file;
    std::vector<const LineCase*> expectedRecords;
    std::vector<SkippedLine> expectedSkips;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        file += lines[i].bytes + "\r\n";
        if (lines[i].accepted)
            expectedRecords.push_back(&lines[i]);
        else
            expectedSkips.push_back({i + 1, lines[i].reason});
    }
    // The last line has no line break and keeps all of its text.
    file += "Jones Sable a chevron argent";

    const UserImport result = ParseUserFile(file);
    // One more record for the final Jones line.
    ASSERT_EQ(result.records.size(), expectedRecords.size() + 1);
    for (std::size_t i = 0; i < expectedRecords.size(); ++i) {
        SCOPED_TRACE(expectedRecords[i]->name);
        ExpectRecord(result.records[i], expectedRecords[i]->record);
    }
    ExpectRecord(result.records.back(), {"Jones", "Sable a chevron argent"});
    ASSERT_EQ(result.skipped.size(), expectedSkips.size());
    for (std::size_t i = 0; i < expectedSkips.size(); ++i) {
        EXPECT_EQ(result.skipped[i].line, expectedSkips[i].line);
        EXPECT_EQ(result.skipped[i].reason, expectedSkips[i].reason);
    }
}

TEST(UserImport, ByteOrderMarkAndEmptyFile)
{
    // The three-byte UTF-8 mark is dropped, not kept as part of the first surname.
    const UserImport marked = ParseUserFile("\xef\xbb\xbfSmith Or\r\n");
    ASSERT_EQ(marked.records.size(), 1u);
    EXPECT_EQ(marked.records[0].surname, "Smith");

    const UserImport empty = ParseUserFile("");
    EXPECT_TRUE(empty.records.empty());
    EXPECT_TRUE(empty.skipped.empty());
}

// Files written on other systems: UTF-16 either way round, old Mac line ends; each skipped
// line is counted under its kind.
TEST(UserImport, Utf16AndCrLineEndsWithReasonsByKind)
{
    const std::u16string text = u"Smith Azure a bend or\r\nM\u00fcller Gules \U0001F981\r\nNoBlazon \r\nX ";
    for (const bool little : {true, false}) {
        // FF FE marks little-endian and FE FF big-endian; each unit is then written in that byte
        // order.
        std::string bytes = little ? "\xff\xfe" : "\xfe\xff";
        for (const char16_t c : text) {
            const char lo = char(c & 0xff), hi = char(c >> 8);
            bytes += little ? std::string{lo, hi} : std::string{hi, lo};
        }
        const UserImport result = ParseUserFile(bytes);
        ASSERT_EQ(result.records.size(), 2u) << little;
        EXPECT_EQ(result.records[1].surname, "M\xc3\xbcller");
        EXPECT_EQ(result.records[1].blazon, "Gules \xf0\x9f\xa6\x81");
        EXPECT_EQ(SkippedByKind(result.skipped), "2 without a blazon");
    }

    // Bare CRs split this into "Smith Or", "Jones Gules", an empty line, Brown with a
    // 200-character blazon, and "Grey ". The final CR ends the Grey line without opening another.
    const UserImport mac = ParseUserFile("Smith Or\rJones Gules\r\rBrown " + std::string(200, 'a') + "\rGrey \r");
    ASSERT_EQ(mac.records.size(), 2u);
    EXPECT_EQ(mac.records[1].surname, "Jones");
    EXPECT_EQ(SkippedByKind(mac.skipped), "1 empty, 1 without a blazon, 1 over 199 characters");
}

TEST(UserImport, AddKeepsTheImportsRule)
{
    // CheckUserRecord returns nullopt for a record that passes, else the reason the import would
    // skip it. A surname with inner spaces passes here, since nothing splits it.
    const std::pair<std::pair<std::string, std::string>, std::optional<SkipReason>> cases[] = {
        {{"Smith", "Azure a bend or"}, std::nullopt},
        {{"de la Pole", "Azure a fess"}, std::nullopt},
        {{"Smith", std::string(6000, 'a')}, SkipReason::BlazonTooLong},
        {{"Smith", "Or \x1b[2J"}, SkipReason::Binary},
        {{"Sm\x07ith", "Or"}, SkipReason::Binary},
        {{"Smith", " \t "}, SkipReason::NoBlazon},
        {{"", "Or"}, SkipReason::NoSurname},
    };
    for (const auto& [record, reason] : cases)
        EXPECT_EQ(CheckUserRecord(record.first, record.second), reason) << record.first << " " << record.second;
    // The message shown to the user for a refused record.
    EXPECT_EQ(RefusalText(SkipReason::BlazonTooLong), "The blazon is over 199 characters.");
}

bool IsUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: below 0x80 one byte, C2 to DF two, E0 to EF
        // three, F0 to F4 four. 80 to C1 and F5 and above are refused as leads.
        const std::size_t length = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        // Each following byte must have the form 10xxxxxx. For "\xc3\xa9", C3 gives length 2, and
        // A9 & C0 is 80, so the pair is accepted.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::size_t CountChars(const std::string& utf8)
{
    std::size_t n = 0;
    // Counts every byte that is not a continuation byte, so "\xc3\xa9" counts as one character.
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Random files of text, blanks, line breaks and arbitrary bytes: every line is accounted for
// once, and what comes back is clean UTF-8 within the limits.
TEST(UserImport, RandomBytesKeepTheInvariants)
{
    // A fixed seed gives the same 2000 files on every run, so a failing round number can be
    // reproduced.
    std::mt19937 random(20240611);
    // The length 21 is given explicitly because the text holds a "\x00", which would end a plain C
    // string early. One byte in eight is drawn from all 256 values instead.
    const std::string alphabet("abc XYZ  \t\r\n\n\xe9\xc3\xa9\x00\x01\x92\x81\xff", 21);
    for (int round = 0; round < 2000; ++round) {
        std::string file;
        const int size = static_cast<int>(random() % 600);
        for (int i = 0; i < size; ++i)
            file += random() % 8 == 0 ? static_cast<char>(random() % 256)
                                      : alphabet[random() % alphabet.size()];
        // These files are decoded as UTF-16, so the byte-based line count below does not apply to
        // them.
        if (file.starts_with("\xff\xfe") || file.starts_with("\xfe\xff"))
            continue;  // read as UTF-16
        // A line ends at LF, at a CR not followed by LF, or at the end of the file.
        std::size_t lines = 0;
        // Skips a UTF-8 mark. A line ends at LF, at a CR not followed by LF, or at the last byte:
        // "a\r\nb" counts the LF at index 2 and the last byte "b", which makes 2 lines.
        for (std::size_t i = file.starts_with("\xef\xbb\xbf") ? 3 : 0; i < file.size(); ++i)
            if (file[i] == '\n' || (file[i] == '\r' && (i + 1 == file.size() || file[i + 1] != '\n'))
                || i + 1 == file.size())
                ++lines;

        const UserImport result = ParseUserFile(file);
        // Every line is either a record or a skip, exactly once.
        ASSERT_EQ(result.records.size() + result.skipped.size(), lines) << round;
        for (const UserRecord& record : result.records) {
            ASSERT_TRUE(IsUtf8(record.surname) && IsUtf8(record.blazon)) << round;
            ASSERT_GT(CountChars(record.surname), 0u);
            // A surname must be non-empty and shorter than kSurnameSearchChars characters; a
            // blazon may reach kMaxBlazonChars.
            ASSERT_LT(CountChars(record.surname), kSurnameSearchChars);
            ASSERT_LE(CountChars(record.blazon), kMaxBlazonChars);
            ASSERT_EQ(record.surname.find_first_of(" \t\r\n"), std::string::npos);
            // The explicit length 3 keeps the NUL in the set. A blazon may hold blanks and tabs,
            // but no CR, LF or NUL.
            ASSERT_EQ(record.blazon.find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        }
    }
}

}  // namespace
