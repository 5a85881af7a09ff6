/*
 * Checks ReadHelpFile, HelpLinkContext and HelpTopicHtml on a small inline help text. The sample
 * covers several awkward inputs: "#" comments, text before the first topic, CRLF and LF endings, a
 * title with surrounding spaces, malformed and repeated "@topic" lines, and a topic with no title.
 * The expectations pin which of these become topics and what each body keeps. Links give a context
 * only as "topic:N" with N positive and in range.
 */
#include "docs/help_file.h"

#include <gtest/gtest.h>

namespace {

// The expected bodies show three things about this text: CRLF is read as "\n", "#" lines are
// dropped even inside a topic, and the blank line is kept.
constexpr std::string_view kHelp =
    "# comment before the topics\r\n"
    "text before any topic is ignored\r\n"
    "@topic 1 Contents\r\n"
    "<p>See <a href=\"topic:2\">Drawing</a>.</p>\r\n"
    "# a comment inside a topic\r\n"
    "\r\n"
    "@topic 2   Drawing <arms>  \r\n"
    "<p>Press Draw.</p>\n"
    "@topic 0 Not a context\n"
    "@topic x Not a number\n"
    "@topic 1 Repeated context\n"
    "<p>lost</p>\n"
    "@topic 30\n"
    "<p>untitled</p>";

TEST(HelpFile, ReadsTopicsByContext)
{
    const HelpFile file = ReadHelpFile(kHelp);
    // The three topics are 1, 2 and 30. The repeated "@topic 1" and its "<p>lost</p>" body are
    // dropped, not merged and not replacing the first.
    ASSERT_EQ(file.topics.size(), 3u);

    const HelpTopic* contents = file.Find(1);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->title, "Contents");
    EXPECT_EQ(contents->body, "<p>See <a href=\"topic:2\">Drawing</a>.</p>\n\n");

    const HelpTopic* drawing = file.Find(2);
    ASSERT_NE(drawing, nullptr);
    // The title is trimmed of outer spaces but left unescaped; escaping happens only in
    // HtmlTopicHtml's page.
    EXPECT_EQ(drawing->title, "Drawing <arms>");
    // Malformed topic lines are body text of the topic they stand in.
    EXPECT_EQ(drawing->body, "<p>Press Draw.</p>\n@topic 0 Not a context\n@topic x Not a number\n");

    const HelpTopic* untitled = file.Find(30);
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(untitled->title, "");
    // The last line has no line ending, yet the body still ends in "\n".
    EXPECT_EQ(untitled->body, "<p>untitled</p>\n");

    EXPECT_EQ(file.Find(3), nullptr);
}

TEST(HelpFile, LinksAndPages)
{
    EXPECT_EQ(HelpLinkContext("topic:7"), 7);
    EXPECT_EQ(HelpLinkContext("topic:0"), std::nullopt);
    EXPECT_EQ(HelpLinkContext("topic:7x"), std::nullopt);
    EXPECT_EQ(HelpLinkContext("http://example.org"), std::nullopt);
    // A number too large to read gives no context.
    EXPECT_EQ(HelpLinkContext("topic:99999999999"), std::nullopt);

    const std::string page = HelpTopicHtml({2, "Drawing <arms> & more", "<p>x</p>\n"});
    EXPECT_NE(page.find("<h2>Drawing &lt;arms&gt; &amp; more</h2>\n<p>x</p>\n"), std::string::npos) << page;
}

}  // namespace
