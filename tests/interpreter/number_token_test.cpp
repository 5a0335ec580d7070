// Number tokens, the one-pass preprocessing, the name search and the whole-power rounds, at the
// boundaries where the quick ways hand over to the general ones. The expected doubles are the
// exact decimals rounded by hand (exact rational arithmetic), written as hexadecimal literals.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

struct TokenCase {
    const char* name;
    const char* text;
    std::size_t tokenLength;  // where the token ends in text
    double value;
    bool decimal;
};

std::ostream& operator<<(std::ostream& out, const TokenCase& c)
{
    return out << c.name;
}

// Each case reads its text with ReadNumberToken and checks three things: the token's end, its
// decimal flag and its value bit for bit. The `decimal == false` cases expect value 0 while the
// token still runs on, for example over "1.2.3" to its end at 5.
class NumberTokenReading : public ::testing::TestWithParam<TokenCase> {};

TEST_P(NumberTokenReading, GivesTheNearestDouble)
{
    const TokenCase& c = GetParam();
    const std::string_view text(c.text);
    // ReadNumberToken gets a begin and an end pointer, so it stops at the end of the view and not
    // at a terminator. "12+3" gives a token two bytes long.
    const NumberToken token = ReadNumberToken(text.data(), text.data() + text.size());
    // The end pointer minus the start gives a signed offset, so the expected length is cast to
    // `ptrdiff_t` to make the two sides match.
    EXPECT_EQ(token.end - text.data(), static_cast<std::ptrdiff_t>(c.tokenLength));
    EXPECT_EQ(token.decimal, c.decimal);
    EXPECT_TRUE(SameBits(token.value, c.value))
        << token.value << " vs " << c.value;
}

// Above 2^53 doubles are two apart. 2^53+1 lies midway between 2^53 and 2^53+2 and goes to the
// even 2^53. 2^53+3 lies midway between 2^53+2 (odd last bit) and 2^53+4, and goes to
// 0x1.0000000000002p+53. "18446744073709551616" is 2^64 and must come out as 0x1p64, not as a
// wrapped 64-bit zero.
const TokenCase kTokens[] = {
    {"FifteenDigits", "123456789012345", 15, 0x1.c12218377de40p+46, true},
    {"TwoTo53", "9007199254740992", 16, 0x1p53, true},
    {"TwoTo53PlusOneTiesToEven", "9007199254740993", 16, 0x1p53, true},
    {"TwoTo53PlusThreeTiesToEven", "9007199254740995", 16, 0x1.0000000000002p+53, true},
    {"TwoTo53LessOneWithPoint", "9.007199254740991", 17, 0x1.203af9ee75615p+3, true},
    {"TwoTo53WithSixFractionDigits", "9007199254.740992", 17, 0x1.0c6f7a0b5ed8dp+33, true},
    {"TwoTo53PlusOneWithPoint", "9007199254740.993", 17, 0x1.0624dd2f1a9fcp+43, true},
    {"SeventeenDigits", "0.12345678901234567", 19, 0x1.f9add3746f65ep-4, true},
    {"NineteenDigits", "1234567890123456789", 19, 0x1.12210f47de981p+60, true},
    {"TwentyDigits", "12345678901234567890", 20, 0x1.56a95319d63e1p+63, true},
    {"NineteenDigitsWithLeadingZeros", "0000000000000000012", 19, 12, true},
    {"TwentyDigitsWithLeadingZeros", "00000000000000000012", 20, 12, true},
    {"ManyLeadingZeros", "000000000000000000000000001", 27, 1, true},
    {"TwoTo64WouldWrapToZero", "18446744073709551616", 20, 0x1p64, true},
    {"AboveTwoTo64WithPoint", "18446744073709551617.5", 22, 0x1p64, true},
    {"TenTo22", "10000000000000000000000", 23, 0x1.0f0cf064dd592p+73, true},
    {"TenTo23IsNotExact", "100000000000000000000000", 24, 0x1.52d02c7e14af6p+76, true},
    {"TwentyTwoFractionDigits", "0.0000000000000000000001", 24, 0x1.e392010175ee6p-74, true},
    {"TwentyThreeFractionDigits", "0.00000000000000000000001", 25, 0x1.82db34012b251p-77, true},
    {"TwentyTwoNinesAfterThePoint", "0.9999999999999999999999", 24, 1, true},
    {"OneTenth", "0.1", 3, 0x1.999999999999ap-4, true},
    {"ThreeTenths", "0.3", 3, 0x1.3333333333333p-2, true},
    {"ThreeFractionDigits", "123.456", 7, 0x1.edd2f1a9fbe77p+6, true},
    // 1 + 2^-53 and 1 + 3·2^-53 written out exactly: midpoints, which go to the even neighbour.
    {"MidpointTiesDown", "1.00000000000000011102230246251565404236316680908203125", 55, 1, true},
    {"MidpointTiesUp", "1.000000000000000333066907387546962127089500427246093750", 56,
     0x1.0000000000002p+0, true},
    {"PointFirst", ".5", 2, 0.5, true},
    {"PointLast", "5.", 2, 5, true},
    {"PointAlone", ".", 1, 0, true},
    {"EndsAtAnOperator", "12+3", 2, 12, true},
    {"EndsAtALetter", "7.25X", 4, 7.25, true},
    {"SecondPoint", "1.2.3", 5, 0, false},
    {"Accent", "2\xE9" "3+1", 3, 0, false},
};

