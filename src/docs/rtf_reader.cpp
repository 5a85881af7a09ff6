#include "docs/rtf_reader.h"

#include "tables/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace {

// Deeper groups share their parent's state, so a file of braces cannot eat the memory.
constexpr std::size_t kMaxDepth = 256;
// \fs is kept between 1 and 200 points.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 400;
// Parameters stop growing here, so a long digit string cannot overflow the int.
constexpr int kMaxParameter = 1'000'000'000;
constexpr int kMaxUnicodeSkip = 16;

// Groups whose text is not part of the document.
constexpr std::array<std::string_view, 24> kSkippedDestinations = {
    "fonttbl",  "stylesheet", "info",     "pict",      "object",     "header",
    "headerl",  "headerr",    "headerf",  "footer",    "footerl",    "footerr",
    "footerf",  "footnote",   "annotation", "filetbl", "listtable",  "listoverridetable",
    "revtbl",   "rsidtbl",    "fldinst",  "themedata", "colorschememapping", "datastore",
};
static_assert(kSkippedDestinations.size() == 24);

struct Symbol {
    std::string_view word;
    char32_t character;
};

constexpr std::array<Symbol, 10> kSymbolWords = {{
    {"emdash", U'\u2014'},
    {"endash", U'\u2013'},
    {"bullet", U'\u2022'},
    {"lquote", U'\u2018'},
    {"rquote", U'\u2019'},
    {"ldblquote", U'\u201C'},
    {"rdblquote", U'\u201D'},
    {"emspace", U'\u2003'},
    {"enspace", U'\u2002'},
    {"qmspace", U'\u2005'},
}};
static_assert(kSymbolWords.size() == 10);

// Where a group's text goes: the document, the colour table, or nowhere.
enum class Destination { Text, ColourTable, Skip };

