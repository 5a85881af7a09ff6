// Text routines: the small substring operations the blazon code is written with. Searches that
// ignore case compare ASCII letters without regard to case; blazon texts are plain ASCII.
//
// The routines that lengthen a text take a limit: the text never grows beyond it, and what
// would go past it is cut from the end, as a fixed-size text buffer would hold it. The default
// is no limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii_case.h"

inline constexpr std::size_t kNoTextLimit = std::string::npos;

// First position at or after `from` where pattern occurs in text, ignoring case. An empty
// pattern occurs nowhere.
constexpr std::optional<std::size_t> FindText(std::string_view text, std::string_view pattern,
                                              std::size_t from = 0)
{
    if (pattern.empty() || text.size() < pattern.size())
        return std::nullopt;
    for (std::size_t at = from; at + pattern.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < pattern.size() && LowerAscii(text[at + i]) == LowerAscii(pattern[i]))
            ++i;
        if (i == pattern.size())
            return at;
    }
    return std::nullopt;
}

// Whether a and b are the same words apart from case.
constexpr bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || FindText(a, b) == 0);
}

// First position of pattern in text, comparing exactly. An empty pattern occurs nowhere.
std::optional<std::size_t> FindExact(std::string_view text, std::string_view pattern);

// Removes pattern (compared exactly) until the text no longer contains it.
void RemoveAllExact(std::string& text, std::string_view pattern);

// Inserts insertion at offset (the end when offset is past it), cutting the text to limit.
void InsertText(std::string& text, std::size_t offset, std::string_view insertion,
                std::size_t limit = kNoTextLimit);

// Replaces the first occurrence of pattern (ignoring case) by replacement; returns whether
// there was one.
bool ReplaceFirst(std::string& text, std::string_view pattern, std::string_view replacement,
                  std::size_t limit = kNoTextLimit);

// Replaces pattern (ignoring case) until none is left; each search starts where the previous
// match began, so the inserted text is searched again. The replacement must not contain the
// pattern itself. Returns whether anything was replaced.
bool ReplaceAll(std::string& text, std::string_view pattern, std::string_view replacement,
                std::size_t limit = kNoTextLimit);
