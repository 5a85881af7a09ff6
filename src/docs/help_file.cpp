/*
 * Parses the help document into numbered topics and renders one topic as an HTML page.
 * ReadHelpFile walks the lines, starting a topic at each valid @topic header and appending later
 * lines to the current topic's body; Find looks topics up by context, HelpLinkContext turns a
 * topic: link into a context, and HelpTopicHtml wraps a topic as a page.
 */
#include "docs/help_file.h"

#include <charconv>

#include "tables/text_lines.h"

namespace {

constexpr std::string_view kTopicTag = "@topic ";
constexpr std::string_view kLinkScheme = "topic:";

std::optional<int> PositiveNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects trailing text, overflow, zero and negatives: "12" gives 12, while "12a", "0" and
    // "-3" give none.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0)
        return std::nullopt;
    return value;
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "@topic 12 Some title": the context and the title.
std::optional<HelpTopic> TopicHeader(std::string_view line)
{
    if (!line.starts_with(kTopicTag))
        return std::nullopt;
    line = Trimmed(line.substr(kTopicTag.size()));
    // With no space the whole rest is the number and the title stays empty: "@topic 7" gives
    // context 7 and no title.
    const std::size_t space = line.find(' ');
    const auto context = PositiveNumber(line.substr(0, space));
    if (!context)
        return std::nullopt;
    HelpTopic topic;
    topic.context = *context;
    if (space != std::string_view::npos)
        topic.title = Trimmed(line.substr(space + 1));
    return topic;
}

void AppendEscaped(std::string& html, std::string_view text)
{
    for (const char c : text) {
        if (c == '&')
            html += "&amp;";
        else if (c == '<')
            html += "&lt;";
        else if (c == '>')
            html += "&gt;";
        else
            html += c;
    }
}

}  // namespace

const HelpTopic* HelpFile::Find(int context) const
{
    for (const HelpTopic& topic : topics)
        if (topic.context == context)
            return &topic;
    return nullptr;
}

HelpFile ReadHelpFile(std::string_view text)
{
    HelpFile file;
    HelpTopic* current = nullptr;
    for (const TextLine& textLine : SplitLines(text)) {
        const std::string_view line = textLine.text;
        // Comment lines are dropped anywhere, even inside a topic body.
        if (line.starts_with('#'))
            continue;
        if (auto topic = TopicHeader(line)) {
            if (file.Find(topic->context)) {
                // The lines under a repeated header are dropped rather than added to an earlier
                // topic.
                current = nullptr;
            } else {
                file.topics.push_back(std::move(*topic));
                current = &file.topics.back();
            }
            continue;
        }
        if (current) {
            current->body += line;
            current->body += '\n';
        }
    }
    return file;
}

std::optional<int> HelpLinkContext(std::string_view href)
{
    if (!href.starts_with(kLinkScheme))
        return std::nullopt;
    return PositiveNumber(href.substr(kLinkScheme.size()));
}

std::string HelpTopicHtml(const HelpTopic& topic)
{
    std::string html = "<html><body><h2>";
    AppendEscaped(html, topic.title);
    html += "</h2>\n";
    // The body is HTML and goes in unescaped; only the title is escaped.
    html += topic.body;
    html += "</body></html>\n";
    return html;
}
