// The conversions at the edges: the ASCII shortcuts give the same bytes as the conversion one
// byte at a time, on texts with and without bytes of 0x80 and above.
#include <gtest/gtest.h>
#include <random>
#include <string>

#include "bytewise_encoding.h"
#include "core/encoding.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

// UTF-8 of a code point, written out from the encoding's bit layout.
std::string Utf8Of(char32_t cp)
{
    std::string out;
    bytewise::AppendUtf8(out, cp);
    return out;
}

// Checks both forms of the batch conversion against the byte-at-a-time reference on one text. The
// storage is filled with unrelated text first, so a result that kept or appended to earlier
// contents fails the second comparison.
void ExpectSameAsBytewise(const std::string& utf8)
{
    const std::string expected = bytewise::Utf8ToCp1252(utf8);
    EXPECT_EQ(Utf8ToCp1252(utf8), expected);
    std::string storage = "left over from an earlier text";
    EXPECT_EQ(Utf8ToCp1252(utf8, storage), expected);
}

struct ConversionCase {
    const char* name;
    std::string utf8;
    std::string cp1252;  // from the Windows-1252 code chart
};

class Utf8ToCp1252Conversion : public testing::TestWithParam<ConversionCase> {};

// Each chart case goes through the batch conversion, the bytewise reference and the storage form.
// This pins the reference itself to the chart, not just to the batch code.
TEST_P(Utf8ToCp1252Conversion, GivesTheChartsBytes)
{
    const ConversionCase& c = GetParam();
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    EXPECT_EQ(bytewise::Utf8ToCp1252(c.utf8), c.cp1252);
    std::string storage;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, storage), c.cp1252);
}

// The cases sit around the word boundaries their names refer to: sixteen ASCII bytes, a high byte
// right after eight ASCII bytes, and a character ending the text after fifteen. Sequences that are
// not valid UTF-8 come through unchanged. The three conveniences apply only to their UTF-8 forms.
const ConversionCase kConversionCases[] = {
    {"Empty", "", ""},
    {"AsciiShorterThanAWord", "1+2", "1+2"},
    {"AsciiOfTwoWordsAndABit", "SQRT(2)*SIN(X)/3", "SQRT(2)*SIN(X)/3"},
    {"DotAfterAWord", "12345678\xC2\xB7" "9", "12345678\xB7" "9"},
    {"EulerFirst", "\xC3\x89+1", "\xC9+1"},
    {"EuroInTheLastByte", "abcdefghijklmno\xE2\x82\xAC", "abcdefghijklmno\x80"},
    {"CapitalYDiaeresis", "\xC5\xB8", "\x9F"},
    {"UnassignedByteKeepsItsControl", "\xC2\x81", "\x81"},
    {"OtherC1ControlIsUnmappable", "\xC2\x80", "?"},
    {"RootSignIsUnmappable", "\xE2\x88\x9A" "2", "?2"},
    {"FourByteCharacterIsUnmappable", "1\xF0\x9F\x98\x80" "23456789", "1?23456789"},
    {"Latin1Text", "1\xE9" "2345678", "1\xE9" "2345678"},  // not UTF-8: as it stands
    {"LoneContinuationByte", "12345678\x80", "12345678\x80"},
    {"OverlongSlash", "\xC0\xAF" "12345678", "\xC0\xAF" "12345678"},
    {"Surrogate", "\xED\xA0\x80", "\xED\xA0\x80"},
    {"SequenceCutAtTheEnd", "12345678\xC3\xA9\xC3", "12345678\xC3\xA9\xC3"},
    // Typing conveniences: π, the minus sign U+2212 and the multiplication sign U+00D7.
    {"PiReadsAsTheConstantsName", "2\xCF\x80", "2PI"},
    {"MinusSignReadsAsMinus", "\xE2\x88\x92" "3", "-3"},
    {"MultiplicationSignReadsAsStar", "2\xC3\x97" "3", "2*3"},
    {"ConveniencesOnlyInUtf8", "2\xD7" "3", "2\xD7" "3"},
    {"ValidSequenceThenInvalidFarBehind", "\xC3\xA9" + std::string(40, 'x') + "\xFF", "\xC3\xA9" + std::string(40, 'x') + "\xFF"},
};
INSTANTIATE_TEST_SUITE_P(Chart, Utf8ToCp1252Conversion, testing::ValuesIn(kConversionCases), NameField());

// The pointer comparison shows that the returned view refers into the caller's own text rather
// than a copy in storage, so the view is only valid while that text lives.
TEST(Utf8ToCp1252Batch, AsciiTextIsPassedThroughWithoutACopy)
{
    const std::string text = "SIN(1)+COS(2)*LN(3)-12345.678";
    std::string storage;
    const std::string_view converted = Utf8ToCp1252(text, storage);
    EXPECT_EQ(converted.data(), text.data());
    EXPECT_EQ(converted.size(), text.size());
}

