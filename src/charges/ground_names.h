// The charges that are ground for others to stand on ("on a mount vert a hen"), by the name the
// charge words give them; any other charge that carries charges has them laid on it.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 7> kGroundNames = {"mount", "rock", "island", "terrace",
                                                                "hill", "mound", "trimount"};

// The name, in the singular or the plural.
constexpr bool IsGroundName(std::string_view name)
{
    if (name.ends_with('s'))
        name.remove_suffix(1);
    return std::ranges::find(kGroundNames, name) != kGroundNames.end();
}
static_assert(IsGroundName("mount") && IsGroundName("rocks") && !IsGroundName("escutcheon"));
