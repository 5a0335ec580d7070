// The quaternion functions through their complex halves: the documented values, the calculator's
// default rows, the argument, the real power and the hyperbolic pair, the flag of the undefined
// results, the faults and their order, and agreement with std::complex on quaternions a + b·i.
#include <cctype>
#include <cmath>
#include <complex>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "quaternion/complex.h"
#include "quaternion/quaternion.h"

// Lets gtest failure messages such as `<< r` print a quaternion as its four parts in the order a,
// b, c, d.
static std::ostream& operator<<(std::ostream& os, const Quaternion& q)
{
    return os << "(" << q.a << ", " << q.b << ", " << q.c << ", " << q.d << ")";
}

namespace {

using Unary = void (*)(const Quaternion&, Quaternion&);



// No tolerance: == treats 0 and -0 as equal and never matches NaN, so a NaN result fails every
// exact case.
bool Equal(const Quaternion& x, const Quaternion& y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

// Turns QuatPower's output parameter into a return value so that table lambdas can yield the
// result directly; x is the base and y the exponent.
Quaternion Power(const Quaternion& x, const Quaternion& y)
{
    Quaternion r;
    QuatPower(x, y, r);
    return r;
}

// The same wrapper for any one-argument function of the Unary shape, such as QuatExp or QuatSqrt.
Quaternion Apply(Unary f, const Quaternion& q)
{
    Quaternion r;
    f(q, r);
    return r;
}

// kK splits into the real halves −1 and 1, so exp k = (e⁻¹ + e)/2 + (e − e⁻¹)/2·k, the cosh 1 +
// sinh 1·k of the first exact case.
constexpr Quaternion kI{0, 1, 0, 0};
constexpr Quaternion kJ{0, 0, 1, 0};
constexpr Quaternion kK{0, 0, 0, 1};
constexpr Quaternion kQ1{1, -2, -1, 4};  // the calculator's default first input
constexpr Quaternion kQ2{3, 1, -1, 1};   // and its default second input

constexpr double kHalfPi = 1.5707963267948966;     // the double nearest to pi/2
constexpr double kQuarterPi = 0.7853981633974483;  // the double nearest to pi/4

// --- documented values, exact to the double ---------------------------------------------------

struct ExactCase {
    // Passed through CaseName to name the generated test.
    const char* name;
    // A lambda, so the function runs inside the test body rather than while the static table is
    // built.
    std::function<Quaternion()> compute;
    // Compared with Equal, so every part must match to the last bit.
    Quaternion expected;
};

// Several rows pin rounding remainders rather than ideal values: sqrt(−1) keeps 6.123e-17, the
// cosine of the double nearest π/2, and i² keeps 1.2246e-16 in its i part. Exponents count only
// through their real part: 0^(5i) is 0^0 = 1, and Q2^Q1 is Q2^1 = Q2 because Q1's real part is 1.
const ExactCase kExactCases[] = {
    {"exp of k is cosh 1 plus sinh 1 k", [] { return Apply(QuatExp, kK); },
     {1.5430806348152437, 0, 0, 1.1752011936438014}},
    {"exp of j", [] { return Apply(QuatExp, kJ); }, {0.5403023058681398, 0, 0.8414709848078965, 0}},
    {"exp of i", [] { return Apply(QuatExp, kI); }, {0.5403023058681398, 0.8414709848078965, 0, 0}},
    {"sin of k", [] { return Apply(QuatSin, kK); }, {0, 0, 0, 0.8414709848078965}},
    {"tanh of k", [] { return Apply(QuatTanh, kK); }, {0, 0, 0, 0.7615941559557649}},
    {"sinh of 1", [] { return Apply(QuatSinh, {1, 0, 0, 0}); }, {1.1752011936438014, 0, 0, 0}},
    {"cosh of i", [] { return Apply(QuatCosh, kI); }, {0.5403023058681398, 0, 0, 0}},
    {"tan of 1", [] { return Apply(QuatTan, {1, 0, 0, 0}); }, {1.5574077246549023, 0, 0, 0}},
    {"sqrt of minus 1 keeps the cosine remainder", [] { return Apply(QuatSqrt, {-1, 0, 0, 0}); },
     {6.123233995736766e-17, 1, 0, 0}},
    {"sqrt of 4", [] { return Apply(QuatSqrt, {4, 0, 0, 0}); }, {2, 0, 0, 0}},
    {"sqrt of 0", [] { return Apply(QuatSqrt, {0, 0, 0, 0}); }, {0, 0, 0, 0}},
    {"ln of minus 1", [] { return Apply(QuatLn, {-1, 0, 0, 0}); }, {0, 3.141592653589793, 0, 0}},
    {"ln of 1", [] { return Apply(QuatLn, {1, 0, 0, 0}); }, {0, 0, 0, 0}},
    {"sin of the double nearest pi/2", [] { return Apply(QuatSin, {kHalfPi, 0, 0, 0}); }, {1, 0, 0, 0}},
    {"i squared keeps the sine remainder", [] { return Power(kI, {2, 0, 0, 0}); },
     {-1, 1.2246467991473532e-16, 0, 0}},
    {"2 to the half", [] { return Power({2, 0, 0, 0}, {0.5, 0, 0, 0}); }, {1.4142135623730951, 0, 0, 0}},
    {"0 squared", [] { return Power({0, 0, 0, 0}, {2, 0, 0, 0}); }, {0, 0, 0, 0}},
    {"0 to 5i counts only the real part 0", [] { return Power({0, 0, 0, 0}, {0, 5, 0, 0}); }, {1, 0, 0, 0}},
    {"power with exponent 1 of the second input", [] { return Power(kQ2, kQ1); }, kQ2},
    // Whole exponents go through exact binary powering.
    {"3 to the fifth", [] { return Power({3, 0, 0, 0}, {5, 0, 0, 0}); }, {243, 0, 0, 0}},
    {"2 to the minus third", [] { return Power({2, 0, 0, 0}, {-3, 0, 0, 0}); }, {0.125, 0, 0, 0}},
};

// Empty fixture; its cases come from kExactCases through the instantiation below.
class QuaternionFunctionsExact : public testing::TestWithParam<ExactCase> {};

TEST_P(QuaternionFunctionsExact, GivesTheDocumentedDouble)
{
    const Quaternion r = GetParam().compute();
    // Both quaternions are printed, so a miss in a single bit shows up in the message.
    EXPECT_TRUE(Equal(r, GetParam().expected)) << "actual " << r << ", expected " << GetParam().expected;
}

// The generator lambda names each instance after its table entry instead of a numeric index.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsExact, testing::ValuesIn(kExactCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// --- the calculator's default rows, to the four decimals it shows -----------------------------

struct ShownCase {
    const char* name;
    std::function<Quaternion()> compute;
    // The figures shown for the default inputs, rounded to four decimals with trailing zeros
    // dropped, so -1.118 stands for -1.1180.
    Quaternion shown;
};

// Worked first row: Q2's real part is 3, so Q1^Q2 cubes each half. z1 = −3 − 3i cubes to 54 − 54i,
// and z2 = 5 − i cubes to 110 − 74i. These recombine as a = (54 + 110)/2 = 82, b = (−54 − 74)/2 =
// −64, c = (−54 + 74)/2 = 10 and d = (110 − 54)/2 = 28.
const ShownCase kShownCases[] = {
    {"Q1 to the power Q2", [] { return Power(kQ1, kQ2); }, {82, -64, 10, 28}},
    {"Q1 sqrt", [] { return Apply(QuatSqrt, kQ1); }, {1.5177, -1.0627, -0.8402, 0.7294}},
    {"Q1 exp", [] { return Apply(QuatExp, kQ1); }, {40.0693, -62.4462, 62.4392, 40.1186}},
    {"Q1 ln", [] { return Apply(QuatLn, kQ1); }, {1.5371, -1.2768, -1.0794, 0.0919}},
    {"Q1 sin", [] { return Apply(QuatSin, kQ1); }, {-1.4502, 4.7921, 5.1255, -0.0295}},
    {"Q1 cos", [] { return Apply(QuatCos, kQ1); }, {-4.7646, -1.2703, -0.1434, 5.2023}},
    {"Q1 tan", [] { return Apply(QuatTan, kQ1); }, {-0.0924, -1.118, 0.1227, -0.0937}},
    {"Q1 sinh", [] { return Apply(QuatSinh, kQ1); }, {25.0049, -31.9331, 30.5124, 15.0873}},
    {"Q1 cosh", [] { return Apply(QuatCosh, kQ1); }, {15.0644, -30.5131, 31.9268, 25.0314}},
    {"Q1 tanh", [] { return Apply(QuatTanh, kQ1); }, {0.0024, 0.0006, 0.0007, 0.9976}},
    {"Q2 sqrt", [] { return Apply(QuatSqrt, kQ2); }, {1.7362, 0.2429, -0.2429, 0.322}},
    {"Q2 exp", [] { return Apply(QuatExp, kQ2); }, {-7.6659, 24.823, -24.823, -15.055}},
    {"Q2 ln", [] { return Apply(QuatLn, kQ2); }, {1.0955, 0.2318, -0.2318, 0.4024}},
    {"Q2 sin", [] { return Apply(QuatSin, kQ2); }, {-0.969, -1.1853, 1.1853, -1.8783}},
    {"Q2 cos", [] { return Apply(QuatCos, kQ2); }, {-1.4376, 1.3724, -1.3724, -1.0215}},
    {"Q2 tan", [] { return Apply(QuatTan, kQ2); }, {-1.0743, 0.5023, -0.5023, 1.1107}},
    {"Q2 sinh", [] { return Apply(QuatSinh, kQ2); }, {-3.8649, 12.4157, -12.4157, -7.4917}},
    {"Q2 cosh", [] { return Apply(QuatCosh, kQ2); }, {-3.801, 12.4073, -12.4073, -7.5632}},
    {"Q2 tanh", [] { return Apply(QuatTanh, kQ2); }, {0.9822, -0.0003, 0.0003, 0.0182}},
};

class QuaternionFunctionsDefaultRows : public testing::TestWithParam<ShownCase> {};

TEST_P(QuaternionFunctionsDefaultRows, RoundToTheShownDecimals)
{
    const Quaternion r = GetParam().compute();
    const Quaternion& shown = GetParam().shown;
    // Half a unit in the fourth decimal: a part passes only if it would round to the shown figure,
    // e.g. 82 ± 0.00005.
    constexpr double kHalfLastDigit = 0.00005;
    EXPECT_NEAR(r.a, shown.a, kHalfLastDigit) << r;
    EXPECT_NEAR(r.b, shown.b, kHalfLastDigit) << r;
    EXPECT_NEAR(r.c, shown.c, kHalfLastDigit) << r;
    EXPECT_NEAR(r.d, shown.d, kHalfLastDigit) << r;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsDefaultRows, testing::ValuesIn(kShownCases),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionFunctionsDefaultRows, LargeFirstInputToThePowerQ2)
{
    // (1e10 - 2i - j + 4k)³: 1e30 - 6e20·i - 3e20·j + 1.2e21·k to four significant digits.
    const Quaternion r = Power({1e10, -2, -1, 4}, kQ2);
    // Each tolerance is half a unit of the fourth significant digit of its expected value, e.g.
    // 0.0005e30 = 5e26 for the real part.
    EXPECT_NEAR(r.a, 1.000e30, 0.0005e30);
    EXPECT_NEAR(r.b, -6.000e20, 0.0005e20);
    EXPECT_NEAR(r.c, -3.000e20, 0.0005e20);
    EXPECT_NEAR(r.d, 1.200e21, 0.0005e21);
}

TEST(QuaternionFunctionsPower, ExponentWithImaginaryPartsActsAsItsRealPart)
{
    // Only the exponent's real part 1 counts, so the result must come back as Q1 itself.
    const Quaternion r = Power(kQ1, {1, 7, 7, 7});
    constexpr double kTolerance = 8 * 0x1p-52 * 5.1;  // a few ulps of the halves' moduli
    // 5.1 just exceeds |z2| = √26 ≈ 5.099, the larger of the two halves' moduli; |z1| = √18 ≈
    // 4.24.
    EXPECT_NEAR(r.a, kQ1.a, kTolerance) << r;
    EXPECT_NEAR(r.b, kQ1.b, kTolerance) << r;
    EXPECT_NEAR(r.c, kQ1.c, kTolerance) << r;
    EXPECT_NEAR(r.d, kQ1.d, kTolerance) << r;
}

// --- halves --------------------------------------------------------------------------------

TEST(QuaternionFunctionsHalves, SplitAndCombineAreInverse)
{
    Complex z1, z2;
    // QuatSplit takes a + b·i + c·j + d·k to z1 = (a − d) + (b + c)i and z2 = (a + d) + (b − c)i.
    // For Q1 = 1 − 2i − j + 4k that gives −3 − 3i and 5 − i.
    QuatSplit(kQ1, z1, z2);
    EXPECT_EQ(z1.Re, -3);
    EXPECT_EQ(z1.Im, -3);
    EXPECT_EQ(z2.Re, 5);
    EXPECT_EQ(z2.Im, -1);
    Quaternion back;
    // Undoing the split means a = (Re z1 + Re z2)/2, b = (Im z1 + Im z2)/2, c = (Im z1 − Im z2)/2
    // and d = (Re z2 − Re z1)/2. These halvings are exact here, so Equal can demand every bit.
    QuatCombine(z1, z2, back);
    EXPECT_TRUE(Equal(back, kQ1)) << back;
}

TEST(QuaternionFunctionsHalves, SplitOverflowsWhenAHalfLeavesTheDoubleRange)
{
    Complex z1, z2;
    // a − d = 2e308 is past the largest double (about 1.8e308), so z1's real part overflows;
    // FaultOf reports the fault its lambda raises.
    EXPECT_EQ(FaultOf([&] { QuatSplit({1e308, 0, 0, -1e308}, z1, z2); }), FaultKind::Overflow);
    // Here b − c = 2e308, which is the imaginary part of z2.
    EXPECT_EQ(FaultOf([&] { QuatSplit({0, 1e308, -1e308, 0}, z1, z2); }), FaultKind::Overflow);
}

// --- the argument ------------------------------------------------------------------------------

struct ArgCase {
    const char* name;
    Complex z;
    double expected;
};

// Compared exactly; the argument lies in (−π, π], so −2 − 0i gives +π rather than −π, and the zero
// argument gives 0 rather than a fault.
const ArgCase kArgCases[] = {
    {"positive real", {1, 0}, 0},
    {"negative real", {-1, 0}, 3.141592653589793},
    {"positive imaginary", {0, 1}, 1.5707963267948966},
    {"negative imaginary", {0, -1}, -1.5707963267948966},
    {"zero", {0, 0}, 0},
    {"first quadrant", {1, 1}, 0.7853981633974483},
    {"second quadrant", {-1, 1}, 2.356194490192345},
    {"third quadrant", {-1, -1}, -2.356194490192345},
    {"fourth quadrant", {1, -1}, -0.7853981633974483},
    {"negative zero imaginary part", {-2, -0.0}, 3.141592653589793},
    {"tiny over huge", {1e300, 1e-300}, 0},
};

class QuaternionFunctionsArg : public testing::TestWithParam<ArgCase> {};

TEST_P(QuaternionFunctionsArg, IsThePrincipalArgument)
{
    // Exact equality: the argument gets no tolerance.
    EXPECT_EQ(ComplexArg(GetParam().z), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsArg, testing::ValuesIn(kArgCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// --- real power and the hyperbolic pair -------------------------------------------------------

struct RealPowerCase {
    const char* name;
    // Base, exponent and expected result are all long double, so the powers are checked before any
    // rounding to double.
    long double m, w, expected;
};

// 0^0 is 1, and 0 to any positive power is 0. 2^31 − 1 is the largest int exponent, and 1 raised
// to it must still be exactly 1. 1e10 + 0.5 is not whole, yet 1 to that power must also give
// exactly 1.
const RealPowerCase kRealPowerCases[] = {
    {"anything to 0", 7, 0, 1},
    {"0 to 0", 0, 0, 1},
    {"0 to a positive whole power", 0, 3, 0},
    {"0 to a positive fraction", 0, 0.5, 0},
    {"whole power", 3, 5, 243},
    {"negative whole power", 2, -3, 0.125L},
    // Every square and product of powers of 10 up to 10^22 is exact in 80 bits.
    {"exact through binary powering", 10, 22, 1e22L},
    {"largest whole exponent", 1, 2147483647, 1},
    {"1 to a large fraction", 1, 1e10 + 0.5, 1},
};

class QuaternionFunctionsRealPower : public testing::TestWithParam<RealPowerCase> {};

TEST_P(QuaternionFunctionsRealPower, GivesTheExactPower)
{
    // Exact equality in long double.
    EXPECT_EQ(RealPower(GetParam().m, GetParam().w), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsRealPower, testing::ValuesIn(kRealPowerCases),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionFunctionsRealPower, FractionGoesThroughTheLogarithm)
{
    // Fractional exponents are not exact: 2^-51 is one ulp of 2.0, and 2^-52 is two ulps of 0.5.
    EXPECT_NEAR(static_cast<double>(RealPower(4, 0.5L)), 2, 0x1p-51);
    EXPECT_NEAR(static_cast<double>(RealPower(8, -1.0L / 3)), 0.5, 0x1p-52);
}

TEST(QuaternionFunctionsHyperbolicPair, ComesFromOneExponential)
{
    // Both outputs start at −1, so the checks below show that SinhCosh writes each of them.
    long double sh = -1, ch = -1;
    SinhCosh(0, sh, ch);
    EXPECT_EQ(sh, 0);
    EXPECT_EQ(ch, 1);
    SinhCosh(std::log(2.0L), sh, ch);  // (2 - 1/2)/2 and (2 + 1/2)/2
    // 2^-60 is below the double spacing near 0.75 and 1.25, so after the cast the values must be
    // exactly 0.75 and 1.25.
    EXPECT_NEAR(static_cast<double>(sh), 0.75, 0x1p-60);
    EXPECT_NEAR(static_cast<double>(ch), 1.25, 0x1p-60);
    // SignOf counts −0 as zero, and counts 1e-4000L, far below the double range, as positive.
    EXPECT_EQ(SignOf(-0.0L), 0);
    EXPECT_EQ(SignOf(-3), -1);
    EXPECT_EQ(SignOf(1e-4000L), 1);
}

// --- the flag of the undefined results -------------------------------------------------------

struct FlagCase {
    const char* name;
    // The function under test, called with q and an output prefilled with 9s.
    Unary function;
    Quaternion q;
    // Whether QuatError must be true after the call.
    bool undefined;
};

// Zero halves worked: {1, 0, 0, 1} has z1 = (1 − 1) + 0i = 0, {2, 3, −3, 2} has z1 = 0, and {2, 3,
// 3, −2} has z2 = 0. For tan, {π/4, 0, 0, −π/4} has z1 = π/2 (doubling that double is exact) and
// z2 = 0. For tanh, {0, π/2, 0, 0} has both halves equal to (π/2)i.
const FlagCase kFlagCases[] = {
    {"ln of 0", QuatLn, {0, 0, 0, 0}, true},
    {"ln with a zero half where a equals d", QuatLn, {1, 0, 0, 1}, true},
    {"ln with a zero half where b is minus c", QuatLn, {2, 3, -3, 2}, true},
    {"ln with a zero half where a is minus d", QuatLn, {2, 3, 3, -2}, true},
    {"ln of minus 1", QuatLn, {-1, 0, 0, 0}, false},
    {"ln of a tiny value", QuatLn, {0x1p-1074, 0, 0, 0}, false},
    {"tan at the double nearest pi/2", QuatTan, {kHalfPi, 0, 0, 0}, true},
    {"tan with one undefined and one zero half", QuatTan, {kQuarterPi, 0, 0, -kQuarterPi}, true},
    {"tan of 1", QuatTan, {1, 0, 0, 0}, false},
    {"tanh at i times the double nearest pi/2", QuatTanh, {0, kHalfPi, 0, 0}, true},
    {"tanh at j times the double nearest pi/2", QuatTanh, {0, 0, kHalfPi, 0}, true},
    {"tanh of k", QuatTanh, kK, false},
};

class QuaternionFunctionsFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(QuaternionFunctionsFlag, ReportsAnUndefinedHalf)
{
    // Both starting values are tried. ln, tan and tanh must set the flag to the case's value
    // either way, so a defined result also clears a flag left true.
    for (const bool before : {false, true}) {
        QuatError = before;
        // Prefilled so that the check below can see the output was written even when a half is
        // undefined.
        Quaternion r{9, 9, 9, 9};
        GetParam().function(GetParam().q, r);
        EXPECT_EQ(QuatError, GetParam().undefined) << "flag before: " << before;
        EXPECT_FALSE(Equal(r, Quaternion{9, 9, 9, 9})) << "the result is written all the same";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsFlag, testing::ValuesIn(kFlagCases),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionFunctionsFlag, UndefinedHalfContributesZero)
{
    // 1 + k has the halves 0 (undefined) and 2 (ln 2): the result is ln 2 / 2 · (1 + k).
    constexpr double kLn2 = 0.6931471805599453;
    Quaternion r;
    QuatLn({1, 0, 0, 1}, r);
    EXPECT_TRUE(QuatError);
    // The undefined half z1 counts as 0 and z2 = 2 gives ln 2, so a = (0 + ln 2)/2 and d = (ln 2 −
    // 0)/2.
    EXPECT_TRUE(Equal(r, Quaternion{kLn2 / 2, 0, 0, kLn2 / 2})) << r;
    // z1 = π/2 is undefined and contributes 0, and z2 = 0 gives tan 0 = 0, so all four parts are
    // 0. QuatError is not reset first, but the table test shows tan assigns it either way.
    QuatTan({kQuarterPi, 0, 0, -kQuarterPi}, r);
    EXPECT_TRUE(QuatError);
    EXPECT_TRUE(Equal(r, Quaternion{0, 0, 0, 0})) << r;
}

TEST(QuaternionFunctionsFlag, OtherFunctionsLeaveItAlone)
{
    // Unlike ln, tan and tanh, these functions must leave QuatError at whatever value it had. So
    // must QuatPower, including 0 to the power 1.
    const Unary untouched[] = {QuatSqrt, QuatExp, QuatSin, QuatCos, QuatSinh, QuatCosh};
    for (const bool before : {false, true}) {
        Quaternion r;
        QuatError = before;
        for (const Unary f : untouched) f(kQ1, r);
        QuatPower(kQ1, kQ2, r);
        QuatPower({0, 0, 0, 0}, {1, 0, 0, 0}, r);
        EXPECT_EQ(QuatError, before);
    }
}

// --- faults ----------------------------------------------------------------------------------

struct FaultCase {
    const char* name;
    // Run inside FaultOf, which reports the fault the operation raises.
    std::function<void()> operation;
    std::optional<FaultKind> expected;  // none: the operation passes
};

// Worked bounds: e^1000 passes the largest double (about e^709.8). At −1e10 the exponential is 0
// even in 80 bits, and the expected fault is a zero divide. At −11357.5 the exponential is still
// above zero, and the case expects an overflow instead. Since 2^63 ≈ 9.22e18, 1e19 is an invalid
// operation, as are −2^63 itself and 2^62 once tan doubles it. The largest double below 2^63
// passes.
const FaultCase kFaultCases[] = {
    {"exp of a half with real part 1000", [] { Apply(QuatExp, {1000, 0, 0, 0}); }, FaultKind::Overflow},
    {"exp beyond the 80-bit range", [] { Apply(QuatExp, {20000, 0, 0, 0}); }, FaultKind::Overflow},
    {"2 to the 1e10 goes through the logarithm", [] { Power({2, 0, 0, 0}, {1e10, 0, 0, 0}); },
     FaultKind::Overflow},
    {"second input to the power 1e10", [] { Power(kQ2, {1e10, -2, -1, 4}); }, FaultKind::Overflow},
    {"whole power beyond the 80-bit range", [] { Power({2, 0, 0, 0}, {20000, 0, 0, 0}); }, FaultKind::Overflow},
    {"sinh beyond the double range", [] { Apply(QuatSinh, {1000, 0, 0, 0}); }, FaultKind::Overflow},
    {"cosh with a reciprocal beyond the 80-bit range", [] { Apply(QuatCosh, {-11357.5, 0, 0, 0}); },
     FaultKind::Overflow},
    {"sin with a hyperbolic argument beyond the 80-bit range", [] { Apply(QuatSin, {0, 20000, 0, 0}); },
     FaultKind::Overflow},
    {"modulus beyond the double range", [] { Apply(QuatSqrt, {1.5e308, 1.5e308, 0, 0}); }, FaultKind::Overflow},
    {"half beyond the double range", [] { Apply(QuatLn, {1e308, 0, 0, -1e308}); }, FaultKind::Overflow},
    {"sinh of minus 1e10", [] { Apply(QuatSinh, {-1e10, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"tanh of minus 1e10", [] { Apply(QuatTanh, {-1e10, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"0 to the power minus 1", [] { Power({0, 0, 0, 0}, {-1, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"0 to the power minus a half", [] { Power({0, 0, 0, 0}, {-0.5, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"zero half to a negative power", [] { Power({1, 0, 0, 1}, {-2, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"sin of a half with real part 1e19", [] { Apply(QuatSin, {1e19, 0, 0, 0}); }, FaultKind::InvalidOperation},
    {"cos at exactly minus 2^63", [] { Apply(QuatCos, {-0x1p63, 0, 0, 0}); }, FaultKind::InvalidOperation},
    {"tan doubles 2^62 to 2^63", [] { Apply(QuatTan, {0x1p62, 0, 0, 0}); }, FaultKind::InvalidOperation},
    {"sin just below 2^63", [] { Apply(QuatSin, {0x1.fffffffffffffp62, 0, 0, 0}); }, std::nullopt},
    {"sinh of a half with imaginary part 1e19", [] { Apply(QuatSinh, {0, 1e19, 0, 0}); },
     FaultKind::InvalidOperation},
    // The sine and cosine come before the exponential that would overflow.
    {"exp computes its sine first", [] { Apply(QuatExp, {1e4, 1e19, 0, 0}); }, FaultKind::InvalidOperation},
    {"angle times exponent reaches 2^63", [] { Power({-1, 0, 0, 0}, {1e19, 0, 0, 0}); },
     FaultKind::InvalidOperation},
    // Halves z1 = 1e19 and z2 = 20000·i: the first half's fault comes first.
    {"first half faults first", [] { Apply(QuatSin, {5e18, 10000, -10000, -5e18}); },
     FaultKind::InvalidOperation},
    // Halves z1 = 20000·i and z2 = 1e19.
    {"second half is not reached", [] { Apply(QuatSin, {5e18, 10000, 10000, 5e18}); }, FaultKind::Overflow},
};

class QuaternionFunctionsFault : public testing::TestWithParam<FaultCase> {};

TEST_P(QuaternionFunctionsFault, RaisesTheFault)
{
    // An empty optional expects no fault, as for sin just below 2^63. In the last two rows the
    // halves swap places, so the kind that comes back shows that z1 is computed before z2.
    EXPECT_EQ(FaultOf(GetParam().operation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsFault, testing::ValuesIn(kFaultCases),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionFunctionsFault, FlagOfAnUndefinedFirstHalfIsSetBeforeTheSecondFaults)
{
    // Halves z1 = 0 (no logarithm) and z2 = 1.5e308 + 1.5e308·i, whose modulus leaves the double range.
    QuatError = false;
    Quaternion r;
    // The first half is 0, so QuatLn has set QuatError before z2's modulus, √2·1.5e308, overflows;
    // the flag survives the fault.
    EXPECT_EQ(FaultOf([&] { QuatLn({7.5e307, 7.5e307, -7.5e307, 7.5e307}, r); }), FaultKind::Overflow);
    EXPECT_TRUE(QuatError);
}

TEST(QuaternionFunctionsFault, HyperbolicPairFaults)
{
    long double sh, ch;
    // −1e10 gives a zero divide, while at −11357.5 and at 11357 the pair leaves the 80-bit range
    // instead.
    EXPECT_EQ(FaultOf([&] { SinhCosh(-1e10L, sh, ch); }), FaultKind::ZeroDivide);
    EXPECT_EQ(FaultOf([&] { SinhCosh(-11357.5L, sh, ch); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { SinhCosh(11357, sh, ch); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { RealPower(0.5L, -20000); }), FaultKind::ZeroDivide);  // 0.5^20000 underflows to 0
    // 0 to a negative whole power is a zero divide, matching QuatPower on a zero half.
    EXPECT_EQ(FaultOf([&] { RealPower(0, -3); }), FaultKind::ZeroDivide);
}

// --- agreement with std::complex on quaternions a + b·i ---------------------------------------

using Reference = std::complex<long double> (*)(const std::complex<long double>&);

struct ComplexCase {
    const char* name;
    Unary function;
    // The long double std::complex function that the quaternion function must match.
    Reference reference;
};

// Each standard function is wrapped in a captureless lambda, which converts to the Reference
// pointer; the standard complex functions are templates and cannot be named as one pointer
// directly.
const ComplexCase kComplexCases[] = {
    {"sqrt", QuatSqrt, [](const std::complex<long double>& z) { return std::sqrt(z); }},
    {"exp", QuatExp, [](const std::complex<long double>& z) { return std::exp(z); }},
    {"ln", QuatLn, [](const std::complex<long double>& z) { return std::log(z); }},
    {"sin", QuatSin, [](const std::complex<long double>& z) { return std::sin(z); }},
    {"cos", QuatCos, [](const std::complex<long double>& z) { return std::cos(z); }},
    {"tan", QuatTan, [](const std::complex<long double>& z) { return std::tan(z); }},
    {"sinh", QuatSinh, [](const std::complex<long double>& z) { return std::sinh(z); }},
    {"cosh", QuatCosh, [](const std::complex<long double>& z) { return std::cosh(z); }},
    {"tanh", QuatTanh, [](const std::complex<long double>& z) { return std::tanh(z); }},
};

// Parts 0 or at least 1/4 in magnitude: sinh near 0 comes from a difference of two halves and is
// accurate only relative to 1, not to itself.
const std::complex<double> kComplexArguments[] = {
    {0.5, 0.75}, {-1.25, 2}, {3, -0.5}, {-2.5, -1.5}, {1, 0}, {-1.75, 0}, {0, 1.5},
    {0, -0.25}, {4.5, 3.25}, {0.3, -4}, {-3, -3}, {5, -1}, {-0.5, 0}, {20, 0.5},
};

// Within ulps of the modulus of the reference value: each part carries the roundings of a
// stored argument or modulus and of its own product.
void ExpectCloseToReference(const Quaternion& r, std::complex<long double> expected, double ulps,
                            const std::string& what)
{
    // Example: exp at 20 + 0.5i has modulus e^20 ≈ 4.85e8, so one ulp gives a tolerance of about
    // 1.08e-7.
    const double tolerance = ulps * 0x1p-52 * static_cast<double>(std::abs(expected));
    EXPECT_NEAR(r.a, static_cast<double>(expected.real()), tolerance) << what;
    EXPECT_NEAR(r.b, static_cast<double>(expected.imag()), tolerance) << what;
    // With c = d = 0 both halves equal a + b·i, so recombining gives c = d = 0 exactly.
    EXPECT_EQ(r.c, 0) << what;
    EXPECT_EQ(r.d, 0) << what;
}

class QuaternionFunctionsComplex : public testing::TestWithParam<ComplexCase> {};

TEST_P(QuaternionFunctionsComplex, AgreesWithStdComplexWithoutJAndK)
{
    for (const std::complex<double> z : kComplexArguments) {
        Quaternion r;
        // The argument becomes a + b·i with c = d = 0, and the reference runs on the same value
        // widened to long double.
        GetParam().function({z.real(), z.imag(), 0, 0}, r);
        ExpectCloseToReference(r, GetParam().reference(std::complex<long double>(z)), 1,
                               "z = " + std::to_string(z.real()) + " + " + std::to_string(z.imag()) + "i");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsComplex, testing::ValuesIn(kComplexCases),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionFunctionsComplex, PowerAgreesWithStdComplexWithoutJAndK)
{
    // Whole, negative and fractional exponents: the tolerance 1 + 2|w| grows to 15 ulps for w = 7
    // and is 3.5 for w = −1.25.
    for (const double w : {3.0, -2.0, 0.5, 2.5, -1.25, 7.0}) {
        for (const std::complex<double> z : kComplexArguments) {
            const Quaternion r = Power({z.real(), z.imag(), 0, 0}, {w, 0, 0, 0});
            // The stored argument and modulus carry half an ulp each, which the exponent multiplies.
            ExpectCloseToReference(r, std::pow(std::complex<long double>(z), static_cast<long double>(w)),
                                   1 + 2 * std::fabs(w),
                                   "z = " + std::to_string(z.real()) + " + " + std::to_string(z.imag())
                                       + "i, w = " + std::to_string(w));
        }
    }
}

}  // namespace
