// The computations behind the built-in names, called directly with an evaluated argument.
//
// Expected values are exact where the mathematics makes them exact (9, 3, π/2 as a double, ...);
// otherwise they are the double nearest the value of the formula worked out in mpmath at 600
// digits, and only where that value lies well away from a rounding boundary, so the 80-bit
// evaluation must land on it (reference/make_builtins_computation_values.py prints each value
// with its distance from the boundary).
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

using Computation = double (*)(EvalContext&, double);

// One built-in called on x with the session's P set to p. value and code are the expected result
// and the ctx.error it must leave. Domain errors expect 0 with kEvalArithmetic, while some limits
// return a substitute such as 1e10 or e^50 along with their code.
struct ComputationCase {
    const char* name;
    Computation compute;
    double x;
    double p;  // the interpreter variable P during the call
    double value;
    std::uint8_t code;
};

// gtest prints a parameter through this operator in failure messages, so a failing case shows its
// name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ComputationCase& c)
{
    return out << c.name;
}

// A fresh session and evaluation context for every test.
class BuiltinComputationState : public ::testing::Test {
protected:
    // ctx is constructed from session, which must already exist. Members are initialised in
    // declaration order, so these two declarations must stay in this order.
    Session session;
    EvalContext ctx{session};
};

class BuiltinComputation : public BuiltinComputationState,
                           public ::testing::WithParamInterface<ComputationCase> {};

TEST_P(BuiltinComputation, GivesTheValueAndCode)
{
    const ComputationCase& c = GetParam();
    // The built-ins read P through the session, so it is set before the call.
    session.p = c.p;
    // The code is reset before the call because several built-ins leave an earlier code in place.
    // The expected code must therefore be the one the call itself sets.
    ctx.error = kEvalOk;
    // The built-in is called directly on the double x, without parsing an expression.
    const double value = c.compute(ctx, c.x);
    EXPECT_TRUE(SameBits(value, c.value))
        << "value " << value << " (" << std::hexfloat << value << "), expected " << c.value;
    EXPECT_EQ(ctx.error, c.code);
}


constexpr double kE50 = 0x1.19103e4080b45p+72;  // e^50 rounded to a double
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.141592653589793;

