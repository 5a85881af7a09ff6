// RTF reader: the readme ("readme.rtf") is rich text, which the window's text view cannot
// read, so we read the part of RTF our readme uses into paragraphs of styled runs and write
// them out as HTML the view shows.
//
// Understood: groups; \par, \line, \tab, \pard, \ql \qc \qr \qj; \plain, \b, \i, \ul,
// \ulnone, \fs, \cf with the colour table; \'hh (Windows-1252), \u with \uc; the escapes
// \\ \{ \} \~ \_ \- and the common punctuation words (\emdash, \lquote, \bullet, ...).
// Skipped: the font table, style sheet, document information, pictures, headers and footers,
// and every {\* ...} group. Anything else unknown is ignored. Any bytes give a document; the
// reader never fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RtfAlign { Left, Center, Right, Justify };

struct RtfStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;                  // \fs: font size in half points
    std::optional<std::uint32_t> colour;   // 0xRRGGBB; none for the view's own text colour

    bool operator==(const RtfStyle&) const = default;
};

struct RtfRun {
    std::string text;  // UTF-8; '\n' for \line, '\t' for \tab
    RtfStyle style;

    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    RtfAlign align = RtfAlign::Left;
    std::vector<RtfRun> runs;  // neighbouring runs never share a style

    bool operator==(const RtfParagraph&) const = default;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
};

RtfDocument ReadRtf(std::string_view rtf);

// A whole HTML page: one <p> a paragraph, one <span> a run, spaces and tabs kept.
std::string RtfToHtml(const RtfDocument& document);

inline std::string RtfToHtml(std::string_view rtf) { return RtfToHtml(ReadRtf(rtf)); }