// A group's formatting; each { copies its parent's, and each } brings the parent's back.
struct GroupState {
    RtfStyle style;
    RtfAlign align = RtfAlign::Left;
    Destination destination = Destination::Text;
    int unicodeSkip = 1;  // \uc: fallback characters that follow each \u
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Reader {
public:
    explicit Reader(std::string_view rtf) : in_(rtf) {}

    RtfDocument Read()
    {
        while (pos_ < in_.size()) {
            // Plain bytes are Windows-1252; raw line breaks are only source layout and are
            // ignored, and a tab byte is kept as a tab.
            const char c = in_[pos_++];
            if (c == '{')
                OpenGroup();
            else if (c == '}')
                CloseGroup();
            else if (c == '\\')
                Control();
            else if (c != '\r' && c != '\n')
                Text(c == '\t' ? U'\t' : Cp1252ToUnicode(static_cast<unsigned char>(c)));
        }
        // Text after the last \par is still a paragraph; an empty trailing paragraph is not added.
        if (!paragraph_.runs.empty())
            EndParagraph();
        return std::move(document_);
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup()
    {
        pendingSkip_ = 0;
        if (stack_.size() < kMaxDepth)
            stack_.push_back(State());
        else
            ++excessDepth_;
    }

    void CloseGroup()
    {
        pendingSkip_ = 0;
        if (excessDepth_ > 0)
            --excessDepth_;
        else if (stack_.size() > 1)
            stack_.pop_back();
    }

    void Control()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        // A control symbol is the backslash and one non-letter character.
        if (!IsLetter(c)) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);

        std::optional<int> parameter;
        bool negative = false;
        // A minus counts only when a digit follows: \fs-4 gives -4, while \fs- has no parameter
        // and the - is read as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        if (pos_ < in_.size() && IsDigit(in_[pos_])) {
            long long value = 0;
            while (pos_ < in_.size() && IsDigit(in_[pos_]))
                value = std::min<long long>(kMaxParameter, value * 10 + (in_[pos_++] - '0'));
            parameter = static_cast<int>(negative ? -value : value);
        }
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_;
        ControlWord(word, parameter);
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Text(static_cast<unsigned char>(c));
            break;
        case '~':
            Text(U'\u00A0');
            break;
        case '_':
            Text(U'\u2011');
            break;
        case '*':
            // Marks the rest of the current group skipped; the state is discarded at its closing
            // brace.
            State().destination = Destination::Skip;
            break;
        case '\'':
            HexByte();
            break;
        case '\r':
        case '\n':
            Paragraph();
            break;
        default:
            break;  // \- optional hyphen, \| \: index marks
        }
    }

    void HexByte()
    {
        // A \' needs two hex digits; otherwise nothing is consumed and the following characters
        // are read as text.
        if (pos_ + 1 >= in_.size())
            return;
        const int high = HexValue(in_[pos_]);
        const int low = HexValue(in_[pos_ + 1]);
        if (high < 0 || low < 0)
            return;
        pos_ += 2;
        Text(Cp1252ToUnicode(static_cast<unsigned char>(high * 16 + low)));
    }

    void ControlWord(std::string_view word, std::optional<int> parameter)
    {
        GroupState& state = State();
        // A word without a parameter acts as 1: \b turns bold on, \b0 turns it off.
        const int value = parameter.value_or(1);
        if (word == "bin") {
            // Raw bytes follow; they may hold braces and backslashes.
            pos_ += std::min<std::size_t>(std::max(value, 0), in_.size() - pos_);
            return;
        }
        // A skipped destination word hides the rest of its group, including nested groups, which
        // copy the Skip state.
        if (std::find(kSkippedDestinations.begin(), kSkippedDestinations.end(), word) !=
            kSkippedDestinations.end()) {
            state.destination = Destination::Skip;
            return;
        }
        // Inside a skipped group nothing else is acted on, though \bin above still jumps its
        // bytes.
        if (state.destination == Destination::Skip)
            return;
        if (word == "colortbl") {
            state.destination = Destination::ColourTable;
            // The table's entries are built from \red \green \blue words and closed by ';' in
            // Text.
            colourSet_ = false;
            return;
        }
        if (state.destination == Destination::ColourTable) {
            ColourComponent(word, value);
            return;
        }

        if (word == "par") {
            Paragraph();
        } else if (word == "line") {
            Text(U'\n');
        } else if (word == "tab") {
            Text(U'\t');
        } else if (word == "pard") {
            state.align = RtfAlign::Left;
        } else if (word == "ql") {
            state.align = RtfAlign::Left;
        } else if (word == "qc") {
            state.align = RtfAlign::Center;
        } else if (word == "qr") {
            state.align = RtfAlign::Right;
        } else if (word == "qj") {
            state.align = RtfAlign::Justify;
        } else if (word == "plain") {
            // \plain resets only character formatting; alignment stays.
            state.style = RtfStyle{};
        } else if (word == "b") {
            state.style.bold = value != 0;
        } else if (word == "i") {
            state.style.italic = value != 0;
        } else if (word == "ul") {
            state.style.underline = value != 0;
        } else if (word == "ulnone") {
            state.style.underline = false;
        } else if (word == "fs") {
            // For example \fs1 becomes 2 and \fs1000 becomes 400.
            state.style.halfPoints = std::clamp(value, kMinHalfPoints, kMaxHalfPoints);
        } else if (word == "cf") {
            // An index with no table entry, or an entry that named no component, gives the view's
            // own colour.
            state.style.colour = value >= 0 && std::size_t(value) < colours_.size()
                                    ? colours_[std::size_t(value)]
                                    : std::nullopt;
        } else if (word == "uc") {
            state.unicodeSkip = std::clamp(value, 0, kMaxUnicodeSkip);
        } else if (word == "u" && parameter) {
            Unicode(*parameter < 0 ? *parameter + 65536 : *parameter);
            pendingSkip_ = state.unicodeSkip;
        } else {
            // Every other word is looked up among the punctuation words; an unknown word does
            // nothing.
            for (const Symbol& symbol : kSymbolWords)
                if (word == symbol.word)
                    Text(symbol.character);
        }
    }

    void ColourComponent(std::string_view word, int value)
    {
        // Components outside 0 to 255 are clamped; any other word in the table is ignored and does
        // not mark the colour as set.
        const int component = std::clamp(value, 0, 255);
        if (word == "red")
            red_ = component;
        else if (word == "green")
            green_ = component;
        else if (word == "blue")
            blue_ = component;
        else
            return;
        colourSet_ = true;
    }

    void Unicode(int code)
    {
        const auto c = static_cast<char32_t>(code);
        if (c >= 0xD800 && c <= 0xDBFF) {
            highSurrogate_ = c;
            return;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            if (highSurrogate_ != 0)
                Text(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (c - 0xDC00));
            // A low surrogate with no held high one is dropped.
            highSurrogate_ = 0;
            return;
        }
        highSurrogate_ = 0;
        // Values up to 1,000,000,000 can arrive here; those past U+10FFFF are dropped.
        if (c <= 0x10FFFF)
            Text(c);
    }

    void Text(char32_t c)
    {
        GroupState& state = State();
        if (state.destination == Destination::ColourTable) {
            // Inside the colour table only ';' matters: it closes an entry, so a bare ';' makes an
            // entry with no colour and \red255\green0\blue0; makes 0xFF0000.
            if (c == U';') {
                colours_.push_back(colourSet_ ? std::optional(std::uint32_t(red_ << 16 | green_ << 8 | blue_))
                                            : std::nullopt);
                red_ = green_ = blue_ = 0;
                colourSet_ = false;
            }
            return;
        }
        if (state.destination == Destination::Skip)
            return;
        // Fallback characters are counted only after the destination checks, so only characters
        // bound for the document use up the count.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        // C0 and C1 control characters other than line break and tab never reach the document.
        if ((c < 0x20 && c != U'\n' && c != U'\t') || (c >= 0x7F && c < 0xA0))
            return;
        // The last paragraph may end with the document instead of \par, after its group closed.
        paragraph_.align = state.align;
        // Equal styles extend the last run: \b A\b0 B\b C gives three runs.
        if (paragraph_.runs.empty() || !(paragraph_.runs.back().style == state.style))
            paragraph_.runs.push_back({{}, state.style});
        AppendUtf8(paragraph_.runs.back().text, c);
    }

    void Paragraph()
    {
        // Breaks inside the colour table or a skipped group end no paragraph.
        if (State().destination != Destination::Text)
            return;
        paragraph_.align = State().align;
        EndParagraph();
    }

    void EndParagraph()
    {
        document_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {};
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::vector<GroupState> stack_{GroupState{}};
    std::size_t excessDepth_ = 0;
    int pendingSkip_ = 0;
    char32_t highSurrogate_ = 0;
    // Colour table entries by \cf index; none where the entry named no component.
    std::vector<std::optional<std::uint32_t>> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourSet_ = false;
    RtfParagraph paragraph_;
    RtfDocument document_;
};