// Each limit is tested on both sides. SQR of 99999 passes, while ±1e10 fails with 1e10 as its
// substitute. EXP accepts 50 but clamps 50.5 and −60 to ±50, returning e^50 or e^−50 with
// kEvalTooLarge. Degree −3 of 8 gives 1/2, and with degree 1 the root of 2^100 fails since ln
// 2^100 ≈ 69.3 is past fifty. The power of P gives 2^3 = 8, fails at 2^100, and lets 2^−2000
// underflow to 0 without a code.
const ComputationCase kPowersAndRoots[] = {
    {"SqrOfZero", BuiltinSqr, 0, 0, 0, kEvalOk},
    {"SqrOfNegative", BuiltinSqr, -3, 0, 9, kEvalOk},
    {"SqrJustBelowTheLimit", BuiltinSqr, 99999, 0, 9999800001.0, kEvalOk},
    {"SqrAtTheLimit", BuiltinSqr, 1e10, 0, 1e10, kEvalArithmetic},
    {"SqrAtTheNegativeLimit", BuiltinSqr, -1e10, 0, 1e10, kEvalArithmetic},
    {"SqrtOfTwo", BuiltinSqrt, 2, 0, 0x1.6a09e667f3bcdp+0, kEvalOk},
    {"SqrtOfZero", BuiltinSqrt, 0, 0, 0, kEvalOk},
    {"SqrtOfNegative", BuiltinSqrt, -1, 0, 0, kEvalArithmetic},
    {"CubeRootOfNegative", BuiltinCubeRoot, -8, 0, -2, kEvalOk},
    {"CubeRootOf27", BuiltinCubeRoot, 27, 0, 3, kEvalOk},
    {"CubeRootOfZero", BuiltinCubeRoot, 0, 0, 0, kEvalOk},
    {"FourthRootOf16", BuiltinFourthRoot, 16, 0, 2, kEvalOk},
    {"FourthRootOfZero", BuiltinFourthRoot, 0, 0, 0, kEvalOk},
    {"FourthRootOfNegative", BuiltinFourthRoot, -16, 0, 0, kEvalArithmetic},
    {"RootOfDegreeThree", BuiltinRootOfDegreeP, 8, 3, 2, kEvalOk},
    {"RootOfDegreeMinusThree", BuiltinRootOfDegreeP, 8, -3, 0.5, kEvalOk},
    {"RootOfDegreeZero", BuiltinRootOfDegreeP, 8, 0, 0, kEvalArithmetic},
    {"RootOfZero", BuiltinRootOfDegreeP, 0, 3, 0, kEvalArithmetic},
    {"RootWithExponentAtFifty", BuiltinRootOfDegreeP, 0x1p100, 1, 0, kEvalArithmetic},  // ln 2^100 ≈ 69.3
    {"ExpOfOne", BuiltinExp, 1, 0, 2.718281828459045, kEvalOk},
    {"ExpAtTheClamp", BuiltinExp, 50, 0, kE50, kEvalOk},
    {"ExpAboveTheClamp", BuiltinExp, 50.5, 0, kE50, kEvalTooLarge},
    {"ExpBelowTheClamp", BuiltinExp, -60, 0, 0x1.d257d547e083fp-73, kEvalTooLarge},
    {"PowerOfPTwoCubed", BuiltinPowerOfP, 3, 2, 8, kEvalOk},
    {"PowerOfPAtTheLimit", BuiltinPowerOfP, 100, 2, 0, kEvalArithmetic},
    {"PowerOfNegativeP", BuiltinPowerOfP, 2, -2, 0, kEvalArithmetic},
    {"PowerOfPUnderflows", BuiltinPowerOfP, -2000, 2, 0, kEvalOk},
    {"PowerOfOne", BuiltinPowerOfP, 1e300, 1, 1, kEvalOk},
    // With session.p = 0 the power is 0^x, without the logarithm of 0.
    {"PowerOfPZeroToPositive", BuiltinPowerOfP, 2, 0, 0, kEvalOk},
    {"PowerOfPZeroToTiny", BuiltinPowerOfP, 0x1p-1074, 0, 0, kEvalOk},
    {"PowerOfPZeroToZero", BuiltinPowerOfP, 0, 0, 1, kEvalOk},
    {"PowerOfPZeroToNegative", BuiltinPowerOfP, -1, 0, 0, kEvalArithmetic},
    {"PowerOfPMinusZeroToPositive", BuiltinPowerOfP, 3, -0.0, 0, kEvalOk},
};
INSTANTIATE_TEST_SUITE_P(PowersAndRoots, BuiltinComputation, ::testing::ValuesIn(kPowersAndRoots),
                         NameField());