// PrintToStringParamName prints each case through the `operator<<` above, so every case name must
// be a valid test name.
INSTANTIATE_TEST_SUITE_P(Boundaries, NumberTokenReading, testing::ValuesIn(kTokens),
                         testing::PrintToStringParamName());

struct PreprocessCase {
    const char* name;
    std::string text;
    // X is passed to EvaluateExpression as 3, not set through the session.
    double value;  // with X = 3
    std::uint8_t error;
};

std::ostream& operator<<(std::ostream& out, const PreprocessCase& c)
{
    return out << c.name;
}

// Concatenates `count` copies of `piece`; a count of zero or less gives an empty text.
std::string Repeat(std::string_view piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

class PreprocessingInOnePass : public ::testing::TestWithParam<PreprocessCase> {};

TEST_P(PreprocessingInOnePass, EvaluatesTheRewrittenText)
{
    const PreprocessCase& c = GetParam();
    // A fresh Session per case keeps P and the other variables from carrying over between texts.
    Session session;
    const Evaluation result = EvaluateExpression(session, c.text, 3);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.code, c.error);
}

// "(-X^2)" is -9; shifting it behind "1+" pieces puts it at every place within eight bytes.
const PreprocessCase kPreprocessCases[] = {
    {"NegatedPowerAtOffset2", Repeat("1+", 1) + "(-X^2)", -8, kEvalOk},
    {"NegatedPowerAtOffset4", Repeat("1+", 2) + "(-X^2)", -7, kEvalOk},
    {"NegatedPowerAtOffset6", Repeat("1+", 3) + "(-X^2)", -6, kEvalOk},
    {"NegatedPowerAtOffset8", Repeat("1+", 4) + "(-X^2)", -5, kEvalOk},
    {"NegatedPowerAtOffset10", Repeat("1+", 5) + "(-X^2)", -4, kEvalOk},
    {"NegatedPowerAtOffset7", "0000000+(-X^2)", -9, kEvalOk},
    {"NegatedPowerWithBlanksAcrossAWord", "1+1+1+1+(   -X^2)", -5, kEvalOk},
    {"NegatedPowerSpelledWithBlanks", "1 + 1 + 1 + ( - X ^ 2 )", -6, kEvalOk},
    {"NegatedPowerTwice", "(-X^2)*(-X^2)+0000000", 81, kEvalOk},
    {"OtherNegatedFactorKeepsItsSign", "00000000+(-3^2)", 9, kEvalOk},
    {"CommasInLongText", "1,25 + 2,5   *  2", 6.25, kEvalOk},
    {"BlanksBeforeLeadingMinus", "         -5", -5, kEvalOk},
    {"BlanksBeforeLeadingPlus", "          +5", 5, kEvalOk},
    {"ManyBlanksOnly", std::string(17, ' '), 0, kEvalSyntax},
    {"LongTextOnTheHeap", Repeat("1+", 300) + "(-X^2)", 291, kEvalOk},
    {"LongTextWithBlanks", Repeat(" 1 +", 300) + " ( - X ^ 2 )", 291, kEvalOk},
};

