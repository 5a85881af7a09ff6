/*
 * Tests the text conversions. DecodeUtf8 gives a value only for well-formed UTF-8 and round-trips
 * with ToUtf8. Cp1252ToUnicode maps single bytes of that code page to code points.
 */
#include "tables/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Utf8AcceptsOnlyWellFormedText)
{
    struct Case {
        const char* bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xc3\xa9", true},            // e acute
        {"\xe2\x82\xac", true},        // euro sign
        {"\xf0\x9f\x9b\xa1", true},    // shield, four bytes
        {"\xc3", false},               // cut short
        {"\xc0\xaf", false},           // overlong slash
        {"\xe0\x80\xaf", false},       // overlong slash, three bytes
        {"\xed\xa0\x80", false},       // surrogate
        {"\xf4\x90\x80\x80", false},   // above U+10FFFF
        {"\xe9t\xe9", false},          // Latin-1
        {"\xc3\x28", false},           // bad continuation
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeUtf8(c.bytes).has_value(), c.valid) << testing::PrintToString(c.bytes);
}

TEST(TextEncoding, RoundTripsThroughUtf8)
{
    // Mixes sequences of one, two, three and four UTF-8 bytes, so each length is encoded and
    // decoded again.
    const std::u32string text = U"Or \u00e9 \u20ac \U0001F6E1";
    EXPECT_EQ(DecodeUtf8(ToUtf8(text)), text);
}

TEST(TextEncoding, Cp1252MapsItsHighBytes)
{
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20ac');
    EXPECT_EQ(Cp1252ToUnicode(0x92), U'\u2019');
    EXPECT_EQ(Cp1252ToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00e9');
    // An ASCII byte maps to itself.
    EXPECT_EQ(Cp1252ToUnicode('A'), U'A');
    // The five bytes the code page leaves unassigned come back as U'\0', the value that marks no
    // character.
    for (const unsigned char unused : {0x81, 0x8D, 0x8F, 0x90, 0x9D})
        EXPECT_EQ(Cp1252ToUnicode(unused), U'\0');
}

}  // namespace
