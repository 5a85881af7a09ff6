// The current record of a surname table, as the draw reads it.
#pragma once

#include "interpret/surname_source.h"
#include "tables/table.h"

class TableSurnameSource : public SurnameSource {
public:
    explicit TableSurnameSource(const Table& table) : table_(&table) {}
    std::string CurrentSurname() const override { return table_->Text("Surname"); }
    std::string CurrentBlazon() const override { return table_->Text("Blazon"); }

private:
    const Table* table_;
};