// The logarithm bases must be positive and not one, and the argument must be positive. INT rounds
// down, so −2.5 gives −3 and −0.5 gives −1. FRAC keeps the sign of x, so −2.25 gives −0.25, and it
// fails at 1e10 and −2e10. SGN of the smallest subnormal is 1, and the Heaviside step is one half
// at zero.
const ComputationCase kLogarithmsRoundingAndSign[] = {
    {"LnOfOne", BuiltinLn, 1, 0, 0, kEvalOk},
    {"LnOfZero", BuiltinLn, 0, 0, 0, kEvalArithmetic},
    {"LnOfNegative", BuiltinLn, -1, 0, 0, kEvalArithmetic},
    // The short decimal factors make the decimal and binary logarithms miss whole numbers.
    {"LgOfTen", BuiltinLg, 10, 0, 0x1.00000000001f4p+0, kEvalOk},
    {"LgOfThousand", BuiltinLg, 1000, 0, 0x1.80000000002edp+1, kEvalOk},
    {"LgOfZero", BuiltinLg, 0, 0, 0, kEvalArithmetic},
    {"LdOfTwo", BuiltinLd, 2, 0, 0x1.0000000000072p+0, kEvalOk},
    {"LdOfNegative", BuiltinLd, -2, 0, 0, kEvalArithmetic},
    {"LogOfEightToBaseTwo", BuiltinLog, 8, 2, 3, kEvalOk},
    {"LogOfSixteenToBaseTwo", BuiltinLog, 16, 2, 4, kEvalOk},
    {"LogToBaseOne", BuiltinLog, 8, 1, 0, kEvalArithmetic},
    {"LogToBaseZero", BuiltinLog, 8, 0, 0, kEvalArithmetic},
    {"LogToNegativeBase", BuiltinLog, 8, -2, 0, kEvalArithmetic},
    {"LogOfZero", BuiltinLog, 0, 2, 0, kEvalArithmetic},
    {"AbsOfNegative", BuiltinAbs, -2, 0, 2, kEvalOk},
    {"IntRoundsDown", BuiltinInt, 2.7, 0, 2, kEvalOk},
    {"IntOfNegativeHalf", BuiltinInt, -2.5, 0, -3, kEvalOk},
    {"IntOfNegativeWhole", BuiltinInt, -2, 0, -2, kEvalOk},
    {"IntOfMinusHalf", BuiltinInt, -0.5, 0, -1, kEvalOk},
    {"IntOfThree", BuiltinInt, 3, 0, 3, kEvalOk},
    {"FracKeepsTheSign", BuiltinFrac, -2.25, 0, -0.25, kEvalOk},
    {"FracOfPositive", BuiltinFrac, 2.75, 0, 0.75, kEvalOk},
    {"FracAtTheLimit", BuiltinFrac, 1e10, 0, 0, kEvalArithmetic},
    {"FracBelowTheNegativeLimit", BuiltinFrac, -2e10, 0, 0, kEvalArithmetic},
    {"SgnOfNegative", BuiltinSgn, -5, 0, -1, kEvalOk},
    {"SgnOfZero", BuiltinSgn, 0, 0, 0, kEvalOk},
    {"SgnOfTiny", BuiltinSgn, 0x1p-1074, 0, 1, kEvalOk},
    {"HeavisideAtZero", BuiltinHeaviside, 0, 0, 0.5, kEvalOk},
    {"HeavisideOfNegative", BuiltinHeaviside, -3, 0, 0, kEvalOk},
    {"HeavisideOfPositive", BuiltinHeaviside, 2, 0, 1, kEvalOk},
};
INSTANTIATE_TEST_SUITE_P(LogarithmsRoundingAndSign, BuiltinComputation,
                         ::testing::ValuesIn(kLogarithmsRoundingAndSign), NameField());

