// A drawing state for the charge tests: the designed shield, a small dictionary of the words
// the tests' blazons use (with the classes and codes of the delivered dictionary), and a draw
// that reads the field and the charges as the interpreter does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "charges/charge_state.h"
#include "charges/explain_charges.h"
#include "charges/parse_charges.h"
#include "interpret/parse_field.h"
#include "interpret/read_blazon.h"
#include "interpret/word_dictionary.h"
#include "support/recording_host.h"
#include "raster/set_up_shield.h"
#include "raster/tinctures.h"

// Each word maps to a class and two codes. Class 0 marks the connecting words, and the digits
// share their number words' entries.
inline MemoryWordDictionary ChargeDictionary()
{
    return MemoryWordDictionary({
        // tinctures
        {"or", {1, 0, 0}}, {"argent", {1, 1, 0}}, {"gules", {1, 2, 0}}, {"azure", {1, 3, 0}},
        {"sable", {1, 4, 0}}, {"vert", {1, 5, 0}}, {"purpure", {1, 6, 0}}, {"proper", {1, 20, 0}},
        {"chequy", {1, 13, 0}}, {"compony", {1, 22, 0}}, {"chapleted", {1, 29, 0}}, {"lozengy", {1, 24, 0}}, {"fretty", {0, 0, 0}},
        // ordinaries
        {"fess", {2, 0, 0}}, {"bend", {2, 1, 0}}, {"sinister", {2, 2, 0}}, {"pale", {2, 3, 0}},
        {"chevron", {2, 4, 0}}, {"chevronnels", {2, 14, 0}}, {"cross", {2, 5, 1}}, {"saltire", {2, 6, 0}}, {"chief", {2, 16, 0}},
        {"label", {2, 18, 0}}, {"bordure", {2, 19, 0}}, {"canton", {2, 20, 0}}, {"pallet", {2, 21, 0}},
        {"pile", {2, 24, 0}}, {"orle", {2, 25, 0}}, {"tressure", {2, 26, 0}}, {"ribbon", {2, 27, 0}}, {"baton", {2, 28, 0}}, {"crancelin", {2, 29, 0}},
        {"chainsofnavarre", {2, 32, 0}}, {"bracedchevronnel", {2, 33, 0}}, {"base", {2, 17, 0}},
        {"engrailed", {3, 0, 0}}, {"wavy", {3, 6, 0}},
        // numbers
        {"one", {5, 1, 0}}, {"two", {5, 2, 0}}, {"three", {5, 3, 0}}, {"four", {5, 4, 0}},
        {"five", {5, 5, 0}}, {"six", {5, 6, 0}}, {"seven", {5, 7, 0}}, {"eight", {5, 8, 0}},
        {"nine", {5, 9, 0}}, {"ten", {5, 10, 0}}, {"eleven", {5, 11, 0}}, {"twelve", {5, 12, 0}},
        {"thirteen", {5, 13, 0}}, {"fourteen", {5, 14, 0}}, {"fifteen", {5, 15, 0}},
        {"sixteen", {5, 16, 0}}, {"eighteen", {5, 18, 0}}, {"twenty", {5, 20, 0}}, {"1", {5, 1, 0}}, {"2", {5, 2, 0}}, {"3", {5, 3, 0}}, {"4", {5, 4, 0}},
        // charges, their postures and parts
        {"lion", {4, 0, 0}}, {"rampant", {9, 4, 1}}, {"passant", {9, 4, 2}}, {"guardant", {9, 4, 3}},
        {"mullet", {14, 0, 0}}, {"escallop", {14, 0, 0}}, {"crescent", {14, 0, 0}}, {"bar", {14, 0, 0}},
        {"fret", {14, 0, 0}}, {"eagle", {11, 0, 0}}, {"head", {13, 9, 0}}, {"erased", {9, 13, 1}},
        {"armed", {16, 0, 0}}, {"langued", {16, 0, 0}},
        {"estoile", {14, 0, 0}}, {"mount", {14, 0, 0}}, {"escutcheon", {14, 0, 0}}, {"crosslets", {9, 5, 1}}, {"fitchee", {9, 5, 7}},
        {"voided", {9, 98, 8}}, {"fimbriated", {9, 98, 19}}, {"pierced", {9, 14, 9}},
        // roundels
        {"bezant", {10, 0, 0}}, {"plate", {10, 1, 0}}, {"torteau", {10, 2, 0}}, {"hurt", {10, 3, 0}},
        // grammar
        {"a", {0, 0, 0}}, {"an", {0, 0, 0}}, {"and", {0, 0, 0}}, {"of", {0, 0, 0}}, {"the", {0, 0, 0}},
        {"on", {0, 0, 0}}, {"in", {0, 0, 0}}, {"with", {0, 0, 0}}, {"between", {0, 0, 0}},
        {"charged", {0, 0, 0}}, {"for", {0, 0, 0}}, {"difference", {0, 0, 0}}, {"as", {0, 0, 0}},
        {"many", {0, 0, 0}}, {"like", {0, 0, 0}}, {"semee", {0, 0, 0}}, {"double", {0, 0, 0}},
        {"point", {0, 0, 0}}, {"over", {0, 0, 0}}, {"within", {0, 0, 0}}, {"all", {0, 0, 0}}, {"overall", {0, 0, 0}}, {"last", {0, 0, 0}}, {"cotised", {0, 0, 0}}, {"per", {0, 0, 0}},
    });
}

