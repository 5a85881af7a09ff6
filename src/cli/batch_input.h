// The input of `vordale batch`: a text file with one coat of arms a line, "surname<TAB>blazon".
// The delivered armorial's own form, "surname<TAB>id<TAB>blazon", is read too, so it can be
// rendered as it stands. Lines starting with "#" and lines of nothing but blanks are comments:
// they are skipped without a word but still counted, so line numbers are those of an editor.
// Lines end in LF or CR LF; a leading UTF-8 byte-order mark is passed over. An empty surname is
// drawn as the Draw button draws it, as "Unknown".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct BatchLine {
    std::size_t line;  // 1-based
    std::string surname;
    std::string blazon;
    std::string warning;  // reported with the line, which is drawn all the same; empty when none
};

// A surname longer than the drawing holds (35 characters) only labels the scroll, so it is cut
// with this warning rather than refused.
inline constexpr std::string_view kSurnameCutWarning = "surname cut to 35 characters";
bool SurnameIsCut(std::string_view surname);

struct RejectedLine {
    std::size_t line;
    std::string reason;  // one line of text
};

struct BatchInput {
    std::vector<BatchLine> lines;
    std::vector<RejectedLine> rejected;
};

// Every line that is not a comment becomes a BatchLine or a RejectedLine, in line order. A line is
// rejected when it has a NUL byte, no tab, a blazon of nothing but blanks, or a blazon longer
// than the drawing holds (199 characters); a longer surname is cut by the drawing, with a warning.
BatchInput ReadBatchInput(std::string_view text);

// One line of the input (without its line end) as ReadBatchInput takes it.
void AddBatchLine(BatchInput& input, std::size_t number, std::string_view text);
