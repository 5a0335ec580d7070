// The texts of numbers and quaternions. Expected texts are worked out by hand from the exact
// decimal value of each double (every double is a finite binary fraction); the exact expansions
// are quoted where a case depends on digits far behind the shown ones.
#include <gtest/gtest.h>

#include "test_support.h"

#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "calculator/calculation.h"
#include "calculator/format.h"

using namespace quaternionen;

namespace {


// ---------------------------------------------------------------------------------------------
// The two conversions of the run-time.

struct FixedCase {
    const char* name;
    double value;
    int width;
    int decimals;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c) { return out << c.name; }

class FormatFixedForm : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedForm, MatchesCharacterForCharacter)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedFormText(c.value, c.width, c.decimals), c.text);
}

constexpr FixedCase kFixedCases[] = {
    {"NegativeSignEvenWhenRoundedToZero", -0.00001, 1, 4, "-0.0000"},
    {"NegativeZeroKeepsItsSign", -0.0, 1, 2, "-0.00"},
    {"CarryAddsAnIntegerDigit", 99999999.99996, 1, 4, "100000000.0000"},
    {"PaddedWithBlanksToTheWidth", 12.5, 8, 2, "   12.50"},
    {"NeverCutToTheWidth", 123.456, 2, 1, "123.5"},
    {"HalfUpToWhole", 2.5, 1, 0, "3"},
    {"NegativeHalfAwayFromZero", -2.5, 1, 0, "-3"},
    {"BelowHalfToWholeIsZero", 0.4, 1, 0, "0"},
    {"EighthHalfUpAtTwoDecimals", 0.125, 1, 2, "0.13"},
    // 0.1 is 0.1000000000000000055511151231257827...: 17 decimals, rounded up, then zeros.
    {"SeventeenDecimalsBelowTen", 0.1, 1, 20, "0.10000000000000001000"},
    // 1 + 2^-18 = 1.000003814697265625: the 18th digit 5 is an exact tie, kept even.
    {"EighteenDigitTieToEvenDown", 1 + 0x1p-18, 1, 17, "1.00000381469726562"},
    // 1 + 3·2^-18 = 1.000011444091796875: an exact tie after an odd digit goes up.
    {"EighteenDigitTieToEvenUp", 1 + 0x3p-18, 1, 17, "1.00001144409179688"},
    // 2^-18 = 0.000003814697265625: counted from the units digit, not the first significant one.
    {"EighteenDigitsFromTheUnitsDigit", 0x1p-18, 1, 18, "0.000003814697265620"},
    // 2^63 = 9223372036854775808: 18 significant digits from ten upwards.
    {"EighteenSignificantDigitsRoundUp", 0x1p63, 1, 0, "9223372036854775810"},
    // 2^64 = 18446744073709551616.
    {"EighteenSignificantDigitsRoundDown", 0x1p64, 1, 2, "18446744073709551600.00"},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, FormatFixedForm, testing::ValuesIn(kFixedCases), NameField());

struct ExponentCase {
    const char* name;
    double value;
    int width;
    const char* text;
};

std::ostream& operator<<(std::ostream& out, const ExponentCase& c) { return out << c.name; }

class FormatExponentForm : public testing::TestWithParam<ExponentCase> {};

TEST_P(FormatExponentForm, MatchesCharacterForCharacter)
{
    const ExponentCase& c = GetParam();
    EXPECT_EQ(ExponentFormText(c.value, c.width), c.text);
}

constexpr ExponentCase kExponentCases[] = {
    {"PositiveHasABlankForItsSign", 123456789, 12, " 1.235E+0008"},
    {"Negative", -123456789, 12, "-1.235E+0008"},
    {"CarryToTenRaisesTheExponent", 9999500000, 12, " 1.000E+0010"},
    {"ExactTieRoundsHalfUp", 123450000, 12, " 1.235E+0008"},
    {"NegativeExponent", 0x1p-10, 12, " 9.766E-0004"},  // 0.0009765625
    // 2^-1074 = 4.94065645841246544176568792868...e-324.
    {"SmallestSubnormal", 0x1p-1074, 12, " 4.941E-0324"},
    {"TwoDigitsAtWidthTen", 123456789, 10, " 1.2E+0008"},
    {"AtLeastTwoDigits", 123456789, 5, " 1.2E+0008"},
    // 2^63 = 9223372036854775808 to 18 significant digits.
    {"EighteenDigitsAtWidth26", 0x1p63, 26, " 9.22337203685477581E+0018"},
    {"AtMostEighteenDigits", 0x1p63, 40, " 9.22337203685477581E+0018"},
    // 1035499999999999996854272: 18 significant digits round up to the tie 1.0355.
    {"JustBelowTieRoundsUp", 0x1.b68d228ccbbc0p+79, 12, " 1.036E+0024"},
    // 591449999999999934464: 18 significant digits keep ...99993, below the tie.
    {"BelowTieStaysDown", 0x1.0080240ae8a64p+69, 12, " 5.914E+0020"},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, FormatExponentForm, testing::ValuesIn(kExponentCases),
                         NameField());