// Traced with X = 3: Repeat("1+", 3) + "(-X^2)" is 1+1+1+(-9) = -6, because the sign on X applies
// after the power. "(-3^2)" gives 9, because the sign belongs to the number before squaring.
// Commas read as decimal points, so "1,25 + 2,5 * 2" is 1.25 + 5 = 6.25. Three hundred "1+" pieces
// give 300 − 9 = 291.
INSTANTIATE_TEST_SUITE_P(Texts, PreprocessingInOnePass, testing::ValuesIn(kPreprocessCases),
                         testing::PrintToStringParamName());

// The code of a name is where it first occurs in the list, exactly as a substring search finds it.
TEST(BuiltinNameSearch, AgreesWithTheSubstringSearchForEveryPieceOfTheList)
{
    // Every substring is tried, including pieces that span the blanks between names, so the search
    // must match `find` even across name boundaries.
    for (std::size_t start = 0; start < kBuiltinNames.size(); ++start) {
        for (std::size_t length = 1; start + length <= kBuiltinNames.size(); ++length) {
            const std::string_view name = kBuiltinNames.substr(start, length);
            // `find` counts from 0 while codes count from 1, hence the +1. A piece starting at
            // offset 0 has code 1.
            ASSERT_EQ(PositionOfName(name), static_cast<FunctionCode>(kBuiltinNames.find(name)) + 1) << name;
        }
    }
}

TEST(BuiltinNameSearch, FindsNothingForNamesNotInTheList)
{
    // These names are absent from the list, either by an extra character, by characters the list
    // lacks, or by mixing an operator into a name.
    for (const std::string_view name : {"SINX", "A+SIN", "Y", "QS", "ARCCSCX", "(", "9", "SIN(", "\xC9"}) {
        EXPECT_EQ(PositionOfName(name), kNoFunction) << name;
    }
    EXPECT_EQ(PositionOfName(std::string(kBuiltinNames) + "X"), kNoFunction);
    // The whole list is itself a piece found at its start, so its code is 1.
    EXPECT_EQ(PositionOfName(kBuiltinNames), 1);
}

// An exponent of 1 needs no multiplication, so the power is then the base itself.
struct WholePowerCase {
    const char* name;
    double base;
    int exponent;
};

std::ostream& operator<<(std::ostream& out, const WholePowerCase& c)
{
    return out << c.name;
}

class WholePowerRounds : public ::testing::TestWithParam<WholePowerCase> {};

// The power is exponent − 1 multiplications by the base, each an 80-bit product stored as a
// double; the cases stay below the cap and away from a fixed magnitude.
TEST_P(WholePowerRounds, EqualsTheProductsRoundedOneByOne)
{
    const WholePowerCase& c = GetParam();
    double expected = c.base;
    // The expectation multiplies in long double and rounds to double after each step, as the
    // tested power is meant to do. For 3^20 = 3486784401, below 2^53, every step is exact.
    for (int i = 1; i < c.exponent; ++i) expected = static_cast<double>(static_cast<long double>(expected) * c.base);
    Session session;
    // The context is built on the session and collects the error code that ApplyOperator may set.
    // It must remain kEvalOk here.
    EvalContext ctx{session};
    const double v = ApplyOperator(ctx, '^', c.base, c.exponent);
    EXPECT_TRUE(SameBits(v, expected)) << v << " vs " << expected;
    EXPECT_EQ(ctx.error, kEvalOk);
}

// The exponents of up to 200001 make rounding errors pile up over many steps, so a power computed
// any other way would differ in the last bits. The ±0.7 cases cover both an odd and an even
// exponent.
const WholePowerCase kWholePowers[] = {
    {"ShrinksSlowly", 0.9999999, 100001},
    {"GrowsSlowly", 1.0000001, 200001},
    {"NegativeShrinksSlowly", -0.99999, 50001},
    {"OneUlpAboveOne", 0x1.0000000000001p+0, 100001},
    {"ThreeUlpsBelowOne", 0x1.ffffffffffffdp-1, 100001},
    {"ExactIntegers", 3, 20},
    {"IntoTheSubnormals", 0.7, 3001},
    {"NegativeIntoTheSubnormals", -0.7, 3000},
    {"ManyBitsGrowing", 1.4142135623730951, 66},
};

INSTANTIATE_TEST_SUITE_P(Bases, WholePowerRounds, testing::ValuesIn(kWholePowers),
                         testing::PrintToStringParamName());

}  // namespace