// Every code point but the surrogates, at every offset within a word.
TEST(Utf8ToCp1252Batch, EveryCodePointAtEveryOffsetMatchesTheBytewiseConversion)
{
    // Each text is the code point's UTF-8 between fillers of eight bytes in all: cp % 9 ones
    // before it and the rest as twos after. For U+20AC, 8364 % 9 = 3 gives 111, the three bytes,
    // then 22222.
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::size_t offset = cp % 9;
        const std::string text = std::string(offset, '1') + Utf8Of(cp) + std::string(8 - offset, '2');
        const std::string expected = bytewise::Utf8ToCp1252(text);
        std::string storage;
        // Only the first mismatching code point is reported. Returning there keeps a systematic
        // fault from producing over a million failures.
        if (Utf8ToCp1252(text) != expected || Utf8ToCp1252(text, storage) != expected) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<std::uint32_t>(cp);
            return;
        }
    }
}

// Random texts: mostly ASCII with a few high bytes, some valid sequences and some not.
TEST(Utf8ToCp1252Batch, RandomTextsMatchTheBytewiseConversion)
{
    // The fixed seed makes every run draw the same 20000 texts, so a failure can be repeated.
    std::mt19937 random(1252);
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        // The target length is 0 to 39 bytes. The last piece may be a multi-byte sequence that
        // runs up to two bytes past it.
        const int length = static_cast<int>(random() % 40);
        while (static_cast<int>(text.size()) < length) {
            // Of the sixteen kinds, thirteen give an ASCII byte. One gives any high byte, one a
            // two-byte sequence from U+0080 to U+07FF, and one a three-byte sequence from U+0800
            // to U+D7FF, below the surrogates.
            const unsigned kind = random() % 16;
            if (kind == 0) text += static_cast<char>(0x80 + random() % 0x80);  // any high byte
            else if (kind == 1) text += Utf8Of(0x80 + random() % 0x780);     // two bytes
            else if (kind == 2) text += Utf8Of(0x800 + random() % 0xD000);   // three bytes
            else text += static_cast<char>(random() % 0x80);
        }
        ExpectSameAsBytewise(text);
        // Stops at the first failing text rather than repeating failures for the rest.
        if (HasFailure()) return;
    }
}

TEST(Cp1252ToUtf8Batch, EveryByteAtEveryOffsetMatchesTheBytewiseConversion)
{
    // Every byte value is placed at each of the 17 positions of a 17-byte text, from first to
    // last, among ASCII letters.
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t offset = 0; offset < 17; ++offset) {
            const std::string text = std::string(offset, 'a') + static_cast<char>(byte) + std::string(16 - offset, 'b');
            ASSERT_EQ(Cp1252ToUtf8(text), bytewise::Cp1252ToUtf8(text)) << byte << " at " << offset;
        }
    }
    // The appending form must keep the existing prefix and convert only the appended part.
    std::string appended = "Fault: ";
    AppendCp1252AsUtf8(appended, "Gleitkomma\xFC" "berlauf");
    EXPECT_EQ(appended, "Fault: Gleitkomma\xC3\xBC" "berlauf");
}

struct PositionCase {
    const char* name;
    std::string utf8;
    std::int32_t enginePosition;
    std::int32_t typedPosition;
};

// Positions in the converted text counted back in characters as typed.
const PositionCase kPositionCases[] = {
    {"NoPosition", "2+", 0, 0},
    {"AsciiOneToOne", "2+*3", 3, 3},
    {"DotIsOneCharacter", "2\xC2\xB7*3", 3, 3},
    {"PiCountsAsOne", "\xCF\x80*/2", 4, 3},
    {"InsidePiIsPi", "\xCF\x80*/2", 2, 1},
    {"AfterTwoPis", "\xCF\x80\xCF\x80+", 5, 3},
    {"PastTheEndIsOnePastTheLastCharacter", "\xCF\x80+", 4, 3},
    {"NotUtf8CountsInBytes", "2\xE9+*", 4, 4},
};

class TypedCharacterPositions : public testing::TestWithParam<PositionCase> {};

TEST_P(TypedCharacterPositions, CountCharactersAsTyped)
{
    const PositionCase& c = GetParam();
    EXPECT_EQ(TypedCharacterPosition(c.utf8, c.enginePosition), c.typedPosition);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypedCharacterPositions, testing::ValuesIn(kPositionCases), NameField());

}  // namespace
