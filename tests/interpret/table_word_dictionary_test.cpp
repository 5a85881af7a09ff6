// The delivered dictionary "words1.db" of the run folder, read through the table engine.
#include "interpret/table_word_dictionary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/temp_folder.h"
#include "tables/sqlite_handle.h"
#include "tables/table.h"
#include "support/run_folder.h"

namespace {


// Every row of the table in index order, read with plain moves.
std::vector<MemoryWordDictionary::Row> AllRows()
{
    // An empty vector comes back when the table cannot be opened; the expectation has already
    // recorded the failure, and the caller's size assertion then stops the test.
    std::vector<MemoryWordDictionary::Row> rows;
    auto table = Table::Open((RunFolder() / kWordTableFile).string(), kWordTable);
    EXPECT_TRUE(table.ok());
    if (!table.ok())
        return rows;
    Table& t = table.value();
    EXPECT_TRUE(t.First().ok());
    while (t.HasRecord()) {
        // Each row keeps the WORD text and the Type, Sub1 and Sub2 integers, narrowed to int, in
        // the order the table's index yields them; that order is what the MemoryWordDictionary
        // model is built from.
        rows.push_back({t.Text("WORD"), {int(t.Integer("Type")), int(t.Integer("Sub1")), int(t.Integer("Sub2"))}});
        // MoveBy reports how many records it moved; zero or a failure ends the walk, so a table
        // that cannot advance does not loop on its last record.
        const auto moved = t.MoveBy(1);
        if (!moved.ok() || moved.value() == 0)
            break;
    }
    return rows;
}

} // namespace

TEST(TableWordDictionary, AgreesWithAPlainListOnEveryPrefixOfEveryWord)
{
    // The in-memory list built from the same rows is the model: every prefix of every stored word,
    // from one letter to the whole word, must give the same entry from the table engine as from
    // the plain search.
    const auto rows = AllRows();
    // More than 100 rows keeps the test from comparing two empty dictionaries, which would agree
    // trivially.
    ASSERT_GT(rows.size(), 100u);
    MemoryWordDictionary model(rows);
    TableWordDictionary dictionary(RunFolder() / kWordTableFile);
    ASSERT_EQ(dictionary.Open(), std::nullopt);
    for (const auto& row : rows)
        for (std::size_t n = 1; n <= row.word.size(); ++n) {
            const std::string prefix = row.word.substr(0, n);
            ASSERT_EQ(dictionary.Locate(prefix), model.Locate(prefix)) << prefix;
        }
    // A prefix past the last word and an empty prefix both find nothing.
    EXPECT_EQ(dictionary.Locate("zzzz"), std::nullopt);
    EXPECT_EQ(dictionary.Locate(""), std::nullopt);
}

TEST(TableWordDictionary, ReadsTheFieldWordsAsTheParsersNeedThem)
{
    TableWordDictionary dictionary(RunFolder() / kWordTableFile);
    ASSERT_EQ(dictionary.Open(), std::nullopt);
    struct Case {
        std::string_view prepared;
        int type, sub1;
    };
    // Some words are shortened or numbered forms, such as gule, chevro and pall1, so they are
    // found by prefix; only type and sub1 are checked.
    const Case cases[] = {
        {"or", 1, 0},        {"gule", 1, 2},     {"ermines", 1, 9},  {"erminois", 1, 10},
        {"vaire", 1, 14},    {"chequy", 1, 13},  {"billettee", 1, 16}, {"bezantee", 1, 17},
        {"guttee", 1, 15},   {"crusilly", 1, 18},
        {"per", 0, 0},       {"and", 0, 0},      {"of", 0, 0},       {"a", 0, 0},
        {"on", 0, 0},        {"in", 0, 0},
        {"bend", 2, 1},      {"pale", 2, 3},     {"paly", 2, 9},     {"barry", 2, 8},
        {"bendy", 2, 10},    {"gyronny", 2, 7},  {"quarterly", 2, 7}, {"pall", 2, 30},
        {"pall1", 2, 31},    {"chevro", 2, 4},   {"indented", 3, 4}, {"six", 5, 6},
    };
    for (const Case& c : cases) {
        const auto entry = dictionary.Locate(c.prepared);
        ASSERT_TRUE(entry) << c.prepared;
        EXPECT_EQ(entry->type, c.type) << c.prepared;
        EXPECT_EQ(entry->sub1, c.sub1) << c.prepared;
    }
}

TEST(TableWordDictionary, MissingFileIsAMessageNamingIt)
{
    // Opening under a folder that does not exist must give a message containing the file name, and
    // after a failed open Locate finds nothing.
    TableWordDictionary dictionary(std::filesystem::temp_directory_path() / "no-such-folder" / kWordTableFile);
    const auto error = dictionary.Open();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("words1.db"), std::string::npos) << *error;
    EXPECT_EQ(dictionary.Locate("or"), std::nullopt);
}

// Another program holds the dictionary file locked while it writes to it.
TEST(TableWordDictionary, ALockIsAFailedReadThatIsNotRemembered)
{
    TempFolder temp;
    // The dictionary is copied into a temporary folder so that locking it leaves the run-folder
    // copy used by the other tests alone.
    const std::string file = temp.File(kWordTableFile);
    std::filesystem::copy_file(RunFolder() / kWordTableFile, file);
    TableWordDictionary dictionary(file);
    ASSERT_EQ(dictionary.Open(), std::nullopt);
    // A second dictionary that is never locked supplies the reference entries the locked one must
    // match once the lock is gone.
    TableWordDictionary unlocked(file);
    ASSERT_EQ(unlocked.Open(), std::nullopt);
    const auto azure = unlocked.Locate("azure");
    const auto gules = unlocked.Locate("gules");
    ASSERT_TRUE(azure && gules);

    // A separate SQLite connection, wrapped in DatabaseHandle, takes an exclusive transaction,
    // which keeps the dictionary's own connection from reading until the commit.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
    DatabaseHandle other(raw);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(dictionary.Locate("azure"), std::nullopt);
    const auto error = dictionary.ReadError();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file), std::string::npos) << *error;
    EXPECT_NE(error->find("locked"), std::string::npos) << *error;
    // After the commit the same dictionary reads normally and ReadError is empty again, so the
    // failure is remembered neither as a missing word nor as a lasting error.
    ASSERT_EQ(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);

    EXPECT_EQ(dictionary.Locate("azure"), azure);
    EXPECT_EQ(dictionary.ReadError(), std::nullopt);

    // A lock released within the wait costs the reader only the wait.
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Another thread commits after 300 milliseconds; Locate must wait out the lock and still
    // return the entry.
    std::thread release([raw] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    });
    EXPECT_EQ(dictionary.Locate("gules"), gules);
    // The thread is joined so its commit is finished before ReadError is checked and before the
    // raw connection is closed.
    release.join();
    EXPECT_EQ(dictionary.ReadError(), std::nullopt);
}
