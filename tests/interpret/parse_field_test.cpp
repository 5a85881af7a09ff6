/*
 * Checks ParseField, which reads the field from the start of the word table that ReadBlazonWords
 * fills. The field may be a single tincture or pattern, a field divided into a number of pieces,
 * or per a partition with its line and tinctures. Each case reads text into one shared
 * InterpretState through FieldDictionary and calls ParseField. It then inspects where reading
 * stopped, the partition and piece fields, the field tinctures and the host's messages. A result
 * of 0 means a field was read and 1 means it was malformed.
 */
#include "interpret/parse_field.h"

#include <gtest/gtest.h>

#include "field_dictionary.h"
#include "interpret/interpret_state.h"
#include "interpret/read_blazon.h"
#include "raster/host.h"
#include "raster/set_up_shield.h"
#include "support/recording_host.h"

namespace {

class ParseFieldTest : public ::testing::Test {
protected:
    // The shield is set up once for the fixture, and its bitmap is then replaced with a 415 by 521
    // teal one; every later Parse reuses this state.
    ParseFieldTest()
    {
        SetUpShield(s);
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        s.pictureCount = -1;
    }

    // Clears the messages, fails the test if the text yields no words, and returns ParseField's
    // result.
    int Parse(std::string_view text)
    {
        host.messages.clear();
        s.namedTinctures.fill(0); // what an earlier blazon left would otherwise show through
        EXPECT_TRUE(ReadBlazonWords(s, dictionary, text)) << text;
        return ParseField(s);
    }

    MemoryWordDictionary dictionary = FieldDictionary();
    RecordingHost host;
    InterpretState s{host};
};

// What one text should leave behind. wordPos is the index of the first word after the field.
// Partition and partitionLine are -1 when there is none. Message is the one message expected.
struct FieldCase {
    std::string_view text;
    int result;
    int wordPos;
    int partition;
    int fieldDivision; // -7: left as it was
    int partitionLine;
    int pieceCount;    // -7: left as it was
    std::array<int, 3> fieldTinctures;
    std::string_view message; // empty: none
};

// Written into fieldDivision and pieceCount before each case, so a value still -7 afterwards shows
// ParseField left that field alone.
constexpr int kKept = -7;

} // namespace

TEST_F(ParseFieldTest, ReadsEachFormOfField)
{
    // Without a number, paly, gyronny and bendy take 8 pieces. Paly of with no number still reads
    // the field, but it sets one piece and asks for a number. Per bend sinister gives partition 2
    // with fieldDivision 1, while a capitalised Sinister is not taken as sinister, so and is
    // expected at it.
    const FieldCase cases[] = {
        // One tincture, fur, pattern or semee.
        {"azure billettee or", 0, 3, -1, kKept, -1, kKept, {3, 0, 0}, ""},
        {"Azure Billettee Or a chief", 0, 3, -1, kKept, -1, kKept, {3, 0, 0}, ""},
        {"azure billettee", 0, 2, -1, kKept, -1, kKept, {3, 0, 0}, ""},
        {"gules guttee a lion argent", 0, 2, -1, kKept, -1, kKept, {2, 1, 0}, ""},
        {"argent fretty gules", 0, 3, -1, kKept, -1, kKept, {0, 0, 0}, ""},
        {"ermine a chief gules", 0, 1, -1, kKept, -1, kKept, {0, 0, 0}, ""},
        {"gules or a bend", 0, 2, -1, kKept, -1, kKept, {0, 0, 0}, ""},
        {"chequy or and azure", 0, 4, -1, kKept, -1, kKept, {0, 3, 0}, ""},
        {"vaire argent and gules a chief or", 0, 4, -1, kKept, -1, kKept, {1, 2, 0}, ""},
        {"chequy", 0, 1, -1, kKept, -1, kKept, {0, 0, 0}, ""},
        {"lozengy argent and gules", 0, 4, -1, kKept, -1, kKept, {1, 2, 0}, ""},
        {"fusily argent and gules a chief or", 0, 4, -1, kKept, -1, kKept, {1, 2, 0}, ""},
        {"lozengy bendwise argent and azure a chief or", 0, 5, -1, kKept, -1, kKept, {1, 3, 0}, ""},
        // Divided into pieces.
        {"paly of six argent and azure", 0, 6, 9, 9, -1, 6, {1, 3, 0}, ""},
        {"paly argent and azure", 0, 4, 9, 9, -1, 8, {1, 3, 0}, ""},
        {"quarterly or and gules", 0, 4, 7, 7, -1, 4, {0, 2, 0}, ""},
        {"gyronny of ten or and gules", 0, 6, 7, 7, -1, 10, {0, 2, 0}, ""},
        {"paly indented of six argent and azure", 0, 7, 9, 9, 4, 6, {1, 3, 0}, ""},
        {"paly of argent and azure", 0, 6, 9, 9, -1, 1, {1, 3, 0}, "Expecting a number."},
        {"gyronny or and gules", 0, 4, 7, 7, -1, 8, {0, 2, 0}, ""},
        {"paly of six indented argent and azure", 0, 7, 9, 9, 4, 6, {1, 3, 0}, ""},
        {"bendy indented or and azure", 0, 5, 10, 10, 4, 8, {0, 3, 0}, ""},
        {"chevronny of ten or and gules", 0, 6, 11, 11, -1, 10, {0, 2, 0}, ""},
        // Per a partition.
        {"per bend sinister argent and gules", 0, 6, 2, 1, -1, kKept, {1, 2, 0}, ""},
        {"Per pale or and azure", 0, 5, 3, 3, -1, kKept, {0, 3, 0}, ""},
        {"per pale indented or and azure", 0, 6, 3, 3, 4, kKept, {0, 3, 0}, ""},
        {"per pall or azure and gules", 0, 6, 30, 30, -1, kKept, {0, 2, 3}, ""},
        // Malformed fields.
        {"per bend Sinister argent and gules", 1, 3, 1, 1, -1, kKept, {1, 2, 0}, "Expecting 'and'."},
        {"per pale and azure", 1, 3, 3, 3, -1, kKept, {3, 0, 0}, "Expecting 'and'."},
        {"per pall or and gules", 1, 3, 30, 30, -1, kKept, {0, 2, 0}, "Expecting a color."},
        {"per lion or and gules", 1, 1, -1, kKept, -1, kKept, {0, 2, 0}, "Partition expected."},
        {"per chief or and gules", 1, 1, -1, kKept, -1, kKept, {0, 2, 0}, "Partition expected."},
        {"per orle or and gules", 1, 1, -1, kKept, -1, kKept, {0, 2, 0}, "Partition expected."},
        {"per pallet or and gules", 1, 1, -1, kKept, -1, kKept, {0, 2, 0}, "Partition expected."},
        {"per pale or and lion", 1, 4, 3, 3, -1, kKept, {0, 0, 0}, "Expecting second color."},
        {"lion rampant", 1, 0, -1, kKept, -1, kKept, {0, 0, 0}, "Color or partition required."},
    };
    // Only fieldDivision and pieceCount are reset between cases. Each case therefore also checks
    // that ParseField sets wordPos, partition, partitionLine and fieldTinctures itself instead of
    // keeping the previous case's values.
    for (const FieldCase& c : cases) {
        s.fieldDivision = kKept;
        s.pieceCount = kKept;
        EXPECT_EQ(Parse(c.text), c.result) << c.text;
        EXPECT_EQ(s.wordPos, c.wordPos) << c.text;
        EXPECT_EQ(s.partition, c.partition) << c.text;
        EXPECT_EQ(s.fieldDivision, c.fieldDivision) << c.text;
        EXPECT_EQ(s.partitionLine, c.partitionLine) << c.text;
        EXPECT_EQ(s.pieceCount, c.pieceCount) << c.text;
        EXPECT_EQ(s.fieldTinctures, c.fieldTinctures) << c.text;
        const std::vector<std::string> messages =
            c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.message)};
        EXPECT_EQ(host.messages, messages) << c.text;
        // After a successful field, lastDrawn must equal partition, -1 included.
        if (c.result == 0) {
            EXPECT_EQ(s.lastDrawn, s.partition) << c.text;
        }
    }
}

