// Table files that cannot be used: each gives one message naming the file, and none is ever
// created, repaired or overwritten by opening it.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "table_test_support.h"

namespace {

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes the bytes exactly as given, in binary mode so the "\r\n" of the text-file case is not
// translated. The temporary stream is closed at the end of the statement, before any table opens
// the file.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Checks one refusal. Open must fail with the expected code, and its message must contain the path
// in double quotes so the user can tell which file was refused. The message is streamed into each
// failure to show what was said instead.
void ExpectRefused(const std::string& path, TableErrorCode code, const TableSchema& schema = kSurnameTable)
{
    const TableResult<Table> table = Table::Open(path, schema);
    ASSERT_FALSE(table.ok());
    EXPECT_EQ(table.error().code, code) << table.error().message;
    EXPECT_NE(table.error().message.find("\"" + path + "\""), std::string::npos) << table.error().message;
}

// A surname table of `count` records, closed again.
std::string MakeTable(const TempFolder& folder, int count)
{
    // Record i gets the surname "Name<i>" and the blazon "Blazon <i>". For example, a table of 25
    // ends with Name24, whose blazon is "Blazon 24", which later tests look up.
    std::vector<SurnameRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"Name" + std::to_string(i), 0, "Blazon " + std::to_string(i), "T"});
    const std::string path = folder.File("vordale1.db");
    MakeSurnameTable(path, rows);
    return path;
}

