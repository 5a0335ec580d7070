#include "core/encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/constants.h"

namespace quaternionen {

namespace {

// Code points of the bytes 0x80..0x9F; the five unassigned bytes map to the C1 controls.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kHighControls[byte - 0x80] : byte;
}

char ByteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

// Typed in UTF-8, these characters read as the language's own: π as PI, the minus sign as "-" and
// the multiplication sign as "*".
constexpr char32_t kPiCharacter = U'\u03C0';
constexpr char32_t kMinusSign = U'\u2212';
constexpr char32_t kMultiplicationSign = U'\u00D7';

void AppendEngineCharacter(std::string& out, char32_t cp)
{
    switch (cp) {
    case kPiCharacter: out += "PI"; return;
    case kMinusSign: out += '-'; return;
    case kMultiplicationSign: out += '*'; return;
    default: out += ByteOf(cp);
    }
}

// How many engine characters a typed character becomes.
std::int32_t EngineWidthOf(char32_t cp)
{
    return cp == kPiCharacter ? 2 : 1;
}

// One UTF-8 sequence: its code point and length, or a length of 0 when the bytes at i are no
// strict UTF-8 (overlong forms and surrogates included).
struct Sequence {
    char32_t cp = 0;
    std::size_t length = 0;
};

Sequence DecodeSequence(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead < 0x80) { return {lead, 1}; }
    else if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; least = 0x80; }
    else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; least = 0x800; }
    else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; least = 0x10000; }
    else return {};
    if (i + extra >= text.size()) return {};
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + k]);
        if ((cont & 0xC0) != 0x80) return {};
        cp = (cp << 6) | (cont & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
    return {cp, 1 + extra};
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The length of the ASCII run that starts at from, tested eight bytes at a time.
std::size_t AsciiRunFrom(std::string_view text, std::size_t from)
{
    std::size_t i = from;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & kHighBits) break;
    }
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i - from;
}

// Converts the text from its first byte above ASCII on; false when it is not UTF-8.
bool ConvertFromFirstHighByte(std::string_view utf8, std::size_t first, std::string& out)
{
    out.assign(utf8.data(), first);
    for (std::size_t i = first; i < utf8.size();) {
        const std::size_t run = AsciiRunFrom(utf8, i);
        out.append(utf8.data() + i, run);
        i += run;
        if (i == utf8.size()) break;
        const Sequence sequence = DecodeSequence(utf8, i);
        if (sequence.length == 0) return false;
        AppendEngineCharacter(out, sequence.cp);
        i += sequence.length;
    }
    return true;
}

}  // namespace

std::string_view Utf8ToCp1252(std::string_view utf8, std::string& storage)
{
    const std::size_t first = AsciiRunFrom(utf8, 0);
    if (first == utf8.size()) return utf8;
    if (!ConvertFromFirstHighByte(utf8, first, storage)) return utf8;
    return storage;
}

std::string Utf8ToCp1252(std::string_view utf8)
{
    std::string storage;
    const std::string_view converted = Utf8ToCp1252(utf8, storage);
    if (converted.data() == storage.data()) return storage;
    return std::string(converted);
}

void AppendCp1252AsUtf8(std::string& out, std::string_view cp1252)
{
    for (std::size_t i = 0; i < cp1252.size();) {
        const std::size_t run = AsciiRunFrom(cp1252, i);
        out.append(cp1252.data() + i, run);
        i += run;
        if (i < cp1252.size()) AppendUtf8(out, CodePointOf(static_cast<unsigned char>(cp1252[i++])));
    }
}

std::int32_t TypedCharacterPosition(std::string_view utf8, std::int32_t enginePosition)
{
    if (enginePosition <= 0) return enginePosition;
    std::int32_t engineStart = 1;
    std::int32_t character = 1;
    for (std::size_t i = 0; i < utf8.size(); ++character) {
        const Sequence sequence = DecodeSequence(utf8, i);
        if (sequence.length == 0) return enginePosition;  // not UTF-8: taken byte for byte
        i += sequence.length;
        engineStart += EngineWidthOf(sequence.cp);
        if (enginePosition < engineStart) return character;
    }
    return character;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size());
    AppendCp1252AsUtf8(out, cp1252);
    return out;
}

}  // namespace quaternionen
