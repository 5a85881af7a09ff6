// Help file: the program's help document ("Vordale.hlp"), a text file of topics, each with a
// context number by which the program opens it. The help viewer shows one topic at a time.
//
// Format (UTF-8 text):
//   # a comment line
//   @topic 1 Contents
//   <p>HTML for the text view: paragraphs, lists, <b>bold</b>, and links to other topics
//   written <a href="topic:2">like this</a>.</p>
//   @topic 2 Drawing arms
//   ...
// A topic runs from its "@topic NUMBER TITLE" line to the next one. Context numbers are
// positive; when one repeats, the first topic keeps it. Text before the first topic is ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct HelpTopic {
    int context = 0;
    std::string title;
    std::string body;  // HTML
};

struct HelpFile {
    std::vector<HelpTopic> topics;  // in file order

    const HelpTopic* Find(int context) const;
};

HelpFile ReadHelpFile(std::string_view text);

// The context a link inside a topic leads to: "topic:7" gives 7.
std::optional<int> HelpLinkContext(std::string_view href);

// The page the viewer shows for a topic: its title as a heading, then its body.
std::string HelpTopicHtml(const HelpTopic& topic);
