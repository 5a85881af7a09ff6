// The table against a naive model: a list of records sorted by (surname in lower case, Id,
// added order) and searched by brute force. Random operations with a fixed seed; on a
// difference the failing step is printed.
#include <algorithm>
#include <optional>
#include <random>
#include <sstream>

#include "table_test_support.h"

namespace {

// One record as the model keeps it. added is its place in insertion order and breaks ties between
// equal surnames and ids.
struct ModelRecord {
    std::string surname;
    int id;
    std::string blazon; // unique: names the record
    std::string origin;
    int added;
};

// Folds only ASCII A to Z, so '[' (91) and '_' (95) keep their codes and sort before the
// lower-case letters, which start at 97.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// Tuples compare field by field: lower-cased surname, then id, then added. Example: "a_" against
// "aB" becomes "a_" against "ab", and '_' (95) < 'b' (98), so "a_" comes first. Folding to upper
// case instead would put 'B' (66) before '_' and reverse the pair.
bool IndexLess(const ModelRecord& a, const ModelRecord& b)
{
    return std::tuple(Lower(a.surname), a.id, a.added) < std::tuple(Lower(b.surname), b.id, b.added);
}

// A brute-force copy of the table's behaviour. It keeps every record unsorted and filters and
// sorts them all on each query. current and the two flags mirror the table's position and are
// compared after every step.
class Model {
public:
    std::string origin;   // filter expression Origin='...' or none when empty
    char digit = 0;       // callback: blazon contains this digit, or none when 0
    std::vector<ModelRecord> records;
    std::optional<ModelRecord> current;
    bool bof = true;
    bool eof = true;

