/*
 * Splits text into numbered lines without their line ends, after dropping a leading UTF-8 byte
 * order mark.
 */
#include "tables/text_lines.h"

std::vector<TextLine> SplitLines(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    std::vector<TextLine> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back({lines.size() + 1, line});
    }
    return lines;
}
