/*
 * Checks that NotUnderstoodWords looks only at the first wordCount words and returns those with
 * wordType -1, each once, in first-seen order, and that JoinWords separates them with a comma and
 * a space.
 */
#include "interpret/unknown_words.h"

#include <gtest/gtest.h>

#include "interpret/interpret_state.h"
#include "support/recording_host.h"

namespace {

TEST(UnknownWords, EachUnknownWordIsNamedOnceInTheOrderOfTheText)
{
    RecordingHost host;
    InterpretState s(host);
    const char* words[] = {"or", "wibble", "a", "zorp", "wibble"};
    const int types[] = {1, -1, 0, -1, -1};
    for (int i = 0; i < 5; ++i) {
        s.words[std::size_t(i)] = words[i];
        s.wordType[std::size_t(i)] = types[i];
    }
    s.wordCount = 5;
    EXPECT_EQ(NotUnderstoodWords(s), (std::vector<std::string>{"wibble", "zorp"}));
    EXPECT_EQ(JoinWords(NotUnderstoodWords(s)), "wibble, zorp");
    // With wordCount 1 only "or" is examined, so the later unknown words are ignored and the
    // joined text is empty.
    s.wordCount = 1;
    EXPECT_TRUE(JoinWords(NotUnderstoodWords(s)).empty());
}

}  // namespace