// ---------------------------------------------------------------------------------------------
// Numbers with stripped zeros and a decimal comma.

class FormatNumberText : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatNumberText, MatchesCharacterForCharacter)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value, c.width, c.decimals), c.text);
}

constexpr FixedCase kNumberCases[] = {
    {"WholeLosesPointAndZeros", 100, 1, 4, "100"},
    {"TrailingZerosStripped", 12.5, 1, 4, "12,5"},
    {"StrippingKeepsThePadding", 12.5, 8, 4, " 12,5"},
    {"NoStrippingWithoutDecimals", 100, 1, 0, "100"},
    {"NegativeRoundedToZeroIsZero", -0.00001, 1, 4, "0"},
    {"NegativeWholeZeroIsZero", -0.3, 1, 0, "0"},
    {"NegativeKeepsItsMinus", -2.5, 1, 0, "-3"},
    {"AllSeventeenDecimalsShown", 0.1, 1, 20, "0,10000000000000001"},
    {"TieToEvenAtEighteenDigits", 1 + 0x1p-18, 1, 17, "1,00000381469726562"},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, FormatNumberText, testing::ValuesIn(kNumberCases), NameField());

class FormatSignedText : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatSignedText, MatchesCharacterForCharacter)
{
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatSigned(c.value, c.width, c.decimals), c.text);
}

constexpr FixedCase kSignedCases[] = {
    {"PositiveGetsAPlus", 1, 1, 4, "+1"},
    {"NegativeKeepsItsMinus", -2, 1, 4, "-2"},
    {"Zero", 0, 1, 4, "+0"},
    {"NegativeZero", -0.0, 1, 4, "+0"},
    {"NegativeRoundedToZero", -0.00004, 1, 4, "+0"},
    {"PositiveRoundedToZero", 0.3, 1, 0, "+0"},
    {"NegativeRoundedToMinusOne", -0.7, 1, 0, "-1"},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, FormatSignedText, testing::ValuesIn(kSignedCases), NameField());

// ---------------------------------------------------------------------------------------------
// One component of a quaternion.

struct ComponentCase {
    const char* name;
    double value;
    const char* text;  // Windows-1252
};

std::ostream& operator<<(std::ostream& out, const ComponentCase& c) { return out << c.name; }

class FormatComponentText : public testing::TestWithParam<ComponentCase> {};

TEST_P(FormatComponentText, MatchesCharacterForCharacter)
{
    EXPECT_EQ(FormatComponent(GetParam().value), GetParam().text);
}

constexpr ComponentCase kComponentTable[] = {
    {"One", 1, "+1"},
    {"MinusTwo", -2, "-2"},
    {"TwelveAndAHalf", 12.5, "+12,5"},
    {"OneHalf", 0.5, "+0,5"},
    {"RootOf22", 4.69041575982343, "+4,6904"},
    {"MinusFourteenFifteenths", -0.9333333333333333, "-0,9333"},
    {"TieRoundsHalfUpNotToEven", 0.03125, "+0,0313"},
    {"NegativeTieRoundsAwayFromZero", -0.03125, "-0,0313"},
    {"FiveHundredThousandthsRoundUp", 0.00005, "+0,0001"},
    {"FourHundredThousandthsVanish", 0.00004, "+0"},
    {"NegativeThatRoundsToZeroIsPlusZero", -0.00004, "+0"},
    {"LargestFixedWithoutCarry", 99999999.99994, "+99999999,9999"},
    {"CarryStaysInFixedForm", 99999999.99996, "+100000000"},
    {"ExponentFormFromOneE8", 100000000, "+ 1,000E+0008"},
    {"ExponentFormRounds", 123456789, "+ 1,235E+0008"},
    {"FiveE8", 500000000, "+ 5,000E+0008"},
    {"NegativeExponentFormHasNoBlank", -123456789, "-1,235E+0008"},
    {"CarryToTenRaisesTheExponent", 9999500000, "+ 1,000E+0010"},
    {"OneE300", 1e300, "+ 1,000E+0300"},
};
INSTANTIATE_TEST_SUITE_P(GivenValues, FormatComponentText, testing::ValuesIn(kComponentTable),
                         NameField());

