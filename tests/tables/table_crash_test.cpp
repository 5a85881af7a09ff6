// A process adding records is killed at random moments. Afterwards the file must pass
// SQLite's integrity check and hold every record whose Add had returned.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "table_test_support.h"

namespace {

// Child: adds records numbered from `first` on, writing each number to `report` once its Add
// has returned. Runs until it is killed.
[[noreturn]] void AddUntilKilled(const std::string& path, int first, int report)
{
    TableResult<Table> table = Table::Open(path, kSurnameTable);
    if (!table.ok())
        _exit(2);
    for (int n = first;; ++n) {
        const std::string blazon = "Argent a bend gules " + std::to_string(n);
        if (!table.value().Add(std::vector<FieldValue>{"Crash", n, blazon, "A"}).ok())
            _exit(3);
        if (write(report, &n, sizeof n) != sizeof n)
            _exit(4);
    }
}

TEST(TableCrash, KilledWritersLoseNoReturnedAddAndLeaveASoundFile)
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
            AddUntilKilled(path, round * 1000000, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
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
    std::set<int> stored;
    ASSERT_TRUE(table.Locate("Crash").value());
    do {
        ASSERT_EQ(table.Text("Blazon"), "Argent a bend gules " + std::to_string(table.Integer("Id")));
        stored.insert(static_cast<int>(table.Integer("Id")));
    } while (table.MoveBy(1).value() == 1);
    for (const int n : returned)
        EXPECT_TRUE(stored.contains(n)) << "record " << n << " was reported added but is lost";
    // At most one add per round can have been stored without its return being seen.
    EXPECT_LE(stored.size(), returned.size() + kRounds);
    std::printf("%zu adds returned, %zu stored over %d kills\n", returned.size(), stored.size(), kRounds);
}

} // namespace
