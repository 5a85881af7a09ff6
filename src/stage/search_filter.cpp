/*
 * Turns the search text into a record filter: BlazonMatches judges one blazon, and
 * SearchRecordFilter wraps it in a lambda that rereads the shared text on each call.
 */
#include "stage/search_filter.h"

#include "interpret/text_routines.h"

bool BlazonMatches(std::string_view blazon, std::string_view searchText)
{
    if (searchText.empty())
        return !blazon.empty();
    return FindText(blazon, searchText).has_value();
}

RecordFilter SearchRecordFilter(std::shared_ptr<const std::string> searchText)
{
    return [text = std::move(searchText)](const RecordView& record) {
        return BlazonMatches(record.Text("Blazon"), *text);
    };
}