const char* AlignName(RtfAlign align)
{
    switch (align) {
    case RtfAlign::Center:
        return "center";
    case RtfAlign::Right:
        return "right";
    case RtfAlign::Justify:
        return "justify";
    case RtfAlign::Left:
        break;
    }
    return "left";
}

void AppendEscaped(std::string& html, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\n':
            html += "<br />";
            break;
        default:
            html += c;
        }
    }
}

std::string RunStyle(const RtfStyle& style)
{
    char size[32];
    // Half points as points: 21 gives "font-size:10.5pt", 24 gives "font-size:12pt".
    std::snprintf(size, sizeof size, "font-size:%d%spt", style.halfPoints / 2, style.halfPoints % 2 ? ".5" : "");
    std::string css = size;
    if (style.bold)
        css += "; font-weight:bold";
    if (style.italic)
        css += "; font-style:italic";
    if (style.underline)
        css += "; text-decoration:underline";
    if (style.colour) {
        char property[16];
        // Six hex digits: 0xFF0000 gives "; color:#ff0000".
        std::snprintf(property, sizeof property, "; color:#%06x", unsigned(*style.colour));
        css += property;
    }
    return css;
}

}  // namespace

RtfDocument ReadRtf(std::string_view rtf) { return Reader(rtf).Read(); }

std::string RtfToHtml(const RtfDocument& document)
{
    // No line breaks between the tags: with whitespace kept, the view would show them.
    std::string html = "<!DOCTYPE html><html><body>";
    for (const RtfParagraph& paragraph : document.paragraphs) {
        html += "<p align=\"";
        html += AlignName(paragraph.align);
        html += "\" style=\"margin-top:0; margin-bottom:0; white-space:pre-wrap";
        // An empty paragraph is an empty line. The view drops a <p> without content, and
        // shows a lone <br /> as a second line unless the paragraph is marked empty.
        if (paragraph.runs.empty()) {
            html += "; -qt-paragraph-type:empty\"><br /></p>";
            continue;
        }
        html += "\">";
        for (const RtfRun& run : paragraph.runs) {
            html += "<span style=\"" + RunStyle(run.style) + "\">";
            AppendEscaped(html, run.text);
            html += "</span>";
        }
        html += "</p>";
    }
    html += "</body></html>";
    return html;
}
