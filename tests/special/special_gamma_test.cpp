// The gamma function, the sine, cosine and exponential integrals and Euler's totient: worked
// examples, the statuses outside their domains, the faults, and comparisons with independent
// values, series and identities.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "special/gamma.h"
#include "special/integrals.h"
#include "special/status.h"
#include "status_printing.h"
#include "special/totient.h"

using namespace quaternionen;


namespace {

using Routine = SpecialValue (*)(double);

// One call with its expected value; tolerance 0 means bit for bit.
struct ValueCase {
    const char* name;
    Routine routine;
    double x;
    double expected;
    double tolerance;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

void ExpectValue(const ValueCase& c)
{
    const SpecialValue result = c.routine(c.x);
    if (c.tolerance == 0) {
        EXPECT_EQ(result.value, c.expected);
    } else {
        EXPECT_NEAR(result.value, c.expected, c.tolerance);
    }
    EXPECT_EQ(result.status, SpecialStatus::Ok);
}

// Worked examples, to half a unit of their last shown digit: each routine's formula (the
// polynomial of Γ, the short sums of Si, Ci and Ei) worked out in mpmath with its coefficients
// and stored roundings, φ by counting (reference/make_gamma_values.py prints every value).
constexpr ValueCase kWorkedExamples[] = {
    {"Gamma of 1 is exactly 1", Gamma, 1, 1, 0},
    {"Gamma of 5 is exactly 24", Gamma, 5, 24, 0},
    {"Gamma of 10 is exactly 362880", Gamma, 10, 362880, 0},
    {"Gamma of one half shows the approximation error", Gamma, 0.5, 1.7724540, 0.5e-7},
    {"Gamma of 43 is the upper limit", Gamma, 43, 1.4050061e51, 0.5e-7 * 1e51},
    {"Gamma of minus one half", Gamma, -0.5, -3.5449080, 0.5e-7},
    {"Gamma of minus three halves", Gamma, -1.5, 2.3632720, 0.5e-7},
    {"Si of 1", SineIntegral, 1, 0.9460828, 0.5e-7},
    {"Si of 10", SineIntegral, 10, 1.6583444, 0.5e-7},
    {"Si of 0.001 adds one term", SineIntegral, 0.001, 0.0009999999444, 0.5e-13},
    {"Ci of 1 with the five decimal Euler constant", CosineIntegral, 1, 0.3374083, 0.5e-7},
    {"Ei of 1", ExponentialIntegral, 1, 1.8951203, 0.5e-7},
    {"Ei of 10", ExponentialIntegral, 10, 2492.2290, 0.5e-4},
    {"Ei of 0.1", ExponentialIntegral, 0.1, -1.6228080, 0.5e-7},
    {"EulerPhi of 1", EulerPhi, 1, 1, 0},
    {"EulerPhi of 12", EulerPhi, 12, 4, 0},
    {"EulerPhi of the prime 9973", EulerPhi, 9973, 9972, 0},
    {"EulerPhi of 10000", EulerPhi, 10000, 4000, 0},
    {"EulerPhi of 2.5 rounds to even 2", EulerPhi, 2.5, 1, 0},
    {"EulerPhi of 10000.5 rounds to even 10000", EulerPhi, 10000.5, 4000, 0},
};

class SpecialGammaIntegralsExample : public testing::TestWithParam<ValueCase> {};

TEST_P(SpecialGammaIntegralsExample, MatchesTheValueWorkedOutWithMpmath)
{
    ExpectValue(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Examples, SpecialGammaIntegralsExample, testing::ValuesIn(kWorkedExamples),
                         NameField());

// One call that fails: value 0 and the routine's status.
struct FailureCase {
    const char* name;
    Routine routine;
    double x;
    SpecialStatus status;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

constexpr FailureCase kFailures[] = {
    {"Gamma at the pole 0", Gamma, 0, SpecialStatus::Pole},
    {"Gamma at the pole minus 2", Gamma, -2, SpecialStatus::Pole},
    {"Gamma just above 43", Gamma, 43.0001, SpecialStatus::OutOfRange},
    {"Gamma of a huge argument", Gamma, 1e300, SpecialStatus::OutOfRange},
    {"Gamma of a huge negative argument is whole", Gamma, -1e300, SpecialStatus::Pole},
    {"Gamma of minus 2 to the 52 is whole", Gamma, -0x1p52, SpecialStatus::Pole},
    {"Si at 0", SineIntegral, 0, SpecialStatus::OutOfRange},
    {"Si just above 30", SineIntegral, 0x1.e000000000001p4, SpecialStatus::OutOfRange},
    {"Si at 45", SineIntegral, 45, SpecialStatus::OutOfRange},
    {"Si at 50", SineIntegral, 50, SpecialStatus::OutOfRange},
    {"Si of a negative argument", SineIntegral, -1, SpecialStatus::OutOfRange},
    {"Ci of minus 1", CosineIntegral, -1, SpecialStatus::OutOfRange},
    {"Ci just above 30", CosineIntegral, 0x1.e000000000001p4, SpecialStatus::OutOfRange},
    {"Ci at 45", CosineIntegral, 45, SpecialStatus::OutOfRange},
    {"Ci at 50", CosineIntegral, 50, SpecialStatus::OutOfRange},
    {"Ei at 40", ExponentialIntegral, 40, SpecialStatus::OutOfRange},
    {"Ei at 0", ExponentialIntegral, 0, SpecialStatus::OutOfRange},
    {"Ei of a huge argument", ExponentialIntegral, 1e300, SpecialStatus::OutOfRange},
    {"EulerPhi of one half rounds to 0", EulerPhi, 0.5, SpecialStatus::OutOfRange},
    {"EulerPhi of 10000.6 rounds above the limit", EulerPhi, 10000.6, SpecialStatus::OutOfRange},
    {"EulerPhi of 2 to the 32 plus 1", EulerPhi, 4294967297.0, SpecialStatus::OutOfRange},
    {"EulerPhi of a negative argument", EulerPhi, -3, SpecialStatus::OutOfRange},
    {"EulerPhi just below 2 to the 63", EulerPhi, 0x1.fffffffffffffp62, SpecialStatus::OutOfRange},
};

class SpecialGammaIntegralsFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SpecialGammaIntegralsFailure, ReturnsZeroWithItsStatus)
{
    const FailureCase& c = GetParam();
    const SpecialValue result = c.routine(c.x);
    EXPECT_EQ(result.value, 0.0);
    EXPECT_EQ(result.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheDomain, SpecialGammaIntegralsFailure, testing::ValuesIn(kFailures),
                         NameField());

TEST(SpecialGammaIntegralsFaults, SubnormalGammaAndHugeTotientArgumentsFault)
{
    EXPECT_EQ(FaultOf([] { Gamma(0x1p-1074); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { Gamma(-0x1p-1074); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { Gamma(5e-309); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { EulerPhi(0x1p63); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { EulerPhi(-0x1p64); }), FaultKind::InvalidOperation);
    EXPECT_EQ(FaultOf([] { EulerPhi(1e300); }), FaultKind::InvalidOperation);
}

TEST(SpecialGammaRoutine, SmallestNormalArgumentStaysInRange)
{
    // 1/x for the smallest normal double is 2^1022, well inside the double range.
    EXPECT_EQ(OkValue(Gamma(0x1p-1022)), 0x1p1022);
}

TEST(SpecialGammaRoutine, WholeArgumentsGiveExactFactorials)
{
    // Up to 18! every partial product is exact in a double.
    double factorial = 1;
    for (int n = 1; n <= 19; ++n) {
        EXPECT_EQ(OkValue(Gamma(n)), factorial) << "Gamma(" << n << ")";
        factorial *= n;
    }
    // Beyond, only the rounding of the running product separates Gamma(43) from 42!.
    EXPECT_NEAR(OkValue(Gamma(43)) / 1.405006117752879898543142606244511569936384e51, 1, 42 * 0x1p-53);
}

// Γ at exact binary arguments, from mpmath's gamma to 25 digits (reference/make_gamma_values.py).
struct TrueGamma {
    double x;
    double gamma;
};

constexpr TrueGamma kTrueGamma[] = {
    {1.125, 0.9417426998497014880874037}, {1.25, 0.9064024770554770779826713},
    {1.5, 0.8862269254527580136490837},   {1.75, 0.9190625268488832338468237},
    {1.875, 0.9534458127450348323458297}, {0.25, 3.625609908221908311930685},
    {2.5, 1.329340388179137020473626},    {3.25, 2.549256966718529281826263},
    {7.5, 1871.254305797788346476077},    {-0.25, -4.901666809860710580516393},
    {-2.75, -1.004497983230312259582527},
};

TEST(SpecialGammaRoutine, StaysWithinTheApproximationErrorOfTheTrueFunction)
{
    // |error| <= 3e-7 on Γ(1 + u) >= 0.8856, carried over relatively by the recurrence.
    constexpr double kRelativeError = 3e-7 / 0.8856;
    for (const TrueGamma& c : kTrueGamma) {
        EXPECT_NEAR(OkValue(Gamma(c.x)) / c.gamma, 1, kRelativeError) << "Gamma(" << c.x << ")";
    }
}

TEST(SpecialGammaRoutine, RecurrenceHoldsAcrossTheReductionLoops)
{
    // Exact binary arguments from -7.75 to 12, both loops and both signs; the two sides differ
    // only by a few roundings.
    for (double x = -7.75; x <= 12; x += 0.25) {
        if (x == std::trunc(x) && x <= 0) continue;
        const double lhs = OkValue(Gamma(x + 1));
        const double rhs = x * OkValue(Gamma(x));
        EXPECT_NEAR(lhs, rhs, 64 * 0x1p-53 * std::fabs(rhs)) << "x = " << x;
    }
}

struct FarNegativeCase {
    double x;
    bool negative;  // sign of the zero: the loop divides by floor(-x) + 1 negative numbers
};

constexpr FarNegativeCase kFarNegative[] = {
    {-200.5, true},
    {-201.5, false},
    {-1000.25, true},
    {-1e15 - 0.5, true},
    {-0x1p51 - 0.5, true},
    {-0x1p52 + 0.5, false},
};

TEST(SpecialGammaRoutine, FarBelowZeroTheProductUnderflowsToASignedZero)
{
    for (const FarNegativeCase& c : kFarNegative) {
        const SpecialValue result = Gamma(c.x);
        EXPECT_EQ(result.value, 0.0) << "x = " << c.x;
        EXPECT_EQ(std::signbit(result.value), c.negative) << "x = " << c.x;
        EXPECT_EQ(result.status, SpecialStatus::Ok) << "x = " << c.x;
    }
}

// The series in long double, summed until the terms no longer matter.
long double SineIntegralSeries(long double x)
{
    long double sum = 0;
    long double power = x;  // x^(2n+1) / (2n+1)!
    for (int n = 0; n < 40; ++n) {
        sum += (n % 2 == 0 ? 1 : -1) * power / (2 * n + 1);
        power *= x * x / ((2 * n + 2) * (2 * n + 3));
    }
    return sum;
}

long double CosineIntegralSeries(long double x, long double euler)
{
    long double sum = euler + std::log(x);
    long double power = 1;  // x^(2n) / (2n)!
    for (int n = 1; n < 40; ++n) {
        power *= x * x / ((2 * n - 1) * (2 * n));
        sum += (n % 2 == 0 ? 1 : -1) * power / (2 * n);
    }
    return sum;
}

long double ExponentialIntegralSeries(long double x, long double euler)
{
    long double sum = euler + std::log(x);
    long double power = 1;  // x^n / n!
    for (int n = 1; n < 60; ++n) {
        power *= x / n;
        sum += power / n;
    }
    return sum;
}

// Exact binary arguments up to 2, where the sums stop with a term below 1e-4.
constexpr double kSmallArguments[] = {0.0078125, 0.125, 0.25, 0.5, 0.75, 1, 1.5, 2};

TEST(SpecialIntegralRoutines, MatchTheirSeriesAtSmallArguments)
{
    // For x <= 2 the alternating sums of Si and Ci end with a term below 1e-4 and the next one
    // is at most 2/9 of it; the positive tail of Ei after a term below 1e-4 is below 0.8e-4
    // (ratio of successive terms at most 4/9).
    constexpr double kAlternatingTail = 1e-4 * 2 / 9;
    constexpr double kPositiveTail = 0.8e-4;
    for (const double x : kSmallArguments) {
        EXPECT_NEAR(OkValue(SineIntegral(x)), static_cast<double>(SineIntegralSeries(x)), kAlternatingTail)
            << "Si(" << x << ")";
        EXPECT_NEAR(OkValue(CosineIntegral(x)), static_cast<double>(CosineIntegralSeries(x, 0.57722L)),
                    kAlternatingTail) << "Ci(" << x << ")";
        EXPECT_NEAR(OkValue(ExponentialIntegral(x)),
                    static_cast<double>(ExponentialIntegralSeries(x, 0.57722156649L)), kPositiveTail)
            << "Ei(" << x << ")";
    }
}

TEST(SpecialIntegralRoutines, TinyArgumentsKeepTheirLeadingTerms)
{
    EXPECT_EQ(OkValue(SineIntegral(0x1p-1074)), 0x1p-1074);
    // ln(1e-300) = -300 ln 10 = -690.77552789821370...
    EXPECT_NEAR(OkValue(CosineIntegral(1e-300)), -690.7755278982137 + 0.57722, 1e-12);
    EXPECT_NEAR(OkValue(ExponentialIntegral(1e-300)), -690.7755278982137 + 0.57722156649, 1e-12);
    // ln(2^-1074) = -1074 ln 2 = -744.44007192138126...
    EXPECT_NEAR(OkValue(CosineIntegral(0x1p-1074)), -744.4400719213813 + 0.57722, 1e-12);
    EXPECT_NEAR(OkValue(ExponentialIntegral(0x1p-1074)), -744.4400719213813 + 0.57722156649, 1e-12);
}

// Up to their limit of 30 the cancelling sums of Si and Ci stay within the stop's 1e-4 of the
// true values (Si and Ci to 20 digits from mpmath's si and ci, reference/make_gamma_values.py);
// Ci's short Euler constant adds 4.4e-6.
constexpr ValueCase kIntegralsUpToTheirLimit[] = {
    {"Si of 20", SineIntegral, 20, 1.5482417010434398402, 1e-4},
    {"Si of 25", SineIntegral, 25, 1.5314825509999613226, 1e-4},
    {"Si of 29.5", SineIntegral, 29.5, 1.5833128125010906252, 1e-4},
    {"Si at the limit 30", SineIntegral, 30, 1.566756540030351111, 1e-4},
    {"Ci of 20", CosineIntegral, 20, 0.04441982084535331654, 1e-4},
    {"Ci of 25", CosineIntegral, 25, -0.0068485971797025909189, 1e-4},
    {"Ci of 29.5", CosineIntegral, 29.5, -0.031440897591426082234, 1e-4},
    {"Ci at the limit 30", CosineIntegral, 30, -0.033032417282071143779, 1e-4},
};

class SpecialIntegralsUpToTheirLimit : public testing::TestWithParam<ValueCase> {};

TEST_P(SpecialIntegralsUpToTheirLimit, StayWithinTheStopTolerance)
{
    ExpectValue(GetParam());
}

INSTANTIATE_TEST_SUITE_P(UpToThirty, SpecialIntegralsUpToTheirLimit,
                         testing::ValuesIn(kIntegralsUpToTheirLimit),
                         NameField());

TEST(SpecialIntegralRoutines, EiNearItsUpperLimitStaysAccurate)
{
    EXPECT_TRUE(std::isfinite(OkValue(ExponentialIntegral(39.9))));
    // Ei has only positive terms and stays accurate: its asymptotic expansion
    // e^x/x·Σ k!/x^k, k = 0 to 12, is off by about 13!/x^13 = 1.5e-11 at x = 39.9.
    constexpr long double x = 39.9;
    long double series = 0;
    long double term = 1;
    for (int k = 0; k <= 12; ++k) {
        series += term;
        term *= (k + 1) / x;
    }
    const long double asymptotic = std::exp(x) / x * series;
    EXPECT_NEAR(static_cast<double>(OkValue(ExponentialIntegral(39.9)) / asymptotic), 1, 1e-10);
}

// φ(n) worked out from the factorisation n = Π p^k: φ(n) = n·Π (1 − 1/p).
struct TotientCase {
    double x;
    double phi;
};

constexpr TotientCase kTotients[] = {
    {1, 1},       {2, 1},       {3, 2},        {4, 2},        {12, 4},        {36, 12},
    {97, 96},     {100, 40},    {210, 48},     {1024, 512},   {5040, 1152},   {9973, 9972},
    {9999, 6000}, {10000, 4000}, {12.4, 4},     {3.5, 2},      {11.5, 4},      {0.5000001, 1},
};

TEST(SpecialEulerPhiRoutine, MatchesTheFactorisation)
{
    for (const TotientCase& c : kTotients) {
        const SpecialValue result = EulerPhi(c.x);
        EXPECT_EQ(result.value, c.phi) << "EulerPhi(" << c.x << ")";
        EXPECT_EQ(result.status, SpecialStatus::Ok) << "EulerPhi(" << c.x << ")";
    }
}

TEST(SpecialEulerPhiRoutine, GcdByRemainders)
{
    EXPECT_EQ(Gcd(12, 18), 6);
    EXPECT_EQ(Gcd(18, 12), 6);
    EXPECT_EQ(Gcd(1, 9973), 1);
    EXPECT_EQ(Gcd(9973, 9973), 9973);
    EXPECT_EQ(Gcd(2500, 10000), 2500);
    EXPECT_EQ(Gcd(17, 5), 1);
}

TEST(SpecialEulerPhiRoutine, GcdWithZeroIsTheOtherNumber)
{
    // gcd(a, 0) = a: a zero divisor ends the remainders instead of being divided by.
    EXPECT_EQ(Gcd(7, 0), 7);
    EXPECT_EQ(Gcd(0, 7), 7);
    EXPECT_EQ(Gcd(10000, 0), 10000);
    EXPECT_EQ(Gcd(0, 0), 0);
}

}  // namespace