// The current group's tincture comes from the second tincture named, so the cases give gules, or
// and gules.
TEST_F(ParseFieldTest, ChargesStartFromTheSecondNamedTincture)
{
    const struct {
        std::string_view text;
        int groupTincture;
    } cases[] = {
        {"Argent a chevron gules between three roses azure", 2},
        {"azure billettee or", 0},
        {"argent fretty gules", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Parse(c.text), 0) << c.text;
        EXPECT_EQ(s.groupTincture[std::size_t(s.groupIndex)], c.groupTincture) << c.text;
    }
}

// Only a successful field blanks the four slots after the last word. For this three-word blazon,
// slots 3 to 6 become empty and slot 7 keeps its text. A failed per lion blanks nothing.
TEST_F(ParseFieldTest, BlanksTheFourSlotsAfterTheLastWordOnlyAfterAField)
{
    ASSERT_TRUE(ReadBlazonWords(s, dictionary, "Gules a lion"));
    for (int i = 3; i < 7; ++i)
        s.words[std::size_t(i)] = "stale";
    s.words[7] = "beyond";
    EXPECT_EQ(ParseField(s), 0);
    for (int i = 3; i < 7; ++i)
        EXPECT_EQ(s.words[std::size_t(i)], "") << i;
    EXPECT_EQ(s.words[7], "beyond");

    ASSERT_TRUE(ReadBlazonWords(s, dictionary, "per lion"));
    s.words[2] = "stale";
    EXPECT_EQ(ParseField(s), 1);
    EXPECT_EQ(s.words[2], "stale");
}

// With the table full at kMaxBlazonWords words, the four blanked slots must still lie within
// words, and the final slot is left empty.
TEST_F(ParseFieldTest, FieldOfTwentySixWordsKeepsItsSentinelsInsideTheTable)
{
    std::string text = "gules";
    for (int i = 1; i < kMaxBlazonWords; ++i)
        text += " lion";
    EXPECT_EQ(Parse(text), 0);
    EXPECT_EQ(s.wordCount, kMaxBlazonWords);
    EXPECT_EQ(s.words[kMaxWords - 1], "");
}

// A replaced dictionary whose number words carry any value: the field is still drawn at once.
TEST_F(ParseFieldTest, PieceCountsStayWithinWhatTheShieldShows)
{
    // Number words with codes far outside any shield: many is held to 64 pieces and few to 0.
    auto rows = std::vector<MemoryWordDictionary::Row>{
        {"or", {1, 0, 0}}, {"gules", {1, 2, 0}}, {"gyronny", {2, 7, 0}}, {"barry", {2, 8, 0}},
        {"paly", {2, 9, 0}}, {"many", {5, 2000000000, 0}}, {"few", {5, -2000000000, 0}},
    };
    // Parse reads the fixture's dictionary member, so replacing it here takes effect for every
    // case below.
    dictionary = MemoryWordDictionary(rows);
    const std::pair<std::string_view, int> cases[] = {
        {"barry of many or and gules", 64},
        {"paly of many or and gules", 64},
        {"gyronny of many or and gules", 64},
        {"gyronny of few or and gules", 0},
    };
    for (const auto& [text, pieces] : cases) {
        EXPECT_EQ(Parse(text), 0) << text;
        EXPECT_EQ(s.pieceCount, pieces) << text;
    }
}

