/*
 * Checks that ExplainBlazon prints the normalised text, then one tab-separated row per word: its
 * index, the word and its three dictionary numbers, with -1 first for a word not found. Text
 * holding no words gives nullopt.
 */
#include "interpret/explain_blazon.h"

#include <gtest/gtest.h>

#include <memory>

#include "field_dictionary.h"
#include "interpret/interpret_state.h"
#include "raster/host.h"
#include "support/recording_host.h"

TEST(ExplainBlazon, ShowsTheNormalisedTextAndEveryWord)
{
    RecordingHost host;
    InterpretState s{host};
    s.dictionary = std::make_shared<MemoryWordDictionary>(FieldDictionary());
    EXPECT_EQ(ExplainBlazon(s, "Per pale, or and sinople; three lions"),
              "normalised: Per pale or and vert; three lions\n"
              "0\tPer\t-1\t0\t0\n"
              "1\tpale\t2\t3\t0\n"
              "2\tor\t1\t0\t0\n"
              "3\tand\t-1\t0\t0\n"
              "4\tvert\t1\t5\t0\n"
              "5\tthree\t5\t3\t0\n"
              "6\tlions\t4\t1\t0\n");
    EXPECT_EQ(ExplainBlazon(s, " , . "), std::nullopt);
}
