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
};

struct RejectedLine {
    std::size_t line;
    std::string reason;  // one line of text
};

struct BatchInput {
    std::vector<BatchLine> lines;
    std::vector<RejectedLine> rejected;
};

// Every line that is not a comment becomes a BatchLine or a RejectedLine, in line order. A line is
// rejected when it has no tab, a blazon of nothing but blanks, or a surname or blazon longer than
// the drawing holds (35 and 199 characters).
BatchInput ReadBatchInput(std::string_view text);
