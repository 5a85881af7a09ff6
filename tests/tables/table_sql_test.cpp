/*
 * Checks the SQL text the table layer builds. Each statement must number its "?N" parameters from
 * 1 up to the count the table binds, and no statement may hold a quote, so filter values can only
 * reach it as bound parameters. The walk statements must compare the whole index key as one row
 * value, in the same order as their ORDER BY. Parameters pulls the numbers out of the statement
 * with a regex and OneTo builds the expected set, so a gap or an extra number makes the two sets
 * differ.
 */
#include "tables/table_sql.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The parameter numbers a statement uses.
std::set<int> Parameters(const std::string& sql)
{
    std::set<int> numbers;
    // Group 1 captures the digits after "?", so "?12" yields 12 and a bare "?" yields nothing.
    const std::regex parameter(R"(\?(\d+))");
    for (auto it = std::sregex_iterator(sql.begin(), sql.end(), parameter); it != std::sregex_iterator(); ++it)
        numbers.insert(std::stoi((*it)[1]));
    return numbers;
}

// OneTo(0) is the empty set, the expectation for an unfiltered Forward scan, which binds nothing.
std::set<int> OneTo(std::size_t last)
{
    std::set<int> numbers;
    for (std::size_t i = 1; i <= last; ++i)
        numbers.insert(int(i));
    return numbers;
}

} // namespace

// Each statement numbers its parameters 1 to the count the table binds, with none missing, and
// carries no value as text.
TEST(TableSql, ParametersAreNumberedAsTheTableBindsThem)
{
    const std::vector<FilterCondition> filters[] = {{}, {{3, "T"}}, {{3, "x'); DROP TABLE surnames; --"}, {0, "Smith"}}};
    for (const TableSchema* schema : {&kSurnameTable, &kWordTable}) {
        const std::size_t fields = schema->fields.size();
        const std::size_t recordKey = schema->keyFields.size() + 1;
        for (const auto& filter : filters) {
            const std::size_t f = filter.size();
            const struct {
                std::string sql;
                std::size_t parameters;
            } statements[] = {
                {ScanSql(*schema, filter, Scan::Forward), f},
                {ScanSql(*schema, filter, Scan::Backward), f},
                {ScanSql(*schema, filter, Scan::ForwardAfter), f + recordKey},
                {ScanSql(*schema, filter, Scan::BackwardBefore), f + recordKey},
                {ScanSql(*schema, filter, Scan::ForwardFrom), f + recordKey},
                {ScanSql(*schema, filter, Scan::ForwardFromKey), f + 1},
                {CountSql(*schema, filter), f},
                {InsertSql(*schema), fields},
                {UpdateSql(*schema), fields + recordKey},
                {DeleteSql(*schema), recordKey},
            };
            for (const auto& statement : statements) {
                EXPECT_EQ(Parameters(statement.sql), OneTo(statement.parameters)) << statement.sql;
                EXPECT_EQ(statement.sql.find('\''), std::string::npos) << statement.sql;
            }
        }
    }
}

TEST(TableSql, WalksCompareTheWholeIndexKeyInIndexOrder)
{
    const std::vector<FilterCondition> filter{{3, "T"}};
    // Filter parameters come first, then the key tuple. One condition plus a key of 3 gives ?1 to
    // ?4.
    EXPECT_EQ(ScanSql(kSurnameTable, filter, Scan::ForwardAfter),
              R"(SELECT "Surname", "Id", "Blazon", "Origin", "Seq" FROM "surnames" WHERE "Origin" = ?1 )"
              R"(AND ("Surname", "Id", "Seq") > (?2, ?3, ?4) ORDER BY "Surname", "Id", "Seq")");
    // A backward walk flips the comparison to "<" and puts DESC on every ORDER BY column.
    EXPECT_EQ(ScanSql(kSurnameTable, {}, Scan::BackwardBefore),
              R"(SELECT "Surname", "Id", "Blazon", "Origin", "Seq" FROM "surnames" )"
              R"(WHERE ("Surname", "Id", "Seq") < (?1, ?2, ?3) ORDER BY "Surname" DESC, "Id" DESC, "Seq" DESC)");
}
