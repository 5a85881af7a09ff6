// User import file: the text file ("uvordale.txt") in which users of older versions kept
// their own arms, one "Surname blazon text" a line. ParseUserFile turns the bytes of such a
// file into surname records for the surname table; adding them is the caller's business.
//
// Every line either becomes one record or is skipped and counted with its reason, so the
// caller can say what happened. Lines end in CR LF, LF or CR alone; the last line needs no line
// break. Text comes back as UTF-8: a file that starts with a UTF-16 byte-order mark is read as
// UTF-16; otherwise a line that is valid UTF-8 is taken as it is, any other line is read as
// Windows-1252 (the Western code page older files were written in, a superset of Latin-1's
// printable characters).
//
// A record added from the window's boxes passes the same checks (CheckUserRecord), so the table
// never holds what an import would refuse.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct UserRecord {
    std::string surname;
    std::string blazon;
};

enum class SkipReason {
    Empty,           // nothing but blanks
    Binary,          // control characters or bytes no text encoding gives
    NoSurname,       // no blank within the first 20 characters, or the line starts with one
    NoBlazon,        // nothing but blanks after the surname
    BlazonTooLong,   // the blazon is longer than kMaxBlazonChars
};

struct SkippedLine {
    std::size_t line;  // 1-based
    SkipReason reason;
};

struct UserImport {
    std::vector<UserRecord> records;
    std::vector<SkippedLine> skipped;
};

// The surname ends at the first blank (space or tab), which must lie within the first 20
// characters; the blazon is everything after that blank.
inline constexpr std::size_t kSurnameSearchChars = 20;
// The blazon boxes and buffers hold 199 characters.
inline constexpr std::size_t kMaxBlazonChars = 199;

// Parses a whole user file. Never fails: bad lines are skipped and listed.
UserImport ParseUserFile(std::string_view bytes);

// Why a surname and blazon (UTF-8) cannot be a user's record; nothing when they can.
std::optional<SkipReason> CheckUserRecord(std::string_view surname, std::string_view blazon);

// The reason as a sentence for a record that was refused: "There is no blazon."
std::string_view RefusalText(SkipReason reason);

// The skipped lines counted by kind, in the order of the kinds: "2 without a blazon, 1 over 199
// characters"; empty when none was skipped.
std::string SkippedByKind(std::span<const SkippedLine> skipped);
