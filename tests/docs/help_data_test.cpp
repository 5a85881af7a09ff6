// The delivered readme and help document, as the run folder holds them.
#include "docs/help_file.h"
#include "docs/rtf_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/read_file.h"
#include "support/run_folder.h"

namespace {

// Reads from RunFolder(), so these tests judge the delivered readme and help file rather than
// fixtures.
std::string RunFolderFile(const char* name)
{
    return ReadFile(RunFolder() / name);
}

TEST(HelpData, ReadmeReadsAsStyledText)
{
    const std::string rtf = RunFolderFile("readme.rtf");
    ASSERT_FALSE(rtf.empty());
    const RtfDocument readme = ReadRtf(rtf);
    ASSERT_GT(readme.paragraphs.size(), 10u);

    // The first paragraph is the title: centred, and its first run is bold.
    const RtfParagraph& title = readme.paragraphs.front();
    EXPECT_EQ(title.align, RtfAlign::Center);
    ASSERT_FALSE(title.runs.empty());
    EXPECT_EQ(title.runs[0].text, "VORDALE! 95");
    EXPECT_TRUE(title.runs[0].style.bold);

    // Nothing of the markup may leak into the text: every word of it was understood.
    for (const RtfParagraph& paragraph : readme.paragraphs)
        for (const RtfRun& run : paragraph.runs)
            EXPECT_EQ(run.text.find_first_of("\\{}"), std::string::npos) << run.text;
}

// Scans every topic body for href="..." attributes, then checks two things: each link names an
// existing topic, and every topic is linked from somewhere.
TEST(HelpData, EveryLinkLeadsToATopicAndEveryTopicIsReachable)
{
    const HelpFile help = ReadHelpFile(RunFolderFile("Vordale.hlp"));
    ASSERT_NE(help.Find(1), nullptr);

    // Topic 1 is asserted to exist above and is counted as reached without needing a link to it.
    std::set<int> linked = {1};
    for (const HelpTopic& topic : help.topics) {
        EXPECT_FALSE(topic.title.empty()) << topic.context;
        // The search resumes at at + 1 so the same attribute is not found again.
        for (std::size_t at = topic.body.find("href=\""); at != std::string::npos;
             at = topic.body.find("href=\"", at + 1)) {
            // Six is the length of href=" so start is the first character of the link. With no
            // closing quote, find gives npos and substr takes the rest of the body.
            const std::size_t start = at + 6;
            const std::string href = topic.body.substr(start, topic.body.find('"', start) - start);
            const auto context = HelpLinkContext(href);
            // ASSERT stops at the first href that is not a topic link, so an empty optional is
            // never dereferenced below.
            ASSERT_TRUE(context.has_value()) << href << " in topic " << topic.context;
            EXPECT_NE(help.Find(*context), nullptr) << href << " in topic " << topic.context;
            linked.insert(*context);
        }
    }
    // The second pass needs the full linked set, so it can only run after every body has been
    // scanned.
    for (const HelpTopic& topic : help.topics)
        EXPECT_TRUE(linked.contains(topic.context)) << "no link to topic " << topic.context;
}

}  // namespace