// The reciprocal functions fail where their denominator is zero: COT and CSC at ±0, while SEC of 0
// is 1 and TAN of 0 is 0. COT of 1e−300 is still finite, while the overflowing cases are in
// kFaults. COTW of 45 gives exactly 1 while TANW of 45 lands one unit below 1.
const ComputationCase kCircular[] = {
    {"SinOfOne", BuiltinSin, 1, 0, 0x1.aed548f090ceep-1, kEvalOk},
    {"CosOfOne", BuiltinCos, 1, 0, 0x1.14a280fb5068cp-1, kEvalOk},
    {"TanOfOne", BuiltinTan, 1, 0, 0x1.8eb245cbee3a6p+0, kEvalOk},
    {"CotOfOne", BuiltinCot, 1, 0, 0x1.48c05d04e1cfep-1, kEvalOk},
    {"SecOfOne", BuiltinSec, 1, 0, 0x1.d9cf0f125cc2ap+0, kEvalOk},
    {"CscOfOne", BuiltinCsc, 1, 0, 0x1.303aa9620b224p+0, kEvalOk},
    {"CotOfZeroIsADomainError", BuiltinCot, 0, 0, 0, kEvalArithmetic},
    {"CotOfMinusZeroIsADomainError", BuiltinCot, -0.0, 0, 0, kEvalArithmetic},
    {"CscOfZeroIsADomainError", BuiltinCsc, 0, 0, 0, kEvalArithmetic},
    {"SecOfZero", BuiltinSec, 0, 0, 1, kEvalOk},
    {"TanOfZero", BuiltinTan, 0, 0, 0, kEvalOk},
    // From 2^63 on the arguments are reduced exactly; the values are those of the exact
    // sine and cosine of the double argument, rounded to a double.
    {"SinOfTwoTo63", BuiltinSin, 0x1p63, 0, 0x1.fff6dfd42dc54p-1, kEvalOk},
    {"CosOfMinusTwoTo63", BuiltinCos, -0x1p63, 0, 0x1.82aa375b3c33ep-7, kEvalOk},
    {"SinOfTenTo300", BuiltinSin, 1e300, 0, -0x1.a2c16b010e385p-1, kEvalOk},
    {"TanOfTwoTo63", BuiltinTan, 0x1p63, 0, 0x1.52f50e757941dp+6, kEvalOk},
    {"CotOfMinusTwoTo64", BuiltinCot, -0x1p64, 0, 0x1.52e8f8ec9b1ebp+5, kEvalOk},
    {"SecOfTwoTo63", BuiltinSec, 0x1p63, 0, 0x1.52fb192c1f61ap+6, kEvalOk},
    {"CscOfTenTo300", BuiltinCsc, 1e300, 0, -0x1.3900ed4d6c6f8p+0, kEvalOk},
    // The degree variants of 10^300: the angle (10^300·π)/180 rounded to 64 bits at each step
    // (and to a double for TANW and COTW), then the exact sine, cosine or quotient of it.
    {"SinwOfTenTo300", BuiltinSinDegrees, 1e300, 0, 0x1.35388150e0fffp-1, kEvalOk},
    {"CoswOfTenTo300", BuiltinCosDegrees, 1e300, 0, -0x1.98139eb281056p-1, kEvalOk},
    {"TanwOfTenTo300", BuiltinTanDegrees, 1e300, 0, 0x1.1f151f3d9b7a8p+0, kEvalOk},
    {"CotwOfTenTo300", BuiltinCotDegrees, 1e300, 0, 0x1.c890cbbc19f68p-1, kEvalOk},
    {"CotOfSmallArgument", BuiltinCot, 1e-300, 0, 0x1.7e43c8800759bp+996, kEvalOk},
    {"SinwOfThirty", BuiltinSinDegrees, 30, 0, 0.5, kEvalOk},
    {"CoswOfSixty", BuiltinCosDegrees, 60, 0, 0.5, kEvalOk},
    // The rounded angle misses π/2 by about 6e-17: a huge tangent, not a failure.
    {"TanwOfNinety", BuiltinTanDegrees, 90, 0, 0x1.d02967c31cdb5p+53, kEvalOk},
    {"TanwOfFortyFive", BuiltinTanDegrees, 45, 0, 0x1.fffffffffffffp-1, kEvalOk},
    {"CotwOfFortyFive", BuiltinCotDegrees, 45, 0, 1, kEvalOk},
    {"CotwOfZeroIsADomainError", BuiltinCotDegrees, 0, 0, 0, kEvalArithmetic},
    {"TanwOfZero", BuiltinTanDegrees, 0, 0, 0, kEvalOk},
};
INSTANTIATE_TEST_SUITE_P(Circular, BuiltinComputation, ::testing::ValuesIn(kCircular), NameField());

