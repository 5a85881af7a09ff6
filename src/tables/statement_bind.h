// Binding values to the numbered parameters of a prepared statement.
#pragma once

#include <span>
#include <string_view>

#include <sqlite3.h>

#include "tables/record.h"

// Binds text, never NULL: an empty view may carry no pointer at all. The text must outlive the
// statement's next step.
void BindText(sqlite3_stmt* statement, int parameter, std::string_view text);
// Binds a text or a whole number as the value holds it.
void BindValue(sqlite3_stmt* statement, int parameter, const FieldValue& value);
// Binds the values to the parameters from 1 on, in order.
void BindValues(sqlite3_stmt* statement, std::span<const FieldValue> values);
