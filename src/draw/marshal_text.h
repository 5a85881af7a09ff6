// The texts of marshalled arms: "Quarterly 1&4: X 2&3: Y" (or the quarters numbered singly) and
// "X impaling: Y" split into the blazons of their quarters or halves, and the combined text the
// build mode writes back into the blazon box.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The blazons of quarters 1 to 4 (for impaled arms the dexter and sinister halves in parts 0 and
// 1), or the message that says why the text does not split.
struct MarshalSplit {
    std::array<std::string, 4> parts;
    std::string message;
    bool ok() const { return message.empty(); }
};

// A part starts after its label's colon and one space and ends at the space before the next
// label; a label is the word just before its colon.
MarshalSplit SplitQuarteredText(std::string_view text);
MarshalSplit SplitImpaledText(std::string_view text);

// "1&4: " when quarters 1 and 4 are alike, else "1: " and " 4: "; likewise " 2&3: " or " 2: "
// and " 3: ". The combined text does not start with "Quarterly".
std::string ComposeQuarteredText(const std::array<std::string, 4>& quarters);
std::string ComposeImpaledText(std::string_view dexter, std::string_view sinister);