// The inverse functions are checked just past each edge of their domains: ARCSIN at 1.0000001,
// ARCCOS at 2, and ARCSEC and ARCCSC at 0.5. ARCCOT is odd here, giving −π/4 at −1 and π/2 at 0,
// and at 1e−11 it falls just below π/2.
const ComputationCase kInverseCircular[] = {
    {"ArcsinOfOneIsTheDoubleHalfPi", BuiltinArcsin, 1, 0, kHalfPi, kEvalOk},
    {"ArcsinOfMinusOne", BuiltinArcsin, -1, 0, -kHalfPi, kEvalOk},
    {"ArcsinOfHalf", BuiltinArcsin, 0.5, 0, 0x1.0c152382d7366p-1, kEvalOk},
    {"ArcsinJustAboveOne", BuiltinArcsin, 1.0000001, 0, 0, kEvalArithmetic},
    {"ArccosOfMinusOne", BuiltinArccos, -1, 0, kPi, kEvalOk},
    {"ArccosOfOne", BuiltinArccos, 1, 0, 0, kEvalOk},
    {"ArccosOfTwo", BuiltinArccos, 2, 0, 0, kEvalArithmetic},
    {"ArctanOfTwo", BuiltinArctan, 2, 0, 0x1.1b6e192ebbe44p+0, kEvalOk},
    {"ArccotOfZero", BuiltinArccot, 0, 0, kHalfPi, kEvalOk},
    {"ArccotOfOne", BuiltinArccot, 1, 0, 0x1.921fb54442d18p-1, kEvalOk},
    {"ArccotOfMinusOne", BuiltinArccot, -1, 0, -0x1.921fb54442d18p-1, kEvalOk},
    {"ArccotOfTwo", BuiltinArccot, 2, 0, 0x1.dac670561bb4fp-2, kEvalOk},
    {"ArccotNearZero", BuiltinArccot, 1e-11, 0, 0x1.921fb54437d2cp+0, kEvalOk},
    {"ArcsecOfMinusOne", BuiltinArcsec, -1, 0, kPi, kEvalOk},
    {"ArcsecOfTwo", BuiltinArcsec, 2, 0, 0x1.0c152382d7366p+0, kEvalOk},
    // π minus the rounded π/3.
    {"ArcsecOfMinusTwo", BuiltinArcsec, -2, 0, 0x1.0c152382d7365p+1, kEvalOk},
    {"ArcsecOfHalf", BuiltinArcsec, 0.5, 0, 0, kEvalArithmetic},
    {"ArccscOfTwo", BuiltinArccsc, 2, 0, 0x1.0c152382d7366p-1, kEvalOk},
    {"ArccscOfMinusTwo", BuiltinArccsc, -2, 0, -0x1.0c152382d7366p-1, kEvalOk},
    {"ArccscOfHalf", BuiltinArccsc, 0.5, 0, 0, kEvalArithmetic},
    // π plus the rounded −π/4.
    {"ArctanwOfMinusOne", BuiltinArctanFromZeroToPi, -1, 0, 0x1.2d97c7f3321d2p+1, kEvalOk},
    {"ArctanwOfOne", BuiltinArctanFromZeroToPi, 1, 0, 0x1.921fb54442d18p-1, kEvalOk},
    // π/2 plus the rounded π/6.
    {"ArcsinwOfMinusHalf", BuiltinArcsinVariant, -0.5, 0, 0x1.0c152382d7366p+1, kEvalOk},
    {"ArcsinwOfHalf", BuiltinArcsinVariant, 0.5, 0, 0x1.0c152382d7366p-1, kEvalOk},
    {"ArcsinwOfMinusOneIsPositive", BuiltinArcsinVariant, -1, 0, kHalfPi, kEvalOk},
    {"ArcsinwOfTwo", BuiltinArcsinVariant, 2, 0, 0, kEvalArithmetic},
};
INSTANTIATE_TEST_SUITE_P(InverseCircular, BuiltinComputation, ::testing::ValuesIn(kInverseCircular),
                         NameField());

// SINH and COSH fail at magnitude 50 and beyond. They return 1e10 as a positive substitute
// whatever the sign, as SINH of −60 shows. At 1e−17 in magnitude they return exactly 0 and 1.
const ComputationCase kHyperbolic[] = {
    {"SinhOfOne", BuiltinSinh, 1, 0, 0x1.2cd9fc44eb982p+0, kEvalOk},
    {"CoshOfOne", BuiltinCosh, 1, 0, 0x1.8b07551d9f550p+0, kEvalOk},
    {"TanhOfOne", BuiltinTanh, 1, 0, 0x1.85efab514f394p-1, kEvalOk},
    {"SinhWithinTheZeroTolerance", BuiltinSinh, 1e-17, 0, 0, kEvalOk},
    {"CoshWithinTheZeroTolerance", BuiltinCosh, -1e-17, 0, 1, kEvalOk},
    {"SinhOfMinusSixtyIsThePositiveLimit", BuiltinSinh, -60, 0, 1e10, kEvalArithmetic},
    {"CoshAtFifty", BuiltinCosh, 50, 0, 1e10, kEvalArithmetic},
    // From 50 on tanh is ±1 in doubles; SINH and COSH keep their substitute.
    {"TanhOfSixty", BuiltinTanh, 60, 0, 1, kEvalOk},
    {"TanhAtFifty", BuiltinTanh, 50, 0, 1, kEvalOk},
    {"TanhAtMinusFifty", BuiltinTanh, -50, 0, -1, kEvalOk},
    {"TanhFarBelow", BuiltinTanh, -1e300, 0, -1, kEvalOk},
    {"TanhOfFortyNine", BuiltinTanh, 49, 0, 1, kEvalOk},
    {"TanhOfMinusFortyNine", BuiltinTanh, -49, 0, -1, kEvalOk},
    {"ArsinhOfOne", BuiltinArsinh, 1, 0, 0x1.c34366179d427p-1, kEvalOk},
    {"ArsinhOfZero", BuiltinArsinh, 0, 0, 0, kEvalOk},
    // Negative arguments are the odd mirror: −asinh(−x), rounded to a double.
    {"ArsinhOfMinusOne", BuiltinArsinh, -1, 0, -0x1.c34366179d427p-1, kEvalOk},
    {"ArsinhOfMinusTenTo9", BuiltinArsinh, -1e9, 0, -0x1.56a9a0b23d188p+4, kEvalOk},
    {"ArsinhOfMinusTwoTo32", BuiltinArsinh, -0x1p32, 0, -0x1.6dfb516f20bbfp+4, kEvalOk},
    {"ArsinhJustAboveMinusTwoTo32", BuiltinArsinh, -(0x1p32 - 1), 0, -0x1.6dfb516f10bbfp+4, kEvalOk},
    {"ArsinhOfMinusTenTo300", BuiltinArsinh, -1e300, 0, -0x1.59bbfd8b83e44p+9, kEvalOk},
    {"ArcoshOfOne", BuiltinArcosh, 1, 0, 0, kEvalOk},
    {"ArcoshOfTwo", BuiltinArcosh, 2, 0, 0x1.5124271980435p+0, kEvalOk},
    {"ArcoshBelowOne", BuiltinArcosh, 0.5, 0, 0, kEvalArithmetic},
    {"ArtanhOfHalf", BuiltinArtanh, 0.5, 0, 0x1.193ea7aad030bp-1, kEvalOk},
    {"ArtanhOfOne", BuiltinArtanh, 1, 0, 0, kEvalArithmetic},
    {"ArtanhOfMinusOne", BuiltinArtanh, -1, 0, 0, kEvalArithmetic},
};
INSTANTIATE_TEST_SUITE_P(Hyperbolic, BuiltinComputation, ::testing::ValuesIn(kHyperbolic), NameField());

