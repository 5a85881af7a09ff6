// Building words1.db and vordale1.db from their tab-separated sources.
#include <fstream>

#include "table_test_support.h"

#include "tables/data_build.h"
#include "tables/tsv_source.h"

namespace {

// Writes the text byte for byte in binary mode, so a "\r\n" in a test's text reaches the parser
// unchanged. Any earlier file at the path is replaced, and the temporary stream is closed at the
// end of the statement, before the build reads the file.
void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

TEST(WordSource, ReadsWordsSkippingCommentsAndBlankLines)
{
    // Of the seven lines, the comment, the empty line, the line of only a space, tab and space,
    // and the indented comment are all skipped. The CRLF ending on "gules" and the missing final
    // newline on "sinister" are both accepted, and negative numbers parse, so three records
    // remain.
    const TableResult<SourceRecords> records = ParseWordSource(
        "# tinctures\n"
        "or\t1\t0\t0\n"
        "\n"
        "   \t \n"
        "  # indented comment\n"
        "gules\t1\t2\t0\r\n"
        "sinister\t-1\t-7\t12",
        "words.tsv");
    ASSERT_TRUE(records.ok()) << records.error().message;
    ASSERT_EQ(records.value().size(), 3u);
    // Records are indexed [record][column]: column 0 is the word and columns 1 to 3 are Type, Sub1
    // and Sub2, so -7 is the Sub1 of "sinister".
    EXPECT_EQ(std::get<std::string>(records.value()[1][0].value()), "gules");
    EXPECT_EQ(std::get<std::int64_t>(records.value()[2][2].value()), -7);
    EXPECT_EQ(std::get<std::int64_t>(records.value()[2][3].value()), 12);
}

TEST(WordSource, MalformedLineStopsWithItsLineNumber)
{
    const struct {
        const char* name;
        const char* text;
        const char* message;
    } cases[] = {
        {"too few columns", "or\t1\t0\t0\n# c\ngules\t1\t2\n", "words.tsv line 3: "},
        {"too many columns", "or\t1\t0\t0\t9\n", "words.tsv line 1: "},
        {"spaces for tabs", "or\t1\t0\t0\ngules 1 2 0\n", "words.tsv line 2: "},
        {"not a number", "\n\nor\t1\tzero\t0\n", "words.tsv line 3: Sub1 \"zero\""},
        {"number with trailing text", "or\t1x\t0\t0\n", "words.tsv line 1: Type"},
        {"empty number", "or\t\t0\t0\n", "words.tsv line 1: Type"},
        {"empty word", "\t1\t0\t0\n", "words.tsv line 1: "},
        {"two words", "fleur de lis\t4\t0\t0\n", "words.tsv line 1: "},
        {"word too long", "abcdefghijklmnopqrst\t4\t0\t0\n", "words.tsv line 1: "},
        {"repeated word", "or\t1\t0\t0\nazure\t1\t3\t0\nOr\t1\t0\t0\n", "words.tsv line 3: \"Or\" is already listed on line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableResult<SourceRecords> records = ParseWordSource(c.text, "words.tsv");
        ASSERT_FALSE(records.ok());
        // rfind with position 0 only matches at the start, so it returns 0 exactly when the
        // message begins with the expected prefix. Most prefixes end at ": " to pin the file and
        // line while leaving the wording free.
        EXPECT_EQ(records.error().message.rfind(c.message, 0), 0u) << records.error().message;
    }
}

// The header line starts with "#", so it is skipped like any comment. Each record gets a fourth
// column, Origin, set to "T" even though the source has only three fields.
TEST(ArmorialSource, ReadsRecordsWithOriginT)
{
    const TableResult<SourceRecords> records = ParseArmorialSource(
        "# Surname\tId\tBlazon\n"
        "Smith\t0\tAzure, a bend Or.\n"
        "Smith\t1\tQuarterly 1&4: Gules 2&3: Or\n",
        "armorial.tsv");
    ASSERT_TRUE(records.ok()) << records.error().message;
    ASSERT_EQ(records.value().size(), 2u);
    EXPECT_EQ(std::get<std::string>(records.value()[0][2].value()), "Azure, a bend Or.");
    EXPECT_EQ(std::get<std::int64_t>(records.value()[1][1].value()), 1);
    EXPECT_EQ(std::get<std::string>(records.value()[1][3].value()), "T");
}

TEST(ArmorialSource, MalformedLineStopsWithItsLineNumber)
{
    // 200 and 31 characters are one over the blazon and surname limits that the case names give.
    const std::string longBlazon(200, 'x');
    const std::string longSurname(31, 'x');
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"missing blazon", "Smith\t0\n"},
        {"empty blazon", "Smith\t0\t\n"},
        {"blazon over 199 characters", "Smith\t0\t" + longBlazon + "\n"},
        {"surname over 30 characters", longSurname + "\t0\tOr\n"},
        {"negative id", "Smith\t-1\tOr\n"},
        {"id not a number", "Smith\tone\tOr\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TableResult<SourceRecords> records = ParseArmorialSource("# ok\nJones\t0\tGules\n" + c.text, "a.tsv");
        ASSERT_FALSE(records.ok());
        EXPECT_EQ(records.error().message.rfind("a.tsv line 3: ", 0), 0u) << records.error().message;
    }
}

TEST(DataBuild, WordTableIsRebuiltAndAFailedBuildKeepsTheOldOne)
{
    TempFolder folder;
    const std::string source = folder.File("words.tsv");
    const std::string target = folder.File("words1.db");
    WriteText(source, "or\t1\t0\t0\ngules\t1\t2\t0\n");
    ASSERT_TRUE(BuildWordTable(source, target).ok());
    WriteText(source, "or\t1\t0\t0\ngules\t1\t2\t0\nazure\t1\t3\t0\n");
    ASSERT_TRUE(BuildWordTable(source, target).ok());
    {
        Table words = OpenOrDie(target, kWordTable);
        EXPECT_EQ(words.RecordCount().value(), 3);
        // "azur" finds "azure", so Locate matches by prefix and makes the found record current for
        // Integer.
        ASSERT_TRUE(words.Locate("azur").value());
        EXPECT_EQ(words.Integer("Sub1"), 3);
    }
    // No "-wal" file is left next to the target, so the built table is a single file with no
    // write-ahead log beside it.
    EXPECT_FALSE(std::filesystem::exists(target + "-wal")) << "the dictionary stands alone";

    WriteText(source, "or\t1\t0\t0\nvert\t1\n");
    const TableStatus failed = BuildWordTable(source, target);
    ASSERT_FALSE(failed.ok());
    EXPECT_NE(failed.error().message.find("line 2"), std::string::npos);
    EXPECT_EQ(OpenOrDie(target, kWordTable).RecordCount().value(), 3);
    EXPECT_FALSE(std::filesystem::exists(target + ".building"));
}

TEST(DataBuild, WordTableJoinsSeveralListsAndRefusesAWordListedInTwo)
{
    TempFolder folder;
    const std::string words = folder.File("words.tsv");
    const std::string beasts = folder.File("beasts_words.tsv");
    const std::string target = folder.File("words1.db");
    WriteText(words, "or\t1\t0\t0\ngules\t1\t2\t0\n");
    WriteText(beasts, "# beasts\nlion\t4\t0\t0\n");
    // Several sources are joined into one table: two words from the first list plus "lion" from
    // the second gives three records.
    ASSERT_TRUE(BuildWordTable({words, beasts}, target).ok());
    {
        Table table = OpenOrDie(target, kWordTable);
        EXPECT_EQ(table.RecordCount().value(), 3);
        ASSERT_TRUE(table.Locate("lion").value());
        EXPECT_EQ(table.Integer("Type"), 4);
    }

    WriteText(beasts, "lion\t4\t0\t0\n\nGules\t4\t0\t0\n");
    const TableStatus failed = BuildWordTable({words, beasts}, target);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message,
              beasts + " line 3: \"Gules\" is already listed in " + words + " line 2.");
    EXPECT_EQ(OpenOrDie(target, kWordTable).RecordCount().value(), 3);
}