// Doubles next to a tie of the fourth decimal: the 18-digit rounding decides the side.
constexpr ComponentCase kNearTies[] = {
    // 0.000149999999999999986859...: 17 decimals round up to 0.00015000000000000, a tie.
    {"SmallJustBelowTieRoundsUp", 0x1.3a92a30553261p-13, "+0,0002"},
    // 1.00104999999999999538147...: the 18th digit 5 with more behind rounds up to the tie.
    {"WithinHalfAnEighteenthDigitBelowTieRoundsUp", 0x1.0044d013a92a3p+0, "+1,0011"},
    // 1.00124999999999997335465...: stays below the tie.
    {"FurtherBelowTieStaysDown", 0x1.0051eb851eb85p+0, "+1,0012"},
    {"NegativeJustBelowTieRoundsAwayFromZero", -0x1.0044d013a92a3p+0, "-1,0011"},
    // 1035499999999999996854272.
    {"ExponentFormJustBelowTieRoundsUp", 0x1.b68d228ccbbc0p+79, "+ 1,036E+0024"},
    // Far below the exponent form's threshold, a subnormal is a plain zero.
    {"SubnormalIsPlusZero", -0x1p-1074, "+0"},
};
INSTANTIATE_TEST_SUITE_P(NearTies, FormatComponentText, testing::ValuesIn(kNearTies), NameField());

// ---------------------------------------------------------------------------------------------
// Whole quaternions.

struct QuaternionCase {
    const char* name;
    Quaternion q;
    const char* text;  // Windows-1252: the dot is 0xB7
};

std::ostream& operator<<(std::ostream& out, const QuaternionCase& c) { return out << c.name; }

class QuaternionTextOf : public testing::TestWithParam<QuaternionCase> {};

TEST_P(QuaternionTextOf, MatchesCharacterForCharacter)
{
    EXPECT_EQ(QuaternionText(GetParam().q), GetParam().text);
}

const QuaternionCase kQuaternionTable[] = {
    {"PositiveRealPartLosesItsPlus", {1, -2, -1, 4}, "1 -2 \xB7i -1 \xB7j +4 \xB7k"},
    {"ZeroComponentLeftOut", {-2, -3, 0, 3}, "-2 -3 \xB7i +3 \xB7k"},
    {"ZeroRealPart", {0, -8, -10, 10}, "-8 \xB7i -10 \xB7j +10 \xB7k"},
    {"FirstShownComponentKeepsItsPlus", {0, 2, 0, 0}, "+2 \xB7i"},
    {"AllZero", {0, 0, 0, 0}, "0"},
    {"TinyRealPartIsZero", {0.000000001, 0, 0, 0}, "0"},
    {"TinyNegativeComponentIsPlusZero", {0, 0, 0, -0.000000001}, "+0 \xB7k"},
    {"ExponentRealPartLosesPlusAndBlank", {123456789, 123456789, 0, 0}, "1,235E+0008 + 1,235E+0008 \xB7i"},
    {"ExponentFormComponents", {500000000, 500000000, -500000000, 0},
     "5,000E+0008 + 5,000E+0008 \xB7i -5,000E+0008 \xB7j"},
};
INSTANTIATE_TEST_SUITE_P(GivenValues, QuaternionTextOf, testing::ValuesIn(kQuaternionTable),
                         NameField());

