// A process writing records as Add, the import (a batch in one transaction) and the grid (an
// edit of a field) write them is killed at random moments. Afterwards the file must pass
// SQLite's integrity check and hold every write that had returned, each batch whole or not at
// all.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "table_test_support.h"

namespace {

constexpr int kBatchSize = 3;

enum class Write { Add, Batch, Edit };
Write WriteOf(int n) { return Write(n % 3); }

std::string CrashBlazon(int n) { return "Argent a bend gules " + std::to_string(n); }

// Child: writes from number `first` on, in turn one Add ("Crash" n), one batch of kBatchSize
// records ("Batch" n*10+k) and one edit of the "Before" record's blazon to "Or n", writing each
// number to `report` once its write has returned. Runs until it is killed.
[[noreturn]] void WriteUntilKilled(const std::string& path, int first, int report)
{
    TableResult<Table> opened = Table::Open(path, kSurnameTable);
    if (!opened.ok())
        _exit(2);
    Table& table = opened.value();
    for (int n = first;; ++n) {
        TableStatus written;
        switch (WriteOf(n)) {
        case Write::Add:
            written = table.Add(std::vector<FieldValue>{"Crash", n, CrashBlazon(n), "A"});
            break;
        case Write::Batch: {
            std::vector<std::vector<FieldValue>> batch;
            for (int k = 0; k < kBatchSize; ++k)
                batch.push_back({"Batch", n * 10 + k, CrashBlazon(n * 10 + k), "A"});
            written = table.AddRecords(batch);
            break;
        }
        case Write::Edit:
            if (!table.Locate("Before").value())
                _exit(5);
            written = table.UpdateCurrent({{"Blazon", "Or " + std::to_string(n)}});
            break;
        }
        if (!written.ok())
            _exit(3);
        if (write(report, &n, sizeof n) != sizeof n)
            _exit(4);
    }
}

// The Ids of the records of `surname`, each checked to carry its own blazon.
std::set<int> StoredIds(Table& table, const std::string& surname)
{
    std::set<int> ids;
    if (!table.Locate(surname).value())
        return ids;
    do {
        if (table.Text("Surname") != surname)
            break;
        const int id = static_cast<int>(table.Integer("Id"));
        EXPECT_EQ(table.Text("Blazon"), CrashBlazon(id));
        ids.insert(id);
    } while (table.MoveBy(1).value() == 1);
    return ids;
}

TEST(TableCrash, KilledWritersLoseNoReturnedWriteAndLeaveASoundFile)
{
    TempFolder folder;
    const std::string path = folder.File("vordale1.db");
    MakeSurnameTable(path, {{"Before", 0, "Or", "T"}});

    std::mt19937 random(1234567);
    std::set<int> returned;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            WriteUntilKilled(path, round * 1000000, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 80000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
        int n = 0;
        while (read(pipeEnds[0], &n, sizeof n) == sizeof n)
            returned.insert(n);
        close(pipeEnds[0]);
    }
    ASSERT_FALSE(returned.empty()) << "no add finished before a kill: the test proves nothing";

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);

    Table table = OpenOrDie(path);
    const std::set<int> added = StoredIds(table, "Crash");
    const std::set<int> batched = StoredIds(table, "Batch");
    int lastEdit = -1;
    for (const int n : returned) {
        switch (WriteOf(n)) {
        case Write::Add:
            EXPECT_TRUE(added.contains(n)) << "record " << n << " was reported added but is lost";
            break;
        case Write::Batch:
            EXPECT_TRUE(batched.contains(n * 10)) << "batch " << n << " was reported added but is lost";
            break;
        case Write::Edit:
            lastEdit = std::max(lastEdit, n);
            break;
        }
    }
    for (const int id : batched) {
        for (int k = 0; k < kBatchSize; ++k)
            EXPECT_TRUE(batched.contains(id / 10 * 10 + k)) << "batch " << id / 10 << " is stored in part";
    }
    // The edit that returned last, or one after it whose return was not seen.
    ASSERT_TRUE(table.Locate("Before").value());
    const int storedEdit = std::stoi(table.Text("Blazon").substr(3));
    EXPECT_GE(storedEdit, lastEdit) << "an edit reported done was lost";
    // At most one write per round can have been stored without its return being seen.
    EXPECT_LE(added.size() + batched.size() / kBatchSize, returned.size() + kRounds);
    std::printf("%zu writes returned, %zu adds and %zu batches stored over %d kills\n", returned.size(), added.size(),
                batched.size() / kBatchSize, kRounds);
}

} // namespace
