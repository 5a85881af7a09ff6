// The layout of the two kinds of table file: their fields in field order and the fields of
// their one index. Records are visited in index order; records with equal index fields keep
// the order in which they were added (each file keeps a hidden insertion counter for that).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

enum class FieldType { Text, Integer };

struct FieldSpec {
    std::string_view name;
    FieldType type;
};

struct TableSchema {
    std::string_view kind;        // what the user is told the file should hold
    std::string_view sqlName;     // the table's name inside the file
    std::span<const FieldSpec> fields;
    std::span<const std::size_t> keyFields; // index order; the first one is the search key
};

// The surname table "vordale1.db": index "vdlnme" = Surname (ignoring case), then Id.
inline constexpr std::array<FieldSpec, 4> kSurnameFields{{
    {"Surname", FieldType::Text},
    {"Id", FieldType::Integer},
    {"Blazon", FieldType::Text},
    {"Origin", FieldType::Text},
}};
inline constexpr std::array<std::size_t, 2> kSurnameKey{0, 1};
inline constexpr TableSchema kSurnameTable{"surname table", "surnames", kSurnameFields, kSurnameKey};

// The heraldic dictionary "words1.db": index "Word" = WORD (ignoring case).
inline constexpr std::array<FieldSpec, 4> kWordFields{{
    {"WORD", FieldType::Text},
    {"Type", FieldType::Integer},
    {"Sub1", FieldType::Integer},
    {"Sub2", FieldType::Integer},
}};
inline constexpr std::array<std::size_t, 1> kWordKey{0};
inline constexpr TableSchema kWordTable{"word dictionary", "words", kWordFields, kWordKey};

static_assert(kSurnameFields[kSurnameKey[0]].type == FieldType::Text, "the search key is text");
static_assert(kWordFields[kWordKey[0]].type == FieldType::Text, "the search key is text");

// The field with this name, compared without regard to case ("surname" is "Surname").
std::optional<std::size_t> FieldIndex(const TableSchema& schema, std::string_view name);

// ASCII case folding, the same folding the index order uses.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix);