TEST(TableFile, MissingFileIsReportedAndNotCreated)
{
    TempFolder folder;
    const std::string path = folder.File("vordale1.db");
    ExpectRefused(path, TableErrorCode::Missing);
    // The path never existed, so this shows that a refused Open did not leave an empty file in its
    // place.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TableFile, DamagedFilesAreReportedAndLeftAsTheyWere)
{
    TempFolder folder;
    const std::string healthy = ReadBytes(MakeTable(folder, 300));
    // A file over 8192 bytes means its first half still holds all of the first 4096 bytes. So "cut
    // short" and "pages overwritten" both keep an intact start, unlike the text and empty cases.
    ASSERT_GT(healthy.size(), 8192u);
    std::string scribbled = healthy;
    // Every seventh byte from offset 4096 on is replaced with a value taken from its offset. The
    // first 4096 bytes stay as the table wrote them.
    for (std::size_t i = 4096; i < scribbled.size(); i += 7)
        scribbled[i] = static_cast<char>(i * 31);

    // Each case is written under a name taken from the case, must be refused with its code, and
    // must still hold the same bytes afterwards, so a refused open neither repairs nor truncates
    // anything. Only the empty file is expected as NotATable.
    const struct {
        const char* name;
        std::string bytes;
        TableErrorCode code;
    } cases[] = {
        {"text file", "Smith Azure a bend or\r\nJones Gules\r\n", TableErrorCode::Damaged},
        {"empty file", "", TableErrorCode::NotATable},
        {"cut short", healthy.substr(0, healthy.size() / 2), TableErrorCode::Damaged},
        {"pages overwritten", scribbled, TableErrorCode::Damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(std::string(c.name) + ".db");
        WriteBytes(path, c.bytes);
        ExpectRefused(path, c.code);
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

TEST(TableFile, ForeignAndNewerFilesAreRefused)
{
    TempFolder folder;
    const std::string path = MakeTable(folder, 3);
    // A valid surname table opened with the word table's schema is refused as NotATable: the file
    // must match the schema it is opened with.
    ExpectRefused(path, TableErrorCode::NotATable, kWordTable);

    // A plain SQLite database with a surnames table of the same four columns, made without the
    // table code, is still refused as NotATable.
    const std::string other = folder.File("other.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE surnames(Surname TEXT, Id INTEGER, Blazon TEXT, Origin TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ExpectRefused(other, TableErrorCode::NotATable);

    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Raising user_version on the otherwise valid surname file must make Open report NewerVersion.
    sqlite3_exec(db, "PRAGMA user_version=2", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ExpectRefused(path, TableErrorCode::NewerVersion);
}

TEST(TableFile, CreateNeverReplacesAFile)
{
    TempFolder folder;
    const std::string path = folder.File("vordale1.db");
    // The existing file holds bytes that are no table at all. CreateTableFile must refuse with
    // AlreadyExists and leave them unchanged.
    WriteBytes(path, "precious");
    const TableStatus created = CreateTableFile(path, kSurnameTable);
    ASSERT_FALSE(created.ok());
    EXPECT_EQ(created.error().code, TableErrorCode::AlreadyExists);
    EXPECT_EQ(ReadBytes(path), "precious");
}

// Runs `check` in a child process that cannot write to `folder` (root writes anywhere, so
// the child gives up root first); the child's exit status is 0 when every check held.
void RunWithoutWriteAccess(const TempFolder& folder, const std::function<bool()>& check)
{
    // Clearing every write bit on the folder stops the child from creating any file in it, such as
    // a journal or log beside the table.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec
                                     | std::filesystem::perms::group_read | std::filesystem::perms::group_exec
                                     | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    // EXPECT_EXIT runs the block in a child process. The check reports through its return value,
    // which becomes the exit code, and its stderr notes are accepted by the empty pattern. Exit
    // code 3 means dropping root failed. The group is changed before the user, because once root
    // is given up the process can no longer change its group.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            _exit(check() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Write access is given back so the test can write the table again afterwards.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}

TEST(TableFile, AddInAReadOnlyFolderIsReportedAndLosesNothing)
{
    TempFolder folder;
    const std::string path = MakeTable(folder, 25);
    const std::string before = ReadBytes(path);

    RunWithoutWriteAccess(folder, [&] {
        // In the child, the table must still open. It must refuse a single Add with ReadOnly and a
        // message naming the file, and refuse a batch. It must also report itself read-only and
        // still count, find and read its 25 records.
        TableResult<Table> table = Table::Open(path, kSurnameTable);
        if (!table.ok()) {
            std::fprintf(stderr, "open: %s\n", table.error().message.c_str());
            return false;
        }
        Table& t = table.value();
        const TableStatus added = t.Add(std::vector<FieldValue>{"Carter", 0, "Or", "A"});
        const bool refused = !added.ok() && added.error().code == TableErrorCode::ReadOnly
                             && added.error().message.find(path) != std::string::npos;
        const bool batchRefused = !t.AddRecords(std::vector<std::vector<FieldValue>>{{"X", 0, "Or", "A"}}).ok();
        const bool readable = t.ReadOnly() && t.RecordCount().value() == 25 && t.Locate("Name24").value()
                              && t.Text("Blazon") == "Blazon 24";
        std::fprintf(stderr, "refused %d batch %d readable %d\n", refused, batchRefused, readable);
        return refused && batchRefused && readable;
    });

    // Back in the parent, the file must match its earlier bytes, and the same table accepts an Add
    // once the folder is writable.
    EXPECT_EQ(ReadBytes(path), before);
    Table table = OpenOrDie(path);
    EXPECT_EQ(table.RecordCount().value(), 25);
    EXPECT_TRUE(table.Add(std::vector<FieldValue>{"Carter", 0, "Or", "A"}).ok()) << "writable again";
}

// A user's records are in the table file itself after every write: a copy of that one file
// is a whole backup.
TEST(TableFile, AddedRecordsAreInTheFileItself)
{
    TempFolder folder;
    const std::string path = MakeTable(folder, 3);
    {
        Table table = OpenOrDie(path);
        ASSERT_TRUE(table.Add(std::vector<FieldValue>{"Carter", 0, "Or", "A"}).ok());
        const std::string copy = folder.File("copy.db");
        // Only the main file is copied. The copy showing the added record proves the write reached
        // that file and not only a file beside it.
        std::filesystem::copy_file(path, copy);
        Table backup = OpenOrDie(copy);
        EXPECT_EQ(backup.RecordCount().value(), 4);
        EXPECT_TRUE(backup.Locate("Carter").value());
    }
    // Both tables were closed at the end of the block above, so no -wal file may remain beside the
    // table.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

// A table of an earlier version whose last change still lies in its write-ahead log, with
// the log's shared-memory file gone.
std::string MakeTableWithLoggedChange(const TempFolder& folder)
{
    const std::string path = MakeTable(folder, 25);
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &raw), SQLITE_OK);
    DatabaseHandle db(raw);
    // NO_CKPT_ON_CLOSE stops SQLite from copying the log into the main file when the connection
    // closes. The deletion of Name3 therefore stays only in the -wal file.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const std::string sql = "PRAGMA journal_mode=WAL; DELETE FROM " + QuotedName(kSurnameTable.sqlName)
                            + " WHERE Surname='Name3'";
    EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // The connection is released before its -shm file is removed.
    db.reset();
    std::filesystem::remove(path + "-shm");
    // A non-empty log is the precondition the next test relies on: 25 records in the main file, 24
    // once the log is applied.
    EXPECT_GT(std::filesystem::file_size(path + "-wal"), 0u);
    return path;
}

TEST(TableFile, AReadOnlyFolderWithALogBesideTheTableSaysSo)
{
    TempFolder folder;
    const std::string path = MakeTableWithLoggedChange(folder);

    RunWithoutWriteAccess(folder, [&] {
        // Without write access the log cannot be applied, so an open would show the deleted Name3.
        // The table must refuse instead, with a message naming the -wal file.
        const TableResult<Table> table = Table::Open(path, kSurnameTable);
        if (table.ok()) {
            std::fprintf(stderr, "opened, hiding the log\n");
            return false;
        }
        std::fprintf(stderr, "%s\n", table.error().message.c_str());
        return table.error().message.find(path + "-wal") != std::string::npos;
    });

    // Where it can be written, the log's change is taken into the file and the log goes.
    Table table = OpenOrDie(path);
    // With write access restored, opening applies the log: 25 records minus Name3 leaves 24.
    EXPECT_EQ(table.RecordCount().value(), 24);
    EXPECT_FALSE(table.Locate("Name3").value());
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
}

} // namespace
