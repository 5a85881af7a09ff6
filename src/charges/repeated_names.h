// The names under which a group is painted as a repeated ordinary rather than as pictures.
#pragma once

#include <string_view>

inline bool IsPalletsName(std::string_view name) { return name == "pallets" || name == "pallet"; }
inline bool IsBarsName(std::string_view name) { return name == "bars" || name == "bar"; }