// GAUSS of ±60 gives 0 with kEvalTooLarge, while GSUMME saturates to exactly 0 and 1 far out
// without a code. TIME wraps hours into a day: positive multiples of 24 give 24, zero and negative
// multiples give 0, and −1 gives 23. 24 + 2^−48 is the next double after 24 and leaves 2^−48. For
// 2^53 − 7, 2^53 leaves 8 modulo 24, so the remainder is 1.
const ComputationCase kStatisticsAndTime[] = {
    {"GaussAtZero", BuiltinNormalDensity, 0, 0, 0x1.9884533d43652p-2, kEvalOk},
    {"GaussOfOne", BuiltinNormalDensity, 1, 0, 0x1.ef8e58e331739p-3, kEvalOk},
    {"GaussClampedAbove", BuiltinNormalDensity, 60, 0, 0, kEvalTooLarge},
    {"GaussClampedBelow", BuiltinNormalDensity, -60, 0, 0, kEvalTooLarge},
    {"GsummeAtZeroIsExactlyHalf", BuiltinNormalCdf, 0, 0, 0.5, kEvalOk},
    {"GsummeOfOne", BuiltinNormalCdf, 1, 0, 0x1.aec73d1c80415p-1, kEvalOk},
    {"GsummeOfMinusOne", BuiltinNormalCdf, -1, 0, 0x1.44e30b8dfefacp-3, kEvalOk},
    {"GsummeOfTwo", BuiltinNormalCdf, 2, 0, 0x1.f4584646df7cap-1, kEvalOk},
    {"GsummeFarOut", BuiltinNormalCdf, 1e200, 0, 1, kEvalOk},
    {"GsummeFarOutBelow", BuiltinNormalCdf, -1e200, 0, 0, kEvalOk},
    {"TimeAboveOneDay", BuiltinTime, 25.5, 0, 1.5, kEvalOk},
    {"TimeOfTwoDays", BuiltinTime, 48, 0, 24, kEvalOk},
    {"TimeOfOneDay", BuiltinTime, 24, 0, 24, kEvalOk},
    {"TimeOfZero", BuiltinTime, 0, 0, 0, kEvalOk},
    {"TimeWithinTheDay", BuiltinTime, 13.25, 0, 13.25, kEvalOk},
    {"TimeOfMinusOne", BuiltinTime, -1, 0, 23, kEvalOk},
    {"TimeOfMinusOneDay", BuiltinTime, -24, 0, 0, kEvalOk},
    {"TimeOfMinusTwoDays", BuiltinTime, -48, 0, 0, kEvalOk},
    {"TimeJustAboveOneDay", BuiltinTime, 0x1.8000000000001p+4, 0, 0x1p-48, kEvalOk},
    // The last step up from a tiny negative value rounds to 24.
    {"TimeOfTinyNegative", BuiltinTime, -1e-30, 0, 24, kEvalOk},
    {"TimeOfSmallNegative", BuiltinTime, -0x1p-20, 0, 24 - 0x1p-20, kEvalOk},
    // Far beyond what stepping could reach: the exact remainder modulo 24.
    {"TimeOfTwoTo60", BuiltinTime, 0x1p60, 0, 16, kEvalOk},  // 2^60 = 24·48038396025285290 + 16
    {"TimeOfMinusTwoTo60", BuiltinTime, -0x1p60, 0, 8, kEvalOk},
    {"TimeOfLargeWholeNumber", BuiltinTime, 0x1p53 - 7, 0, 1, kEvalOk},
    {"TimeOfExpFifty", BuiltinTime, kE50, 0, 16, kEvalOk},
    {"TimeOfTenTo300", BuiltinTime, 1e300, 0, 24, kEvalOk},  // the double 1e300 is a multiple of 24
    {"TimeOfMinusTenTo300", BuiltinTime, -1e300, 0, 0, kEvalOk},
};
INSTANTIATE_TEST_SUITE_P(StatisticsAndTime, BuiltinComputation,
                         ::testing::ValuesIn(kStatisticsAndTime), NameField());