    bool Visible(const ModelRecord& r) const
    {
        // Both conditions must hold. Origins are lower-cased on both sides, so a filter of "T"
        // also shows records with "t".
        return (origin.empty() || Lower(r.origin) == Lower(origin))
               && (digit == 0 || r.blazon.find(digit) != std::string::npos);
    }
    std::vector<ModelRecord> VisibleInOrder() const
    {
        std::vector<ModelRecord> visible;
        std::copy_if(records.begin(), records.end(), std::back_inserter(visible),
                     [&](const ModelRecord& r) { return Visible(r); });
        std::sort(visible.begin(), visible.end(), IndexLess);
        return visible;
    }
    // No record means nothing is shown: the current record is cleared and both flags are set, as
    // on an empty table.
    void Land(std::optional<ModelRecord> record, bool atBeginning, bool atEnd)
    {
        if (!record) {
            current.reset();
            bof = eof = true;
            return;
        }
        current = record;
        bof = atBeginning;
        eof = atEnd;
    }
    void First()
    {
        const auto v = VisibleInOrder();
        Land(v.empty() ? std::nullopt : std::optional(v.front()), true, false);
    }
    void Last()
    {
        const auto v = VisibleInOrder();
        // Unlike First, Last leaves both flags clear, as the table does.
        Land(v.empty() ? std::nullopt : std::optional(v.back()), false, false);
    }
    int MoveBy(int distance)
    {
        const auto v = VisibleInOrder();
        // ahead holds the shown records strictly after the current one for a forward move, or
        // strictly before it for a backward one. Backward lists are reversed so the nearest comes
        // first, and with no current record every shown record counts. Example: three ahead and
        // distance 5 lands on the third, returns 3 and sets eof, while distance 3 returns 3 with
        // no flag.
        std::vector<ModelRecord> ahead;
        for (const ModelRecord& r : v) {
            const bool after = !current || IndexLess(*current, r);
            const bool before = !current || IndexLess(r, *current);
            if (distance > 0 ? after : before)
                ahead.push_back(r);
        }
        if (distance < 0)
            std::reverse(ahead.begin(), ahead.end());
        const int wanted = std::abs(distance);
        const int moved = std::min<int>(wanted, static_cast<int>(ahead.size()));
        // Nothing to move to and no current record: the model stays empty with both flags set.
        if (moved == 0 && !current) {
            Land(std::nullopt, true, true);
            return 0;
        }
        if (moved > 0)
            current = ahead[static_cast<std::size_t>(moved - 1)];
        bof = distance < 0 && moved < wanted;
        eof = distance > 0 && moved < wanted;
        return moved;
    }
    bool Locate(const std::string& prefix)
    {
        for (const ModelRecord& r : VisibleInOrder()) {
            if (Lower(r.surname).starts_with(Lower(prefix))) {
                Land(r, false, false);
                return true;
            }
        }
        return false;
    }
    void FindNearest(const std::string& key)
    {
        const auto v = VisibleInOrder();
        for (const ModelRecord& r : v) {
            if (Lower(r.surname) >= Lower(key)) {
                Land(r, false, false);
                return;
            }
        }
        Land(v.empty() ? std::nullopt : std::optional(v.back()), false, false);
    }
    void Refresh()
    {
        if (!current)
            return First();
        const auto v = VisibleInOrder();
        for (const ModelRecord& r : v) {
            if (!IndexLess(r, *current))
                return Land(r, false, false);
        }
        Land(v.empty() ? std::nullopt : std::optional(v.back()), false, false);
    }
    void Add(ModelRecord record)
    {
        // A hidden record is stored but leaves the position and flags unchanged.
        records.push_back(record);
        if (Visible(record))
            Land(record, false, false);
    }
};

TEST(TableModel, AgreesWithANaiveModelOverRandomOperations)
{
    TempFolder folder;
    MakeSurnameTable(folder.File("vordale1.db"), {});
    Table table = OpenOrDie(folder.File("vordale1.db"));
    Model model;

    // Surnames that differ only in case, that begin one another, and "_" and "[" which sort
    // between upper- and lower-case letters unless case is folded consistently.
    const std::vector<std::string> surnames = {"a",  "A",   "ab", "aB", "Ab_", "a_", "a[", "b",
                                               "Ba", "bA_", "c",  "C[", "ca",  "",   "z"};
    const std::vector<std::string> origins = {"T", "A", "", "t"};
    // A fixed seed gives the same steps on every run, so a failure printed from the log can be
    // repeated.
    std::mt19937 random(20240611);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

    std::ostringstream log;
    for (int step = 0; step < 1500; ++step) {
        // Until eight records exist every step adds one. After that pick(11) gives each of eleven
        // op values an equal chance, and values 0 to 2 add.
        const std::size_t op = model.records.size() < 8 ? 0 : pick(11);
        // Defaults make steps that neither locate nor move compare equal in the checks below.
        bool found = true;
        bool modelFound = true;
        int moved = 0;
        int modelMoved = 0;
        if (op <= 2) {
            ModelRecord r{surnames[pick(surnames.size())], static_cast<int>(pick(3)),
                          "blazon " + std::to_string(step), origins[pick(origins.size())],
                          static_cast<int>(model.records.size())};
            log << step << ": add " << r.surname << "/" << r.id << "/" << r.origin << "\n";
            ASSERT_TRUE(table.Add(std::vector<FieldValue>{r.surname, r.id, r.blazon, r.origin}).ok());
            model.Add(r);
        } else if (op == 3) {
            log << step << ": first\n";
            ASSERT_TRUE(table.First().ok());
            model.First();
        } else if (op == 4) {
            log << step << ": last\n";
            ASSERT_TRUE(table.Last().ok());
            model.Last();
        } else if (op <= 6) {
            // Distances run from -5 to 5. Distance 0 is not passed to the model, because the table
            // does not move while the model's MoveBy would clear both flags.
            const int distance = static_cast<int>(pick(11)) - 5;
            log << step << ": move " << distance << "\n";
            moved = table.MoveBy(distance).value();
            modelMoved = distance == 0 ? 0 : model.MoveBy(distance);
        } else if (op == 7) {
            // A prefix of zero to two characters of a listed surname, so the empty prefix also
            // occurs.
            const std::string prefix = surnames[pick(surnames.size())].substr(0, pick(3));
            log << step << ": locate '" << prefix << "'\n";
            found = table.Locate(prefix).value();
            modelFound = model.Locate(prefix);
        } else if (op == 8) {
            // Appending "b" gives keys that fall between listed surnames or past them.
            const std::string key = surnames[pick(surnames.size())] + (pick(2) ? "b" : "");
            log << step << ": nearest '" << key << "'\n";
            ASSERT_TRUE(table.FindNearest(key).ok());
            model.FindNearest(key);
        } else if (op == 9) {
            // One time in three there is no filter, otherwise "T" or "A". The table goes to its
            // first shown record on a new filter, so the model calls First.
            model.origin = pick(3) == 0 ? "" : origins[pick(2)];
            log << step << ": filter '" << model.origin << "'\n";
            ASSERT_TRUE(table.SetFilter(model.origin.empty() ? "" : "Origin='" + model.origin + "'").ok());
            model.First();
        } else {
            // Blazons are "blazon <step>", so a digit callback shows the records whose step number
            // contains that digit. An empty RecordFilter turns the callback off.
            model.digit = pick(3) == 0 ? 0 : static_cast<char>('0' + pick(10));
            log << step << ": callback '" << model.digit << "' and refresh\n";
            const char digit = model.digit;
            table.SetRecordFilter(digit == 0 ? RecordFilter{} : [digit](const RecordView& r) {
                return r.Text("Blazon").find(digit) != std::string_view::npos;
            });
            ASSERT_TRUE(table.Refresh().ok());
            model.Refresh();
        }

        // The whole log goes with any mismatch, so the failing step is printed after every step
        // that led to it.
        const std::string where = log.str();
        ASSERT_EQ(moved, modelMoved) << where;
        ASSERT_EQ(found, modelFound) << where;
        ASSERT_EQ(table.HasRecord(), model.current.has_value()) << where;
        if (model.current) {
            ASSERT_EQ(table.Text("Blazon"), model.current->blazon) << where;
        }
        ASSERT_EQ(table.Bof(), model.bof) << where;
        ASSERT_EQ(table.Eof(), model.eof) << where;
        // RecordCount is checked only at steps 0, 50, 100 and so on.
        if (step % 50 == 0) {
            ASSERT_EQ(table.RecordCount().value(), static_cast<int>(model.VisibleInOrder().size())) << where;
        }
    }
}

} // namespace
