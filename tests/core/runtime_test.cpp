/*
 * Checks the numeric runtime under the interpreter. Store narrows an extended value to a double in
 * one rounding and faults past the double range. The elementary operations raise the expected
 * fault kinds, caught through FaultOf. Sine, cosine and tangent reduce huge arguments exactly,
 * while the cut variants give zero from 2^63 on. Rounding to whole numbers ties to even. The file
 * also spot-checks the encoding conversions on the language's special characters.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "test_support.h"

#include "core/encoding.h"
#include "core/runtime.h"

using namespace quaternionen;

namespace {


TEST(Runtime, StoreRoundsOnceAndFaultsBeyondTheDoubleRange)
{
    EXPECT_EQ(Store(1.0L / 3.0L), 1.0 / 3.0);
    // 0x1.fffffffffffff7fep1023 lies just below the midpoint between the largest double and
    // 2^1024, so one rounding gives the largest double. The next case is that midpoint itself,
    // where ties-to-even rounds up to 2^1024 and overflows.
    EXPECT_EQ(Store(0x1.fffffffffffff7fep1023L), 0x1.fffffffffffffp1023);
    EXPECT_EQ(FaultOf([] { Store(0x1.fffffffffffff8p1023L); }), FaultKind::Overflow);
    EXPECT_EQ(Store(0x1p-1074L), 0x1p-1074);  // underflow is masked: the subnormal is kept
}

TEST(Runtime, FaultsOfTheElementaryOperations)
{
    EXPECT_EQ(FaultOf([] { Divide(1, 0); }), FaultKind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { Divide(0, 0); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { Ln(0); }), FaultKind::ZeroDivide);
    EXPECT_EQ(FaultOf([] { Ln(-1); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { Sqrt(-1); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { Exp(20000); }), FaultKind::Overflow);
    // 2^63 is one past the largest int64, so rounding it is invalid. The combined SinCos faults on
    // the same argument, while the separate Sin, Cos and Tan in the next test accept it.
    EXPECT_EQ(FaultOf([] { RoundToInt64(0x1p63L); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { long double s, c; SinCos(0x1p63L, s, c); }), FaultKind::InvalidOperation);
}

// sin 2^63, cos 2^63, tan 2^63 and the sine of the double 1e300 from mpmath at 600 digits,
// rounded to doubles; each lies well inside its rounding interval
// (reference/make_runtime_values.py).
TEST(Runtime, SeparateSineCosineAndTangentReduceHugeArgumentsExactly)
{
    EXPECT_EQ(static_cast<double>(Sin(0x1p63L)), 0.9999303766734422);
    EXPECT_EQ(static_cast<double>(Cos(-0x1p63L)), 0.011800076512800236);
    EXPECT_EQ(static_cast<double>(Tan(0x1p63L)), 84.73931296875567);
    EXPECT_EQ(static_cast<double>(Sin(1e300)), -0.8178819121159085);
}

TEST(Runtime, CutSineAndCosineGiveZeroFromTwoTo63)
{
    EXPECT_EQ(SinBelowTwoTo63(0x1p63L), 0.0L);
    EXPECT_EQ(CosBelowTwoTo63(-0x1p63L), 0.0L);
    EXPECT_EQ(SinBelowTwoTo63(0x1p62L), Sin(0x1p62L));
    EXPECT_EQ(CosBelowTwoTo63(-0x1p62L), Cos(-0x1p62L));
    EXPECT_NE(SinBelowTwoTo63(0x1p62L), 0.0L);
}

TEST(Runtime, RoundingToWholeNumbersGoesToEven)
{
    EXPECT_EQ(RoundToInt64(2.5L), 2);
    EXPECT_EQ(RoundToInt64(3.5L), 4);
    EXPECT_EQ(RoundToInt64(-2.5L), -2);
    EXPECT_EQ(TruncToInt64(-2.7L), -2);
    // −2^63 is INT64_MIN itself, so it converts without a fault.
    EXPECT_EQ(RoundToInt64(-0x1p63L), INT64_MIN);
}

TEST(Encoding, RoundTripsTheLanguagesSpecialCharacters)
{
    EXPECT_EQ(Utf8ToCp1252("2\xC2\xB7" "3"), "2\xB7" "3");           // multiplication dot
    EXPECT_EQ(Utf8ToCp1252("\xC3\x89"), "\xC9");                     // É
    EXPECT_EQ(Utf8ToCp1252("\xE2\x82\xAC"), "\x80");                 // euro sign
    EXPECT_EQ(Utf8ToCp1252("\xE2\x88\x9A"), "?");                    // √ has no Windows-1252 byte
    EXPECT_EQ(Utf8ToCp1252("1\xE9"), "1\xE9");                       // not UTF-8: taken as it stands
    EXPECT_EQ(Cp1252ToUtf8("Gleitkomma\xFC" "berlauf"), "Gleitkomma\xC3\xBC" "berlauf");
    EXPECT_EQ(Cp1252ToUtf8("\x80\x81"), "\xE2\x82\xAC\xC2\x81");
}

}  // namespace