// Faults: the unguarded operations end the evaluation.
struct FaultCase {
    const char* name;
    Computation compute;
    double x;
    double p;
    // The kind the thrown FloatFault must carry. These built-ins let the fault propagate instead
    // of setting ctx.error.
    FaultKind fault;
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c)
{
    return out << c.name;
}

class BuiltinComputationFault : public BuiltinComputationState,
                                public ::testing::WithParamInterface<FaultCase> {};

TEST_P(BuiltinComputationFault, RaisesTheFault)
{
    const FaultCase& c = GetParam();
    session.p = c.p;
    // A normal return counts as a failure. A thrown FloatFault is caught and its kind compared,
    // while any other exception escapes and fails the test.
    try {
        c.compute(ctx, c.x);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind, c.fault);
    }
}

// COT of 1e−309 and CSC of −2^−1074 overflow, since their reciprocals pass the largest double.
// MCARLO faults when its argument leaves the 64-bit integer range: 2^63 is one past the top, and
// −1e19 lies below −2^63 ≈ −9.22e18.
const FaultCase kFaults[] = {
    {"CotOfTinyArgument", BuiltinCot, 1e-309, 0, FaultKind::Overflow},
    {"CscOfTinyNegativeArgument", BuiltinCsc, -0x1p-1074, 0, FaultKind::Overflow},
    {"McarloBeyondTheIntegerRange", BuiltinRandom, 0x1p63, 0, FaultKind::InvalidOperation},
    {"McarloFarBelowTheIntegerRange", BuiltinRandom, -1e19, 0, FaultKind::InvalidOperation},
};
INSTANTIATE_TEST_SUITE_P(Unguarded, BuiltinComputationFault, ::testing::ValuesIn(kFaults),
                         NameField());

// SGN, HEAVISIDE and INT do not overwrite a code already set, so an arithmetic, too-large or
// syntax code from before the call is still there after it.
TEST_F(BuiltinComputationState, SignIntAndHeavisideKeepAnEarlierCode)
{
    ctx.error = kEvalArithmetic;
    EXPECT_EQ(BuiltinSgn(ctx, -5), -1);
    EXPECT_EQ(ctx.error, kEvalArithmetic);
    ctx.error = kEvalTooLarge;
    EXPECT_EQ(BuiltinHeaviside(ctx, -5), 0);
    EXPECT_EQ(ctx.error, kEvalTooLarge);
    ctx.error = kEvalSyntax;
    EXPECT_EQ(BuiltinInt(ctx, 2.7), 2);
    EXPECT_EQ(ctx.error, kEvalSyntax);
}

// Near x = 0 the weighted sum of the three Gaussians approaches 30 from below; its ratio to 30
// must never pass 1, or the square root would fail.
TEST_F(BuiltinComputationState, GsummeNearZeroStaysDefined)
{
    // Covers every power of two from 2^−1 down to the smallest subnormal 2^−1074, on both sides of
    // zero.
    for (int k = 1; k <= 1074; ++k) {
        const double x = std::ldexp(1.0, -k);
        const double above = BuiltinNormalCdf(ctx, x);
        const double below = BuiltinNormalCdf(ctx, -x);
        ASSERT_TRUE(above >= 0.5 && above < 1) << "x = 2^-" << k;
        ASSERT_TRUE(below > 0 && below <= 0.5) << "x = 2^-" << k;
    }
}

