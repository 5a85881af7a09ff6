#include "draw/marshal_text.h"

#include <vector>

namespace {

struct Label {
    std::size_t colon;
    std::size_t start;  // first character of the word before the colon
    std::string_view word;
};

Label LabelBefore(std::string_view text, std::size_t colon)
{
    std::size_t start = colon;
    while (start > 0 && text[start - 1] != ' ')
        --start;
    return {colon, start, text.substr(start, colon - start)};
}

std::vector<Label> Labels(std::string_view text)
{
    std::vector<Label> labels;
    for (std::size_t colon = text.find(':'); colon != std::string_view::npos; colon = text.find(':', colon + 1))
        labels.push_back(LabelBefore(text, colon));
    return labels;
}

// The text of the part after label i: from two characters after its colon to the space before
// the next label, or to the end.
std::string PartAfter(std::string_view text, const std::vector<Label>& labels, std::size_t i)
{
    const std::size_t begin = labels[i].colon + 2;
    std::size_t end = text.size();
    if (i + 1 < labels.size())
        end = labels[i + 1].start == 0 ? 0 : labels[i + 1].start - 1;
    if (begin >= end)
        return {};
    return std::string(text.substr(begin, end - begin));
}

MarshalSplit Refused(std::string message)
{
    MarshalSplit split;
    split.message = std::move(message);
    return split;
}

}  // namespace

MarshalSplit SplitQuarteredText(std::string_view text)
{
    const std::vector<Label> labels = Labels(text);
    if (labels.empty())
        return Refused("Improper format! - Expecting':'");
    if (labels.size() < 2)
        return Refused("Improper format! - Expecting second':'");
    // A label with no word before it (at the very start of the text) is no label of quartered
    // arms: the text must say what it is before it numbers the quarters.
    const Label& first = labels[0];
    if ((first.word != "1&4" && first.word != "1") || first.start == 0)
        return Refused("Improper format! - Expecting '1:' or '1&4:'");
    const Label& second = labels[1];
    if (second.word != "2&3" && second.word != "2")
        return Refused("Improper format! - Expecting '2:' or '2&3:'");
    const bool oneAndFour = first.word == "1&4";
    const bool twoAndThree = second.word == "2&3";
    // Quarters numbered singly need their own parts; without them the split would read past the
    // parts the text has.
    if (!twoAndThree && labels.size() < 3)
        return Refused("Improper format! - Expecting '3:'");
    if (!oneAndFour && labels.size() < 4)
        return Refused("Improper format! - Expecting '4:'");

    MarshalSplit split;
    split.parts[0] = PartAfter(text, labels, 0);
    split.parts[1] = PartAfter(text, labels, 1);
    split.parts[2] = twoAndThree ? split.parts[1] : PartAfter(text, labels, 2);
    split.parts[3] = oneAndFour ? split.parts[0] : PartAfter(text, labels, 3);
    return split;
}

MarshalSplit SplitImpaledText(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return Refused("Improper format! - Expecting':'");
    const std::size_t wordStart = LabelBefore(text, colon).start;
    MarshalSplit split;
    if (wordStart > 0)
        split.parts[0] = std::string(text.substr(0, wordStart - 1));
    if (colon + 2 < text.size())
        split.parts[1] = std::string(text.substr(colon + 2));
    return split;
}

std::string ComposeQuarteredText(const std::array<std::string, 4>& q)
{
    std::string text = q[0] == q[3] ? "1&4: " + q[0] : "1: " + q[0];
    text += q[1] == q[2] ? " 2&3: " + q[1] : " 2: " + q[1];
    if (q[1] != q[2])
        text += " 3: " + q[2];
    if (q[0] != q[3])
        text += " 4: " + q[3];
    return text;
}

std::string ComposeImpaledText(std::string_view dexter, std::string_view sinister)
{
    std::string text(dexter);
    text += " impaling: ";
    text += sinister;
    return text;
}
