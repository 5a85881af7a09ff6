/*
 * Turns the text of a batch file into drawable lines and rejected lines. ReadBatchInput splits the
 * text with SplitLines and passes each numbered line to AddBatchLine. AddBatchLine drops comments
 * and blank lines, then lets ParseLine either fill a BatchLine or name a reason for refusal. The
 * length limit comes from the drawing's own constants, so the batch refuses only what the drawing
 * could not hold.
 */
#include "cli/batch_input.h"

#include <algorithm>
#include <optional>

#include "draw/draw_arms.h"
#include "draw/drawing_state.h"
#include "tables/text_lines.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool AllBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsBlank); }

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Characters, not bytes: a UTF-8 sequence counts once.
std::size_t CharacterCount(std::string_view text)
{
    // Counts every byte except UTF-8 continuation bytes (10xxxxxx). For example, "é" is the two
    // bytes C3 A9; A9 is a continuation byte, so the character counts once.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The reason the line cannot be drawn, or nothing when `line` now holds it.
std::optional<std::string> ParseLine(std::string_view text, BatchLine& line)
{
    // A NUL would end the blazon where the drawing reads it, and draw less than the line says.
    if (text.find('\0') != std::string_view::npos)
        return "a NUL byte in the line";
    // Only the first tab splits the surname from the rest, so a surname never holds a tab; later
    // tabs stay in the blazon unless they close an id column.
    const std::size_t tab = text.find('\t');
    if (tab == std::string_view::npos)
        return "no tab between surname and blazon";
    const std::string_view surname = text.substr(0, tab);
    std::string_view blazon = text.substr(tab + 1);
    const std::size_t secondTab = blazon.find('\t');
    // A second tab closes an id column only when everything before it is digits. So
    // "Smith\t42\tAzure" draws "Azure", while "Smith\tAzure\tOr" keeps "Azure\tOr" as the blazon.
    if (secondTab != std::string_view::npos && AllDigits(blazon.substr(0, secondTab)))
        blazon.remove_prefix(secondTab + 1);  // the armorial's id column

    if (AllBlank(blazon))
        return "no blazon";
    // Measured after any id column is removed, so the id never counts against the blazon limit.
    if (CharacterCount(blazon) > std::size_t(kMaxBlazonLength))
        return "blazon longer than " + std::to_string(kMaxBlazonLength) + " characters";
    line.surname = surname;
    line.blazon = blazon;
    // The surname is stored whole; the drawing does the cutting, and this only attaches the
    // warning.
    if (SurnameIsCut(surname))
        line.warning = kSurnameCutWarning;
    return std::nullopt;
}

}  // namespace

bool SurnameIsCut(std::string_view surname)
{
    return CharacterCount(surname) > std::size_t(kMaxSurnameLength);
}

void AddBatchLine(BatchInput& input, std::size_t number, std::string_view text)
{
    // A line starting with "#" is skipped even when it holds a tab. An empty line counts as blank,
    // since all_of over nothing is true.
    if (text.starts_with('#') || AllBlank(text))
        return;
    BatchLine parsed{number, {}, {}};
    if (auto reason = ParseLine(text, parsed))
        input.rejected.push_back({number, std::move(*reason)});
    else
        input.lines.push_back(std::move(parsed));
}

BatchInput ReadBatchInput(std::string_view text)
{
    BatchInput input;
    for (const TextLine& line : SplitLines(text))
        AddBatchLine(input, line.number, line.text);
    return input;
}