TEST_F(BuiltinComputationState, UserFunctionEvaluatesItsSlotWithTheArgumentAsX)
{
    // The second argument 5 selects userFunctionTexts[4], one below it, and 3 is the value bound
    // to X, giving 3·3 + 1 = 10.
    session.userFunctionTexts[4] = "X*X+1";
    ctx.error = kEvalArithmetic;
    EXPECT_EQ(BuiltinUserFunction(ctx, 5, 3), 10);
    EXPECT_EQ(ctx.error, kEvalArithmetic);  // the nested evaluation keeps the earlier code
    // Slot 1 reads index 0, which holds no text. Evaluating it gives 0 with kEvalSyntax, replacing
    // the earlier code.
    EXPECT_EQ(BuiltinUserFunction(ctx, 1, 3), 0);
    EXPECT_EQ(ctx.error, kEvalSyntax);  // an empty slot is an empty text
}

// The generator's sequence from a zero state.
TEST_F(BuiltinComputationState, RealDrawsFromAZeroState)
{
    // Starting from state 0 fixes the sequence, so the three draws and the final state can be
    // compared exactly.
    session.randomState = 0;
    EXPECT_EQ(BuiltinRandom(ctx, 0), 2.3283064365386963e-10);
    EXPECT_EQ(BuiltinRandom(ctx, 0), 0.031379939522594213);
    EXPECT_EQ(BuiltinRandom(ctx, 0), 0.8610484672244638);
    EXPECT_EQ(session.randomState, 3698175007u);
}

struct DrawCase {
    const char* name;
    double x;
    // Integer draws for the range made from x; a range of 0 yields 0 every time.
    double draws[5];  // the first five draws from a zero state
};

// Ranges of 0 arise from magnitudes below one and from −2^63, whose whole-number part has all low
// 32 bits zero.
const DrawCase kIntegerDraws[] = {
    {"RangeTen", 10, {0, 0, 8, 2, 2}},
    {"HalfGivesRangeZero", 0.5, {0, 0, 0, 0, 0}},
    {"MinusHalfGivesRangeZero", -0.5, {0, 0, 0, 0, 0}},
    // The whole-number part truncates, and only its low 32 bits form the range.
    {"FractionTruncated", 6.9, {0, 0, 5, 1, 1}},
    {"LowThirtyTwoBits", 0x1p32 + 6, {0, 0, 5, 1, 1}},
    // A negative whole-number part n gives the range 2^32 + n, and the draw reads as signed.
    {"MinusOne", -1, {0, 134775813, -596792290, 870078619, 1172187916}},
    {"MinusSeven", -7, {0, 134775813, -596792296, 870078618, 1172187915}},
    {"MinusTwoTo63HasRangeZero", -0x1p63, {0, 0, 0, 0, 0}},
};

class BuiltinRandomDraw : public BuiltinComputationState,
                          public ::testing::WithParamInterface<DrawCase> {};

TEST_P(BuiltinRandomDraw, FollowsTheSequence)
{
    const DrawCase& c = GetParam();
    session.randomState = 0;
    // The state advances once per draw, also when the range is 0, so every case ends at the same
    // state.
    for (double expected : c.draws) EXPECT_EQ(BuiltinRandom(ctx, c.x), expected);
    EXPECT_EQ(session.randomState, 1172187917u);  // five steps, whatever the range
}
INSTANTIATE_TEST_SUITE_P(FromZeroState, BuiltinRandomDraw, ::testing::ValuesIn(kIntegerDraws),
                         NameField());

TEST_F(BuiltinComputationState, AFaultingDrawLeavesTheStateAlone)
{
    session.randomState = 12345;
    // 1e19 is beyond the 64-bit integer range, so the draw faults. The state must be unchanged, so
    // the conversion has to fail before the generator steps.
    EXPECT_THROW(BuiltinRandom(ctx, 1e19), FloatFault);
    EXPECT_EQ(session.randomState, 12345u);
}

}  // namespace
