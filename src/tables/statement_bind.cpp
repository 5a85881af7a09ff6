/*
 * Binds FieldValues to statement parameters by the type the variant holds. Texts are bound with
 * SQLITE_STATIC, so SQLite does not copy them and the caller's strings must stay alive while the
 * statement runs.
 */
#include "tables/statement_bind.h"

void BindText(sqlite3_stmt* statement, int parameter, std::string_view text)
{
    // The length is passed explicitly, so the text needs no terminating zero.
    sqlite3_bind_text(statement, parameter, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* statement, int parameter, const FieldValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value.value()))
        BindText(statement, parameter, *text);
    else
        sqlite3_bind_int64(statement, parameter, std::get<std::int64_t>(value.value()));
}

void BindValues(sqlite3_stmt* statement, std::span<const FieldValue> values)
{
    // Parameters are numbered from 1, so value i goes to parameter i + 1.
    for (std::size_t i = 0; i < values.size(); ++i)
        BindValue(statement, static_cast<int>(i + 1), values[i]);
}