class ChargeFixture : public ::testing::Test {
protected:
    // The shield is set up once per test. Draw resets only the painted and per-blazon parts, so
    // several draws in one test share its dimensions.
    ChargeFixture() { SetUpShield(s); }

    // Reads and paints the blazon on a fresh shield; returns the explain lines of its charges.
    std::string Draw(std::string_view blazon)
    {
        // A fresh 415 x 521 teal bitmap replaces whatever the previous draw painted.
        s.shieldBitmap = Bitmap(415, 521, kTeal);
        // Every cell starts as kUnpainted (99). Cells no charge touches are then told apart from
        // any tincture index.
        std::fill(s.colorbuf.begin(), s.colorbuf.end(), std::int8_t(kUnpainted));
        s.namedTinctures.fill(0);
        // EXPECT rather than ASSERT, so a blazon that fails to read is reported and the draw still
        // goes on.
        EXPECT_TRUE(ReadBlazonWords(s, dictionary, blazon)) << blazon;
        // pictureCount is -1 while the field is parsed. It is reset to 0 before ParseCharges, so
        // the charges count their placed pictures from zero.
        s.pictureCount = -1;
        ParseField(s);
        s.pictureCount = 0;
        ParseCharges(s);
        return ExplainCharges(s);
    }

    // The lines of the explain text that start with the given word.
    std::vector<std::string> Explained(std::string_view blazon, std::string_view kind)
    {
        std::istringstream text(Draw(blazon));
        std::vector<std::string> lines;
        // The kind must be followed by a tab. For example, "lion" matches "lion\t..." but not a
        // line starting "lions".
        for (std::string line; std::getline(text, line);)
            if (line.starts_with(std::string(kind) + "\t"))
                lines.push_back(line);
        return lines;
    }

    // colorbuf is row-major with a stride of shieldWidth. For example, cell (206, 234) is at index
    // 234 * shieldWidth + 206.
    int Cell(int x, int y) const { return s.colorbuf[std::size_t(y * s.shieldWidth + x)]; }

    // Roundels show placement best: each disc of radius 55 x scale lies wholly on the Azure
    // field and touches no other.
    void ExpectDiscsApartOnTheField(const std::vector<PaintedCopy>& copies, std::string_view blazon) const
    {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // The radius is truncated. For example, scale 0.5 gives r = 27, so the four probes lie
            // at 29 pixels left, right, above and below the centre.
            const int r = int(55.0f * copies[i].scale);
            for (const auto& [dx, dy] : {std::pair{-r - 2, 0}, {r + 2, 0}, {0, -r - 2}, {0, r + 2}})
                EXPECT_EQ(Cell(copies[i].x + dx, copies[i].y + dy), kAzure) << blazon << " copy " << i;
            // Each pair's centres must be more than 2r apart, where r is the later copy's radius.
            // For two discs of radius r, that means they do not overlap.
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GT(std::hypot(copies[i].x - copies[j].x, copies[i].y - copies[j].y), 2.0 * r)
                    << blazon << " copies " << j << " and " << i;
        }
    }

    static constexpr int kUnpainted = 99;
    MemoryWordDictionary dictionary = ChargeDictionary();
    RecordingHost host;
    // The state is bound to the recording host, which records what the charges ask of it.
    ChargeState s{host};
};
