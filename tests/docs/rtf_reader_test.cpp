/*
 * Tests ReadRtf and RtfToHtml on the RTF subset the readme needs. Expected paragraphs are built
 * from small style helpers and compared through Describe, which flattens a document into text, so
 * one EXPECT_EQ shows the whole difference. A second test checks the HTML for alignment, styled
 * spans, empty paragraphs and escaping. A third feeds random byte strings and very deep nesting,
 * checking that the reader returns and keeps its output within range.
 */
#include "docs/rtf_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// The default style: no bold, italic, underline or colour. The HTML test shows its size written as
// 12pt.
RtfStyle Plain() { return {}; }

RtfStyle Bold()
{
    RtfStyle style;
    style.bold = true;
    return style;
}

RtfStyle Italic()
{
    RtfStyle style;
    style.italic = true;
    return style;
}

RtfStyle Underlined()
{
    RtfStyle style;
    style.underline = true;
    return style;
}

// Sizes are in half points, so 32 is 16pt. The reader keeps them between 2 and 400, which is why
// \fs0 is expected as Sized(2).
RtfStyle Sized(int halfPoints)
{
    RtfStyle style;
    style.halfPoints = halfPoints;
    return style;
}

RtfStyle Coloured(std::uint32_t rgb)
{
    RtfStyle style;
    style.colour = rgb;
    return style;
}

// A paragraph with left alignment unless told otherwise; P({}) is an empty paragraph.
RtfParagraph P(std::vector<RtfRun> runs, RtfAlign align = RtfAlign::Left) { return {align, std::move(runs)}; }

struct Case {
    const char* name;
    std::string rtf;
    std::vector<RtfParagraph> paragraphs;
};

// Writes control and non-ASCII bytes as \xHH so failure output shows UTF-8 byte by byte, e.g. é
// prints as "\xC3\xA9".
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Gives one line per paragraph: the alignment as its enum number in brackets, then each run as
// quoted text with b/i/u flags, fsN for the size, and cf with the colour in decimal only when one
// is set.
std::string Describe(const std::vector<RtfParagraph>& paragraphs)
{
    std::string out;
    for (const RtfParagraph& paragraph : paragraphs) {
        out += "[" + std::to_string(int(paragraph.align)) + "]";
        for (const RtfRun& run : paragraph.runs) {
            out += " <" + Quoted(run.text) + (run.style.bold ? " b" : "") +
                   (run.style.italic ? " i" : "") + (run.style.underline ? " u" : "") + " fs" +
                   std::to_string(run.style.halfPoints) +
                   (run.style.colour ? " cf" + std::to_string(*run.style.colour) : "") + ">";
        }
        out += "\n";
    }
    return out;
}

TEST(RtfReader, ReadsTheSubsetOurReadmeUses)
{
    const std::vector<Case> cases = {
        {"paragraphs", R"({\rtf1 Hello\par World\par})", {P({{"Hello", Plain()}}), P({{"World", Plain()}})}},
        {"last paragraph without \\par", R"({\rtf1 One\par Two})", {P({{"One", Plain()}}), P({{"Two", Plain()}})}},
        {"empty paragraphs kept", R"({\rtf1 A\par\par B})", {P({{"A", Plain()}}), P({}), P({{"B", Plain()}})}},
        {"line breaks in source are not text", "{\\rtf1 Or\r\nand\r\n azure}", {P({{"Orand azure", Plain()}})}},
        {"bold scoped by a group", R"({\rtf1 a{\b b}c})", {P({{"a", Plain()}, {"b", Bold()}, {"c", Plain()}})}},
        {"toggles off with 0", R"({\rtf1\b on\b0  off})", {P({{"on", Bold()}, {" off", Plain()}})}},
        {"italic and underline", R"({\rtf1{\i it}{\ul un}\ulnone x})",
         {P({{"it", Italic()}, {"un", Underlined()}, {"x", Plain()}})}},
        {"font size", R"({\rtf1\fs32 big\fs0 tiny})", {P({{"big", Sized(32)}, {"tiny", Sized(2)}})}},
        {"plain resets the character style", R"({\rtf1\b\i\fs30 x\plain y})", {P({{"x", [] {
                                                                                       // \plain must clear bold, italic and the size
                                                                                       // together, so the first run needs a style with all
                                                                                       // three set.
                                                                                       RtfStyle s;
                                                                                       s.bold = s.italic = true;
                                                                                       s.halfPoints = 30;
                                                                                       return s;
                                                                                   }()},
                                                                                 {"y", Plain()}})}},
        {"font table skipped", R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}{\f1 Times;}}\f0 text})",
         {P({{"text", Plain()}})}},
        {"colour table", R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf1 red\cf2 navy\cf0 auto\cf9 bad})",
         {P({{"red", Coloured(0xFF0000)}, {"navy", Coloured(0x000080)}, {"autobad", Plain()}})}},
        {"hex escapes in Windows-1252", R"({\rtf1 caf\'e9 \'93or\'94})", {P({{"caf\xc3\xa9 \xe2\x80\x9cor\xe2\x80\x9d", Plain()}})}},
        {"unicode with fallback", R"({\rtf1 a\u8212?b\uc0\u233 c\uc2\u-4064 xyd})",
         {P({{"a\xe2\x80\x94" "b\xc3\xa9" "c\xef\x80\xa0" "d", Plain()}})}},
        {"unicode surrogate pair", R"({\rtf1\uc0\u-10179\u-8479 })", {P({{"\xf0\x9f\x9b\xa1", Plain()}})}},
        {"line and tab", R"({\rtf1 a\line b\tab c})", {P({{"a\nb\tc", Plain()}})}},
        {"escaped symbols", R"({\rtf1 \\ \{ \} a\~b\-c\_d})", {P({{"\\ { } a\xc2\xa0" "bc\xe2\x80\x91" "d", Plain()}})}},
        {"punctuation words", R"({\rtf1 \lquote x\rquote\emdash\bullet})",
         {P({{"\xe2\x80\x98x\xe2\x80\x99\xe2\x80\x94\xe2\x80\xa2", Plain()}})}},
        {"alignment and pard", R"({\rtf1\qc Title\par\pard Body\par\qr R\par\qj J})",
         {P({{"Title", Plain()}}, RtfAlign::Center), P({{"Body", Plain()}}),
          P({{"R", Plain()}}, RtfAlign::Right), P({{"J", Plain()}}, RtfAlign::Justify)}},
        {"alignment scoped by a group", R"({\rtf1{\qc C\par}L\par})",
         {P({{"C", Plain()}}, RtfAlign::Center), P({{"L", Plain()}})}},
        {"ignorable destinations skipped", R"({\rtf1{\*\generator Writer 1.0;}{\info{\title T}}x})",
         {P({{"x", Plain()}})}},
        {"binary data skipped", "{\\rtf1 a{\\*\\blob\\bin4 }{\\}}b}", {P({{"ab", Plain()}})}},
        {"backslash newline is a paragraph", "{\\rtf1 a\\\nb}", {P({{"a", Plain()}}), P({{"b", Plain()}})}},
        {"unknown words ignored", R"({\rtf1\deff0\viewkind4\sa200\sl276\slmult1 x\zzz12 y})", {P({{"xy", Plain()}})}},
        {"unbalanced braces", R"(}}{\rtf1 a}}}b{{)", {P({{"ab", Plain()}})}},
    };
    // The case name labels each failure, since Describe alone does not say which case it came
    // from.
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ReadRtf(c.rtf).paragraphs), Describe(c.paragraphs)) << c.name;
}