TEST(DataBuild, SurnameTableIsCreatedOnlyWhenNoneIsThere)
{
    TempFolder folder;
    const std::string source = folder.File("armorial.tsv");
    const std::string target = folder.File("vordale1.db");
    WriteText(source, "Smith\t0\tAzure a bend Or\nJones\t0\tGules\n");
    // The target does not exist yet, so it is built from the source and Created is returned.
    ASSERT_EQ(BuildSurnameTableIfMissing(source, target).value(), SurnameTableBuild::Created);
    {
        Table table = OpenOrDie(target);
        // The opened table sits on "Jones" though "Smith" comes first in the source, because
        // records are kept in surname order.
        EXPECT_EQ(table.Text("Surname"), "Jones");
        EXPECT_EQ(table.Text("Origin"), "T");
        ASSERT_TRUE(table.Add(std::vector<FieldValue>{"Mine", 0, "Vert", "A"}).ok());
    }
    WriteText(source, "Smith\t0\tAzure a bend Or\n");
    ASSERT_EQ(BuildSurnameTableIfMissing(source, target).value(), SurnameTableBuild::KeptExisting);
    // Three records means the first build's two plus the added one. The shortened source is
    // ignored because a table already exists.
    EXPECT_EQ(OpenOrDie(target).RecordCount().value(), 3) << "the user's record survives";

    // A missing source gives an error naming its path, and no target file is created.
    const std::string missing = BuildSurnameTableIfMissing(folder.File("none.tsv"), folder.File("new.db")).error().message;
    EXPECT_NE(missing.find("none.tsv"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.File("new.db")));
}

} // namespace
