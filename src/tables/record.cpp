/*
 * Reads a RecordView's fields either from the spans it was built over or, when it holds a
 * statement row, through SQLite's column accessors. The name-based getters find the index in the
 * schema and fall back to empty text or 0.
 */
#include "tables/record.h"

#include <sqlite3.h>

std::string_view RecordView::TextAt(std::size_t index) const
{
    if (!row_)
        return texts_[index];
    const int column = static_cast<int>(index);
    // A NULL column gives a null pointer and reads as empty text. The view points into the
    // statement's buffer, which lasts only until the row changes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row_, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row_, column)))
                : std::string_view{};
}

std::int64_t RecordView::IntegerAt(std::size_t index) const
{
    return row_ ? sqlite3_column_int64(row_, static_cast<int>(index)) : integers_[index];
}

std::string_view RecordView::Text(std::string_view field) const
{
    const auto index = FieldIndex(*schema_, field);
    return index ? TextAt(*index) : std::string_view{};
}

std::int64_t RecordView::Integer(std::string_view field) const
{
    const auto index = FieldIndex(*schema_, field);
    return index ? IntegerAt(*index) : 0;
}
