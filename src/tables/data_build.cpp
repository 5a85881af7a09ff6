/*
 * Builds table files from source texts. ReadSource loads a whole file and a parser turns it into
 * records. WriteTable then creates the file under a ".building" name, fills it and renames it over
 * the target. BuildWordTable collects the records of every source first, with one WordPlaces
 * passed to each parse. BuildSurnameTableIfMissing does nothing when anything already sits at the
 * target.
 */
#include "tables/data_build.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tables/table.h"
#include "tables/table_file.h"
#include "tables/tsv_source.h"

namespace fs = std::filesystem;

namespace {

TableResult<std::string> ReadSource(const std::string& source)
{
    std::ifstream in(source, std::ios::binary);
    // The open failed. exists tells a missing file from one that is present but cannot be opened,
    // choosing Missing or Unreadable.
    if (!in) {
        std::error_code error;
        const bool exists = fs::exists(source, error);
        return TableError{exists ? TableErrorCode::Unreadable : TableErrorCode::Missing,
                          "Cannot read \"" + source + "\": "
                              + (exists ? "the file cannot be opened." : "the file does not exist.")};
    }
    std::ostringstream text;
    // Streaming the buffer reads the whole file, bytes unchanged, since it was opened in binary
    // mode.
    text << in.rdbuf();
    return text.str();
}

// The database file with its journal companions: all three go together.
void RemoveDatabase(const std::string& path)
{
    std::error_code error;
    // Failures are ignored: a suffix with no file is the usual case.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(path + suffix, error);
}

// Writes `records` into a new table file at a temporary name and moves it to `target`.
TableStatus WriteTable(const SourceRecords& records, const TableSchema& schema, const std::string& target)
{
    const std::string building = target + ".building";
    // A ".building" file left by an interrupted build is cleared, so CreateTableFile starts from
    // nothing.
    RemoveDatabase(building);
    if (TableStatus created = CreateTableFile(building, schema); !created.ok())
        return created;
    TableStatus written;
    {
        TableResult<Table> table = Table::Open(building, schema);
        written = table.ok() ? table.value().AddRecords(records) : TableStatus{table.error()};
    }
    // A failed fill removes the partial file, so the target is never touched.
    if (!written.ok()) {
        RemoveDatabase(building);
        return written;
    }
    // A journal left by an earlier file of this name must not be replayed onto the new one.
    std::error_code error;
    fs::remove(target + "-wal", error);
    fs::remove(target + "-shm", error);
    // The rename replaces any file at the target. When it fails, the ".building" file is removed
    // and the error's message is reported.
    fs::rename(building, target, error);
    if (error) {
        RemoveDatabase(building);
        return TableError{TableErrorCode::WriteFailed,
                          "Cannot write \"" + target + "\": " + error.message() + "."};
    }
    return {};
}

} // namespace

TableStatus BuildWordTable(const std::vector<std::string>& sources, const std::string& target)
{
    SourceRecords all;
    WordPlaces places;
    for (const std::string& source : sources) {
        TableResult<std::string> text = ReadSource(source);
        if (!text.ok())
            return text.error();
        TableResult<SourceRecords> records = ParseWordSource(text.value(), source, places);
        if (!records.ok())
            return records.error();
        // Records are only gathered here, so any source that fails to read or parse stops the
        // build before anything is written.
        std::move(records.value().begin(), records.value().end(), std::back_inserter(all));
    }
    return WriteTable(all, kWordTable, target);
}

TableStatus BuildWordTable(const std::string& source, const std::string& target)
{
    return BuildWordTable(std::vector<std::string>{source}, target);
}

TableResult<SurnameTableBuild> BuildSurnameTableIfMissing(const std::string& source,
                                                          const std::string& target)
{
    std::error_code error;
    // symlink_status counts a link as present even when it points nowhere, so it is kept. If the
    // check itself errs, the status reads as absent and the table is built.
    if (fs::exists(fs::symlink_status(target, error)))
        return SurnameTableBuild::KeptExisting;
    TableResult<std::string> text = ReadSource(source);
    if (!text.ok())
        return text.error();
    TableResult<SourceRecords> records = ParseArmorialSource(text.value(), source);
    if (!records.ok())
        return records.error();
    if (TableStatus written = WriteTable(records.value(), kSurnameTable, target); !written.ok())
        return written.error();
    return SurnameTableBuild::Created;
}
