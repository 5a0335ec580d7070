// The special-function dispatcher with ln Γ, J0, J1 and ψ: worked examples, failures, faults, and
// comparisons with log factorials, power series and closed forms.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "special/bessel.h"
#include "special/dispatcher.h"
#include "special/status.h"
#include "status_printing.h"

using namespace quaternionen;


namespace {

// A number the dispatcher knows nothing of.
constexpr SpecialFunctionNumber Unknown(int number)
{
    return static_cast<SpecialFunctionNumber>(number);
}

// One call of the dispatcher; tolerance 0 means bit for bit.
struct DispatchCase {
    const char* name;
    SpecialFunctionNumber number;
    double x;
    double expected;
    double tolerance;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

// Worked examples, to half a unit of their last shown digit: ln Γ and J0 as their formulas give
// them, worked out in mpmath with the routines' coefficients and stored roundings, so that the
// approximation errors show; ψ from mpmath's digamma (reference/make_dispatcher_values.py prints
// every value).
const DispatchCase kWorkedExamples[] = {
    {"GammaLn of 1 is not exactly 0", kSpecialLogGamma, 1, -3.41e-11, 0.005e-11},
    {"GammaLn of 2 is not exactly 0", kSpecialLogGamma, 2, -7.82e-11, 0.005e-11},
    {"GammaLn of one half", kSpecialLogGamma, 0.5, 0.5723649429, 0.5e-10},
    {"GammaLn of 10", kSpecialLogGamma, 10, 12.80182748, 0.5e-8},
    {"GammaLn at its upper limit 20.5", kSpecialLogGamma, 20.5, 40.8315010, 0.5e-7},
    {"GammaLn of minus three halves", kSpecialLogGamma, -1.5, 0.8600470, 0.5e-7},
    {"GammaLn of minus seven halves", kSpecialLogGamma, -3.5, -1.3090489, 0.5e-7},
    {"GammaLn of 1e-10", kSpecialLogGamma, 0.0000000001, 23.0258508, 0.5e-7},
    {"BesselJ0 of 0 is the ratio of the constant terms", kSpecialBesselJ0, 0,
     static_cast<double>(57568490574.0L / 57568490411.0L), 0},
    {"BesselJ0 of 0 is about 1.0000000028314", kSpecialBesselJ0, 0, 1.0000000028314, 0.5e-13},
    {"BesselJ1 of 0 is 0", kSpecialBesselJ1, 0, 0, 0},
    {"BesselJ0 of 8 takes the asymptotic form", kSpecialBesselJ0, 8, 0.1716508, 0.5e-7},
    {"BesselJ0 of 7.99 takes the rational form", kSpecialBesselJ0, 7.99, 0.1739900, 0.5e-7},
    {"BesselJ0 of 1", kSpecialBesselJ0, 1, 0.7651977, 0.5e-7},
    {"BesselJ0 from 2 to the 63 is 0", kSpecialBesselJ0, 0x1p63, 0, 0},
    {"BesselJ1 of a huge negative argument is 0", kSpecialBesselJ1, -1e300, 0, 0},
    {"Digamma of 1 is the double nearest minus gamma", kSpecialDigamma, 1, -0.5772156649015329, 0},
    // The double nearest 1e-5 lies above the 80-bit threshold, so the recurrence applies.
    {"Digamma of 0.00001 by the recurrence", kSpecialDigamma, 0.00001, -100000.5771992, 0.5e-7},
    {"Digamma of one half", kSpecialDigamma, 0.5, -1.9635100, 0.5e-7},
    {"Digamma of 2", kSpecialDigamma, 2, 0.4227843, 0.5e-7},
    {"Digamma of 30", kSpecialDigamma, 30, 3.3844381, 0.5e-7},
    {"Digamma of minus one half", kSpecialDigamma, -0.5, 0.0364900, 0.5e-7},
    {"Digamma of minus three halves", kSpecialDigamma, -1.5, 0.7031566, 0.5e-7},
    // Near the pole at -2: ψ(-2 + ε) = -1/ε + 3/2 - γ + O(ε).
    {"Digamma of -1.999999 is large but computed", kSpecialDigamma, -1.999999, -999999.077216, 1e-3},
    // 1/x = 2^20 exactly; below 1e-5 the value is -γ - 1/x with γ in 80 bits.
    {"Digamma of 2 to the -20 near zero", kSpecialDigamma, 0x1p-20, -1048576.5772156649015328606, 0},
    {"Unknown number 0 selects nothing", Unknown(0), 1, 0, 0},
    {"Unknown number 3 selects nothing", Unknown(3), 1, 0, 0},
    {"Unknown number 255 selects nothing", Unknown(255), 1, 0, 0},
};

class SpecialDispatcherExample : public testing::TestWithParam<DispatchCase> {};

TEST_P(SpecialDispatcherExample, MatchesTheValueWorkedOutWithMpmath)
{
    const DispatchCase& c = GetParam();
    const SpecialValue result = EvalSpecialFunction(c.number, c.x);
    if (c.tolerance == 0) {
        EXPECT_EQ(result.value, c.expected);
    } else {
        EXPECT_NEAR(result.value, c.expected, c.tolerance);
    }
    EXPECT_EQ(result.status, SpecialStatus::Ok);
}

INSTANTIATE_TEST_SUITE_P(Examples, SpecialDispatcherExample, testing::ValuesIn(kWorkedExamples),
                         NameField());

struct FailureCase {
    const char* name;
    SpecialFunctionNumber number;
    double x;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"GammaLn just above 20.5", kSpecialLogGamma, 20.50000001},
    {"GammaLn at minus 4.5 fails the range test", kSpecialLogGamma, -4.5},
    {"GammaLn of a huge argument", kSpecialLogGamma, 1e300},
    {"GammaLn of a huge negative argument", kSpecialLogGamma, -1e300},
    {"GammaLn at 0", kSpecialLogGamma, 0},
    {"GammaLn at minus 1", kSpecialLogGamma, -1},
    {"GammaLn at minus 2", kSpecialLogGamma, -2},
    {"GammaLn at minus 3", kSpecialLogGamma, -3},
    {"GammaLn at minus 4", kSpecialLogGamma, -4},
    {"GammaLn where Gamma is negative in (-1, 0)", kSpecialLogGamma, -0.5},
    {"GammaLn where Gamma is negative in (-3, -2)", kSpecialLogGamma, -2.5},
    {"GammaLn where Gamma is negative in (-4.5, -4)", kSpecialLogGamma, -4.25},
    {"GammaLn of 2 to the -54 shifts to 0", kSpecialLogGamma, 0x1p-54},
    {"GammaLn of the smallest subnormal shifts to 0", kSpecialLogGamma, 0x1p-1074},
    {"Digamma at 0", kSpecialDigamma, 0},
    {"Digamma at minus 3", kSpecialDigamma, -3},
    {"Digamma just below minus 2", kSpecialDigamma, -2.000001},
    {"Digamma of a huge negative argument is whole", kSpecialDigamma, -1e300},
    {"Digamma within 1e-5 beyond minus 2 to the 30", kSpecialDigamma, -0x1p30 - 0x1p-20},
};

class SpecialDispatcherFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(SpecialDispatcherFailure, FailsWithValueZero)
{
    const FailureCase& c = GetParam();
    const SpecialValue result = EvalSpecialFunction(c.number, c.x);
    EXPECT_EQ(result.value, 0.0);
    EXPECT_EQ(result.status, SpecialStatus::Failed);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheDomain, SpecialDispatcherFailure, testing::ValuesIn(kFailures),
                         NameField());

TEST(SpecialDispatcher, PositiveSubnormalDigammaOverflows)
{
    EXPECT_EQ(FaultOf([] { EvalSpecialFunction(kSpecialDigamma, 0x1p-1074); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([] { Digamma(5e-309); }), FaultKind::Overflow);
    // 1/x of the smallest normal double still fits.
    EXPECT_EQ(OkValue(Digamma(0x1p-1022)), -0x1p1022);
}

// ln((n - 1)!) and ln Γ(n + 1/2) = ln(√π·(2n)!/(4^n·n!)), summed in long double.
long double LnFactorial(int n)
{
    long double sum = 0;
    for (int k = 2; k <= n; ++k) sum += std::log(static_cast<long double>(k));
    return sum;
}

TEST(SpecialLogGammaRoutine, MatchesLogFactorialsAndHalfIntegers)
{
    // The six-term Lanczos sum with its ten-digit coefficients and eleven-digit √(2π) stays
    // within about 2.1e-10 of ln Γ for 0 < x <= 20.5; a little more for the roundings.
    constexpr double kLanczosError = 2.2e-10;
    const long double lnSqrtPi = 0.5L * std::log(3.1415926535897932385L);
    for (int n = 1; n <= 20; ++n) {
        EXPECT_NEAR(OkValue(LogGamma(n)), static_cast<double>(LnFactorial(n - 1)), kLanczosError)
            << "LogGamma(" << n << ")";
        const long double lnHalf = lnSqrtPi + LnFactorial(2 * n) - n * std::log(4.0L) - LnFactorial(n);
        EXPECT_NEAR(OkValue(LogGamma(n + 0.5)), static_cast<double>(lnHalf), kLanczosError)
            << "LogGamma(" << n + 0.5 << ")";
    }
}

// J0 and J1 from their power series in long double; enough terms for |x| <= 12.
long double BesselSeries(int order, long double x)
{
    const long double half = x / 2;
    long double term = order == 0 ? 1 : half;  // (x/2)^(2k+order) / (k!(k+order)!)
    long double sum = 0;
    for (int k = 0; k < 80; ++k) {
        sum += term;
        term *= -half * half / ((k + 1) * (k + 1 + order));
    }
    return sum;
}

// Exact binary arguments in both branches, around the switch at 8 and beyond.
constexpr double kBesselArguments[] = {
    0.0625, 0.5, 1, 1.5, 2.40625, 3, 3.8125, 5, 6.5, 7.5, 7.9921875, 8, 8.0078125, 9, 10.25, 12,
};

TEST(SpecialBesselRoutines, MatchTheirPowerSeries)
{
    // The fitted approximations are good to about 1e-8 absolute in both branches.
    constexpr double kFitError = 1e-8;
    for (const double x : kBesselArguments) {
        EXPECT_NEAR(BesselJ0(x), static_cast<double>(BesselSeries(0, x)), kFitError) << "J0(" << x << ")";
        EXPECT_NEAR(BesselJ1(x), static_cast<double>(BesselSeries(1, x)), kFitError) << "J1(" << x << ")";
    }
}

TEST(SpecialBesselRoutines, J0IsEvenAndJ1IsOdd)
{
    for (const double x : kBesselArguments) {
        EXPECT_EQ(BesselJ0(-x), BesselJ0(x)) << "x = " << x;
        EXPECT_EQ(BesselJ1(-x), -BesselJ1(x)) << "x = " << x;
    }
    EXPECT_EQ(BesselJ0(-1e20), BesselJ0(1e20));
}

// ψ at arguments where it has a closed form: ψ(n) = -γ + H(n-1), ψ(n + 1/2) = -γ - 2 ln 2 +
// Σ 2/(2k - 1), ψ(1/4) and ψ(3/4) = -γ ∓ π/2 - 3 ln 2, and ψ(x) = ψ(x + 1) - 1/x below.
struct ClosedForm {
    double x;
    long double psi;
};

constexpr long double kEuler = 0.57721566490153286061L;
constexpr long double kLn2 = 0.69314718055994530942L;
constexpr long double kHalfPi = 1.5707963267948966192L;

std::vector<ClosedForm> DigammaClosedForms()
{
    std::vector<ClosedForm> cases;
    long double harmonic = 0;
    long double oddSum = 0;
    for (int n = 1; n <= 40; ++n) {
        cases.push_back({static_cast<double>(n), -kEuler + harmonic});
        oddSum += 2.0L / (2 * n - 1);
        cases.push_back({n + 0.5, -kEuler - 2 * kLn2 + oddSum});
        harmonic += 1.0L / n;
    }
    const long double psiHalf = -kEuler - 2 * kLn2;
    const long double psiQuarter = -kEuler - kHalfPi - 3 * kLn2;
    const long double psiThreeQuarters = -kEuler + kHalfPi - 3 * kLn2;
    cases.push_back({0.5, psiHalf});
    cases.push_back({0.25, psiQuarter});
    cases.push_back({0.75, psiThreeQuarters});
    cases.push_back({-0.5, psiHalf + 2});
    cases.push_back({-1.5, psiHalf + 2 + 2.0L / 3});
    cases.push_back({-0.25, psiThreeQuarters + 4});
    cases.push_back({-1.25, psiThreeQuarters + 4 + 0.8L});
    cases.push_back({-0.75, psiQuarter + 4.0L / 3});
    cases.push_back({-5.5, psiHalf + 2 + 2.0L / 3 + 2.0L / 5 + 2.0L / 7 + 2.0L / 9 + 2.0L / 11});
    return cases;
}

TEST(SpecialDigammaRoutine, MatchesClosedForms)
{
    // The series to B16 at y >= 20 is exact far below a double's precision; what remains are
    // the roundings of up to twenty recurrence steps.
    for (const ClosedForm& c : DigammaClosedForms()) {
        const double expected = static_cast<double>(c.psi);
        EXPECT_NEAR(OkValue(Digamma(c.x)), expected, 3e-14 * std::max(1.0, std::fabs(expected)))
            << "Digamma(" << c.x << ")";
    }
}

TEST(SpecialDigammaRoutine, LargeArgumentsTakeTheSeriesDirectly)
{
    // ψ(1e300) = ln(1e300) - 1/(2e300) - ..., ln(1e300) = 690.77552789821370...
    EXPECT_NEAR(OkValue(Digamma(1e300)), 690.7755278982137, 2e-13);
    EXPECT_NEAR(OkValue(Digamma(0x1.fffffffffffffp1023)), 709.782712893384, 2e-13);
}

}  // namespace
