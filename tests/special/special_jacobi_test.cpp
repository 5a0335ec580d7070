#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "special/jacobi.h"

using namespace quaternionen;

namespace {

struct Jacobi {
    double sn, cn, dn;
};

Jacobi JacobiOf(double u, double mc)
{
    Jacobi j{-9, -9, -9};
    JacobiElliptic(u, mc, j.sn, j.cn, j.dn);
    return j;
}

// sn, cn, dn for 0 < m < 1 through the theta functions of nome q = exp(-π·K'/K), fully converged
// in 80 bits: an independent route to the same functions.
struct JacobiReference {
    long double sn, cn, dn;
};

long double CompleteIntegral(long double m)
{
    long double a = 1;
    long double b = std::sqrt(1 - m);
    for (int i = 0; i < 40 && a != b; ++i) {
        const long double mean = (a + b) / 2;
        b = std::sqrt(a * b);
        a = mean;
    }
    return std::numbers::pi_v<long double> / (2 * a);
}

JacobiReference ThetaReference(long double u, long double m)
{
    const long double k = CompleteIntegral(m);
    const long double q = std::exp(-std::numbers::pi_v<long double> * CompleteIntegral(1 - m) / k);
    const long double z = std::numbers::pi_v<long double> * u / (2 * k);
    long double theta1 = 0, theta2 = 0, theta3 = 1, theta4 = 1;  // at z
    long double theta2z0 = 0, theta3z0 = 1, theta4z0 = 1;       // at 0
    for (int n = 0; n < 60; ++n) {
        const long double sign = n % 2 == 0 ? 1 : -1;
        const long double half = std::pow(q, (n + 0.5L) * (n + 0.5L));
        theta1 += 2 * sign * half * std::sin((2 * n + 1) * z);
        theta2 += 2 * half * std::cos((2 * n + 1) * z);
        theta2z0 += 2 * half;
        if (n == 0) continue;
        const long double whole = std::pow(q, static_cast<long double>(n) * n);
        theta3 += 2 * whole * std::cos(2 * n * z);
        theta4 += 2 * sign * whole * std::cos(2 * n * z);
        theta3z0 += 2 * whole;
        theta4z0 += 2 * sign * whole;
    }
    return {theta3z0 / theta2z0 * theta1 / theta4, theta4z0 / theta2z0 * theta2 / theta4,
            theta4z0 / theta3z0 * theta3 / theta4};
}

// The reference for any m: m > 1 through the reciprocal modulus, m < 0 through the imaginary
// modulus (sn(u|m) = sd(w|μ)/√(1-m), cn = cd, dn = nd, with w = u·√(1-m) and μ = -m/(1-m)).
JacobiReference Reference(long double u, long double mc)
{
    const long double m = 1 - mc;
    if (m > 1) {
        const long double root = std::sqrt(m);
        const JacobiReference r = ThetaReference(u * root, 1 / m);
        return {r.sn / root, r.dn, r.cn};
    }
    if (m < 0) {
        const long double root = std::sqrt(1 - m);
        const JacobiReference r = ThetaReference(u * root, -m / (1 - m));
        return {r.sn / r.dn / root, r.cn / r.dn, 1 / r.dn};
    }
    return ThetaReference(u, m);
}


// sn, cn and dn from mpmath's ellipfun, to eight decimals (reference/make_jacobi_values.py).
struct JacobiExample {
    const char* name;
    double u, mc;
    double sn, cn, dn;
};

constexpr JacobiExample kJacobiExamples[] = {
    {"HalfParameterHalfArgument", 0.5, 0.5, 0.47075047, 0.88226639, 0.94297243},
    {"HalfParameterUnitArgument", 1, 0.5, 0.80300182, 0.59597657, 0.82316100},
    {"ParameterNineTenths", 1, 0.1, 0.77008572, 0.63794042, 0.68284052},
    {"ReciprocalModulusPath", 1, -1, 0.67210190, 0.74045866, 0.31073793},
    {"NegativeParameterNoTransformation", 1, 2, 0.90768322, 0.41965601, 1.35051428},
};

class JacobiWorkedExamples : public testing::TestWithParam<JacobiExample> {};

TEST_P(JacobiWorkedExamples, MatchToEightDecimals)
{
    const JacobiExample& e = GetParam();
    const Jacobi j = JacobiOf(e.u, e.mc);
    EXPECT_NEAR(j.sn, e.sn, 5e-9);
    EXPECT_NEAR(j.cn, e.cn, 5e-9);
    EXPECT_NEAR(j.dn, e.dn, 5e-9);
}

INSTANTIATE_TEST_SUITE_P(Jacobi, JacobiWorkedExamples, testing::ValuesIn(kJacobiExamples),
                         NameField());

TEST(JacobiParameterOne, GivesHyperbolicTangentAndSecant)
{
    // tanh 1 = 0.76159415595576488812…, 1/cosh 1 = 0.64805427366388539958…
    const Jacobi j = JacobiOf(1, 0);
    EXPECT_NEAR(j.sn, 0.76159415595576488812, 0x1p-53);
    EXPECT_NEAR(j.cn, 0.64805427366388539958, 0x1p-53);
    EXPECT_EQ(j.dn, j.cn);
}

TEST(JacobiParameterOne, CoshBeyondTheExtendedRangeOverflows)
{
    try {
        JacobiOf(12000, 0);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind, FaultKind::Overflow);
    }
}