TEST(RtfReader, HtmlKeepsParagraphsStylesAndEscapesText)
{
    // In this sample, \pard then \par makes an empty left-aligned paragraph after the centred
    // title, and the bold run is both coloured and resized.
    const std::string html =
        RtfToHtml(std::string_view(R"({\rtf1{\colortbl;\red128\green0\blue0;}\qc{\b\fs36\cf1 <Arms & Crest>}\par\pard\par\i a  b\tab c\line d})"));
    EXPECT_NE(html.find("<p align=\"center\""), std::string::npos) << html;
    // 36 half points become 18pt. Colour 1 of the table (128, 0, 0) is written as #800000, and <,
    // & and > in the text are escaped.
    EXPECT_NE(html.find("<span style=\"font-size:18pt; font-weight:bold; color:#800000\">&lt;Arms &amp; Crest&gt;</span>"),
              std::string::npos)
        << html;
    // An empty paragraph is written as a lone <br /> marked as an empty paragraph type.
    EXPECT_NE(html.find("<p align=\"left\" style=\"margin-top:0; margin-bottom:0; white-space:pre-wrap; -qt-paragraph-type:empty\"><br /></p>"),
              std::string::npos)
        << html;
    // \line becomes <br />, while the tab and the double space stay as they are under
    // white-space:pre-wrap.
    EXPECT_NE(html.find("<span style=\"font-size:12pt; font-style:italic\">a  b\tc<br />d</span>"), std::string::npos)
        << html;
}

// Whatever the bytes, the reader ends and gives runs of valid styles with no control bytes.
TEST(RtfReader, SurvivesArbitraryBytesAndDeepNesting)
{
    // The fixed seed makes every failing input repeat on each run, and each assertion prints the
    // input.
    std::mt19937 random(7);
    const std::string pieces[] = {"{", "}", "\\", "\\par ", "\\b", "\\fs", "-99999999999", "\\'", "9f", "\\u",
                                  "\\bin", "\\colortbl", ";", "\\cf3 ", "\\*", "x", " ", "\\uc", "\xff", "\r\n"};
    for (int round = 0; round < 2000; ++round) {
        std::string rtf;
        const int count = static_cast<int>(random() % 80);
        for (int i = 0; i < count; ++i)
            rtf += random() % 5 == 0 ? std::string(1, static_cast<char>(random() % 256))
                                     : pieces[random() % std::size(pieces)];
        const RtfDocument document = ReadRtf(rtf);
        for (const RtfParagraph& paragraph : document.paragraphs)
            for (const RtfRun& run : paragraph.runs) {
                // Whatever the input, runs are never empty, sizes stay between 2 and 400 half
                // points, and \n and \t are the only control bytes allowed in text.
                ASSERT_FALSE(run.text.empty()) << rtf;
                ASSERT_GE(run.style.halfPoints, 2) << rtf;
                ASSERT_LE(run.style.halfPoints, 400) << rtf;
                for (const char c : run.text)
                    ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') << rtf;
            }
        // Only the absence of a crash is checked here; the HTML is discarded.
        RtfToHtml(document);
    }

    // 200000 nested groups. The bold set in the innermost group must end when they all close, so
    // "y" is plain, and both runs share one paragraph.
    const std::string deep = std::string(200000, '{') + "\\b x" + std::string(200000, '}') + "y";
    const RtfDocument document = ReadRtf(deep);
    ASSERT_EQ(document.paragraphs.size(), 1u);
    EXPECT_EQ(Describe(document.paragraphs), Describe({P({{"x", Bold()}, {"y", Plain()}})}));
}

}  // namespace
