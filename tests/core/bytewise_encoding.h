// The conversions one character at a time, written from the Windows-1252 code chart and the UTF-8
// bit layout without any shortcut: the reference the program's fast conversions must agree with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bytewise {

// The chart's code points for the bytes 0x80..0x9F; the five unassigned bytes stand for the C1
// controls of the same number.
inline constexpr std::array<char32_t, 32> kChartFrom80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline char32_t CodePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kChartFrom80[byte - 0x80] : byte;
}

// The byte of a code point, "?" where the chart has none.
inline char ByteOf(char32_t cp)
{
    for (int byte = 0; byte < 256; ++byte)
        if (CodePointOf(static_cast<unsigned char>(byte)) == cp) return static_cast<char>(byte);
    return '?';
}

inline void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF), or nothing.
inline std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 0x2) return std::nullopt;
            cp = cp << 6 | (next & 0x3F);
        }
        std::string again;
        AppendUtf8(again, cp);
        if (again.size() != length || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        out.push_back(cp);
        i += length;
    }
    return out;
}

// Text that is not UTF-8 stays as it is; π, the minus sign and × are typed for "PI", "-" and "*".
inline std::string Utf8ToCp1252(std::string_view utf8)
{
    const auto decoded = DecodeUtf8(utf8);
    if (!decoded) return std::string(utf8);
    std::string out;
    for (char32_t cp : *decoded) {
        if (cp == 0x03C0)
            out += "PI";
        else if (cp == 0x2212)
            out += '-';
        else if (cp == 0x00D7)
            out += '*';
        else
            out += ByteOf(cp);
    }
    return out;
}

inline std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    for (char c : cp1252) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace bytewise