// With mc = 1 the AGM stops at once: sin u and cos u up to rounding, dn exactly 1.
struct CircularCase {
    const char* name;
    double u;
};

constexpr CircularCase kCircularCases[] = {
    {"One", 1},
    {"MinusOne", -1},
    {"TwoToTheMinus25", 0x1p-25},
    {"NearHalfPi", 1.5707963267948966},
    {"Three", 3},
    {"MinusFive", -5},
    {"Hundred", 100},
    {"TwoToThe40", 0x1p40},
};

class JacobiCircularCase : public testing::TestWithParam<CircularCase> {};

TEST_P(JacobiCircularCase, IsSineCosineAndOne)
{
    const double u = GetParam().u;
    const Jacobi j = JacobiOf(u, 1);
    EXPECT_NEAR(j.sn, std::sin(static_cast<long double>(u)), 0x1p-52);
    EXPECT_NEAR(j.cn, std::cos(static_cast<long double>(u)), 0x1p-52);
    EXPECT_EQ(j.dn, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Jacobi, JacobiCircularCase, testing::ValuesIn(kCircularCases),
                         NameField());

TEST(JacobiExactValues, SineExactlyZeroSkipsTheRecurrence)
{
    for (double mc : {1.0, 0.5, 2.0, -1.0}) {
        const Jacobi j = JacobiOf(0, mc);
        EXPECT_EQ(j.sn, 0.0) << mc;
        EXPECT_EQ(j.cn, 1.0) << mc;
        EXPECT_EQ(j.dn, 1.0) << mc;
    }
}

// From 2^63 on the sine and cosine of u are still reduced exactly. The values are sin u and cos u
// of the double u from mpmath at 1200 digits, rounded to doubles (reference/make_jacobi_values.py).
TEST(JacobiExactValues, HugeArgumentsAreSineCosineAndOne)
{
    const struct {
        double u, sine, cosine;
    } cases[] = {
        {0x1p63, 0.9999303766734422, 0.011800076512800236},
        {-0x1p63, -0.9999303766734422, 0.011800076512800236},
        {1e300, -0.8178819121159085, -0.5753861119575491},
        {-1.7976931348623157e308, -0.004961954789184062, -0.9999876894265599},
    };
    for (const auto& c : cases) {
        const Jacobi j = JacobiOf(c.u, 1);
        EXPECT_NEAR(j.sn, c.sine, 0x1p-50) << c.u;
        EXPECT_NEAR(j.cn, c.cosine, 0x1p-50) << c.u;
        EXPECT_EQ(j.dn, 1.0) << c.u;
    }
}

// The cotangent squared in the ascending recurrence is stored as a double: below about 1e-154 it
// leaves the double range, and so does the scaled argument of a huge u.
TEST(JacobiFaults, StoredValuesBeyondTheDoubleRangeOverflow)
{
    const struct {
        double u, mc;
    } cases[] = {{1e-160, 1}, {0x1p-1074, 1}, {-1e-200, 0.5}, {1e308, -3}};
    for (const auto& c : cases) {
        try {
            JacobiOf(c.u, c.mc);
            ADD_FAILURE() << "no fault for u = " << c.u << ", mc = " << c.mc;
        } catch (const FloatFault& fault) {
            EXPECT_EQ(fault.kind, FaultKind::Overflow) << c.u;
        }
    }
}

TEST(JacobiExactValues, TinyArgumentsJustAboveTheOverflowAreTheSine)
{
    const Jacobi j = JacobiOf(1e-150, 1);
    EXPECT_NEAR(j.sn, 1e-150, 1e-150 * 0x1p-52);
    EXPECT_EQ(j.cn, 1.0);
    EXPECT_EQ(j.dn, 1.0);
}

// Against the theta-function reference. The AGM stops once |a - g| <= 0.0003·a, which leaves its
// mean off by up to 0.0003²/16, about 5.6e-9 relative: the argument is scaled by that much too
// little or too much, and the error grows with |u| and with the steepest slope of the three
// functions, at most max(1, |m|, mc). (Where the stop comes with a and g much closer it is far
// smaller, down to 1e-15.) The two quadratic identities hold to rounding whatever the stop.
struct ParameterCase {
    const char* name;
    double mc;
};

constexpr ParameterCase kParameterCases[] = {
    {"NearlyCircular", 0.99},
    {"Half", 0.5},
    {"ThreeTenths", 0.3},
    {"Tenth", 0.1},
    {"Hundredth", 0.01},
    {"NegativeParameter", 2},
    {"StronglyNegativeParameter", 10},
    {"ParameterMinus99", 100},
    {"ParameterOneAndAHalf", -0.5},
    {"ParameterTwo", -1},
    {"ParameterTwentyOne", -20},
};

constexpr double kArguments[] = {-11.75, -7.5, -2, -0.3, 0x1p-20, 0.25, 1, 1.9, 3.5, 12};

long double SteepestSlope(double mc)
{
    const long double m = 1 - static_cast<long double>(mc);
    return std::fmax(1.0L, std::fmax(std::fabs(m), static_cast<long double>(mc)));
}

class JacobiAgainstThetaFunctions : public testing::TestWithParam<ParameterCase> {};

TEST_P(JacobiAgainstThetaFunctions, AgreeWithinTheEarlyStopOfTheMean)
{
    const double mc = GetParam().mc;
    for (double u : kArguments) {
        const Jacobi j = JacobiOf(u, mc);
        const JacobiReference r = Reference(u, mc);
        const long double tolerance = 6e-9L * (1 + std::fabs(u)) * SteepestSlope(mc);
        EXPECT_NEAR(j.sn, r.sn, tolerance) << "u = " << u;
        EXPECT_NEAR(j.cn, r.cn, tolerance) << "u = " << u;
        EXPECT_NEAR(j.dn, r.dn, tolerance) << "u = " << u;
    }
}

TEST_P(JacobiAgainstThetaFunctions, SatisfyTheQuadraticIdentities)
{
    const double mc = GetParam().mc;
    const long double m = 1 - static_cast<long double>(mc);
    for (double u : kArguments) {
        const Jacobi j = JacobiOf(u, mc);
        const long double sn2 = static_cast<long double>(j.sn) * j.sn;
        EXPECT_NEAR(sn2 + static_cast<long double>(j.cn) * j.cn, 1.0L, 2e-15L) << "u = " << u;
        EXPECT_NEAR(static_cast<long double>(j.dn) * j.dn + m * sn2, 1.0L,
                    1e-14L * SteepestSlope(mc))
            << "u = " << u;
    }
}

INSTANTIATE_TEST_SUITE_P(Jacobi, JacobiAgainstThetaFunctions, testing::ValuesIn(kParameterCases),
                         NameField());

}  // namespace
