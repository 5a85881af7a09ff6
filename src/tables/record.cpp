#include "tables/record.h"

std::string_view RecordView::Text(std::string_view field) const
{
    const auto index = FieldIndex(*schema_, field);
    return index ? texts_[*index] : std::string_view{};
}

std::int64_t RecordView::Integer(std::string_view field) const
{
    const auto index = FieldIndex(*schema_, field);
    return index ? integers_[*index] : 0;
}