const QuaternionCase kQuaternionEdges[] = {
    {"NegativeZeroIsLeftOut", {-0.0, 2, 0, -0.0}, "+2 \xB7i"},
    {"NegativeRealPart", {-1, 0, 0, 0}, "-1"},
    {"RealPartInExponentFormAlone", {100000000, 0, 0, 0}, "1,000E+0008"},
    // Only the blank before the first shown component goes: its plus and sign blank stay.
    {"ExponentFormAfterZeroRealPart", {0, 0, 1e9, 0}, "+ 1,000E+0009 \xB7j"},
    {"NegativeExponentFormAfterZeroRealPart", {0, -1e9, 0, 0}, "-1,000E+0009 \xB7i"},
};
INSTANTIATE_TEST_SUITE_P(Edges, QuaternionTextOf, testing::ValuesIn(kQuaternionEdges), NameField());

// ---------------------------------------------------------------------------------------------
// Values as field texts: the shortest round-trip decimal, written out in fixed notation.

struct FieldTextCase {
    const char* name;
    double value;
    std::string text;
};

std::ostream& operator<<(std::ostream& out, const FieldTextCase& c) { return out << c.name; }

class FieldTextOfValue : public testing::TestWithParam<FieldTextCase> {};

TEST_P(FieldTextOfValue, MatchesCharacterForCharacter)
{
    const FieldTextCase& c = GetParam();
    EXPECT_EQ(FieldTextOf(c.value), c.text);
}

const FieldTextCase kFieldTextCases[] = {
    {"Zero", 0.0, "0"},
    {"NegativeZeroWrittenZero", -0.0, "0"},
    {"Negative", -2.5, "-2,5"},
    {"OneTenthAsTyped", 0.1, "0,1"},
    {"TenBillionWithoutExponent", 1e10, "10000000000"},
    {"TenToTheTwentySecond", 1e22, "10000000000000000000000"},
    // The double nearest to 1e23 is 99999999999999991611392; "1e23" already reads back as it.
    {"ShortestDigitsOfAnInexactInteger", 1e23, "1" + std::string(23, '0')},
    // 0.1 + 0.2 lies one unit above the double nearest to 0.3: seventeen digits tell them apart.
    {"SeventeenDigitsAboveThreeTenths", 0.1 + 0.2, "0,30000000000000004"},
    {"SeventeenDigitsAboveOne", 1 + 0x1p-52, "1,0000000000000002"},
    {"NegativeSeventeenDigits", -(1 + 0x1p-52), "-1,0000000000000002"},
    {"TinyWrittenOut", 1e-300, "0," + std::string(299, '0') + "1"},
    {"NegativeTinyWrittenOut", -1e-300, "-0," + std::string(299, '0') + "1"},
    // 2^-1074 = 4.94…e-324, whose shortest decimal is 5e-324.
    {"SmallestSubnormal", 0x1p-1074, "0," + std::string(323, '0') + "5"},
    // 1.7976931348623157e308: 17 digits, then zeros up to the units.
    {"LargestDouble", 0x1.fffffffffffffp1023, "17976931348623157" + std::string(292, '0')},
};
INSTANTIATE_TEST_SUITE_P(HandWorked, FieldTextOfValue, testing::ValuesIn(kFieldTextCases), NameField());

// Read like a field, the text gives back the very double, over every binade a field can hold
// (up to the field cap of 1e10) and both signs.
TEST(FieldTextOfValue, ReadsBackBitForBit)
{
    std::mt19937_64 random(20240518);
    std::uniform_int_distribution<int> exponent(-1074, 32);  // below 2^33 < 1e10
    std::uniform_real_distribution<double> mantissa(1, 2);
    for (int n = 0; n < 20000; ++n) {
        double x = std::ldexp(mantissa(random), exponent(random));
        if (n % 2 == 1) x = -x;
        Session session;
        const Evaluation read = ReadField(session, FieldTextOf(x));
        ASSERT_EQ(read.code, kEvalOk) << FieldTextOf(x);
        ASSERT_TRUE(SameBits(read.value, x)) << FieldTextOf(x);
    }
}

}  // namespace

TEST(ShortestText, ReadsBackAsTheSameDouble)
{
    EXPECT_EQ(ShortestText(0.1), "0.1");
    EXPECT_EQ(ShortestText(-2), "-2");
    EXPECT_EQ(ShortestText(0x1.1a62633145c07p-54), "6.123233995736766e-17");
    EXPECT_EQ(ShortestText(-0.0), "-0");
}
