/*
 * Converts between byte text and Unicode code points: a strict UTF-8 decoder that rejects the
 * whole input on any malformed sequence, a Windows-1252 decoder that maps every byte to one
 * character through a table for 0x80 to 0x9F, and a UTF-8 encoder.
 */
#include "tables/text_encoding.h"

#include <array>

namespace {

// Windows-1252 characters of the bytes 0x80 to 0x9F; 0 marks the five bytes it leaves unused.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
static_assert(kCp1252High.size() == 0xA0 - 0x80);

}  // namespace

std::optional<std::u32string> DecodeUtf8(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        std::size_t length;
        char32_t c;
        char32_t least;
        // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms, and lead
        // bytes above 0xF4 only start values above U+10FFFF.
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2, c = b0 & 0x1F, least = 0x80;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            length = 3, c = b0 & 0x0F, least = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4, c = b0 & 0x07, least = 0x10000;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the input fails the whole decode.
        if (bytes.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + k]);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 gives 0x03 << 6 | 0x29 = U+00E9.
            c = (c << 6) | (b & 0x3F);
        }
        // The least value catches overlong forms, such as E0 80 80 for U+0000.
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

char32_t Cp1252ToUnicode(unsigned char byte)
{
    // Bytes outside 0x80 to 0x9F have the code point of the same number.
    return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : char32_t(byte);
}

std::u32string DecodeCp1252(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    for (const char ch : bytes)
        out.push_back(Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Assumes a valid code point; U+00E9 becomes 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string ToUtf8(std::u32string_view text)
{
    std::string out;
    // One byte per character is only a lower bound of the output size.
    out.reserve(text.size());
    for (const char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

