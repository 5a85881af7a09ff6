/*
 * Substring search, removal, insertion and replacement on std::string; the replacements find
 * matches with the header's case-ignoring FindText and lengthen the text only through InsertText,
 * so the limit cuts every growth.
 */
#include "interpret/text_routines.h"

#include <algorithm>

std::optional<std::size_t> FindExact(std::string_view text, std::string_view pattern)
{
    // Checked first because std::string_view::find reports an empty pattern at position 0.
    if (pattern.empty())
        return std::nullopt;
    const std::size_t at = text.find(pattern);
    if (at == std::string_view::npos)
        return std::nullopt;
    return at;
}

void RemoveAllExact(std::string& text, std::string_view pattern)
{
    if (pattern.empty())
        return;
    // Closing up can join the pieces of a new occurrence, so look again just before the gap.
    const std::size_t reach = pattern.size() - 1;
    // Example: removing "ab" from "aabb" takes the match at 1 and leaves "ab"; the next search
    // starts at 0 and empties the text.
    for (std::size_t at = text.find(pattern); at != std::string::npos;
         at = text.find(pattern, at > reach ? at - reach : 0))
        text.erase(at, pattern.size());
}

void InsertText(std::string& text, std::size_t offset, std::string_view insertion, std::size_t limit)
{
    // An offset past the end appends; "abc" with "xy" inserted at 1 and limit 4 becomes "axyb".
    text.insert(std::min(offset, text.size()), insertion);
    if (text.size() > limit)
        text.resize(limit);
}

static void ReplaceAt(std::string& text, std::size_t at, std::size_t length, std::string_view replacement,
                      std::size_t limit)
{
    text.erase(at, length);
    InsertText(text, at, replacement, limit);
}

bool ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement, std::size_t limit)
{
    const auto at = FindText(text, pattern);
    if (!at)
        return false;
    ReplaceAt(text, *at, pattern.size(), replacement, limit);
    return true;
}

bool ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement, std::size_t limit)
{
    bool replaced = false;
    // Searching from the match start reads the replacement again: replacing "ee" by "e" turns
    // "eee" into "ee", then into "e".
    for (auto at = FindText(text, pattern); at; at = FindText(text, pattern, *at)) {
        ReplaceAt(text, *at, pattern.size(), replacement, limit);
        replaced = true;
    }
    return replaced;
}
