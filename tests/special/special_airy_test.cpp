#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "special/airy.h"

using namespace quaternionen;

namespace {

// Ai(0) = 1/(3^(2/3)·Γ(2/3)) and -Ai'(0) = 1/(3^(1/3)·Γ(1/3)), in 80 bits.
long double AiAtZero()
{
    return 1.0L / (std::cbrt(9.0L) * std::tgamma(2.0L / 3.0L));
}

long double MinusAiSlopeAtZero()
{
    return 1.0L / (std::cbrt(3.0L) * std::tgamma(1.0L / 3.0L));
}

// The two standard solutions f, g of y'' = x·y with f(0) = 1, f'(0) = 0, g(0) = 0, g'(0) = 1,
// summed in 80 bits to full convergence, with their derivatives; Ai = c1·f - c2·g and
// Bi = √3·(c1·f + c2·g). magnitude sums the moduli of the terms and bounds the rounding error.
struct SeriesReference {
    long double f = 1, g = 0, df = 0, dg = 1, magnitude = 0;
    long double ai = 0, bi = 0, dai = 0, dbi = 0;
};

SeriesReference ReferenceSeries(long double x)
{
    SeriesReference r;
    r.g = x;
    long double fTerm = 1;  // x^(3n) · 1·4·…·(3n-2) / (3n)!
    long double gTerm = x;  // x^(3n+1) · 2·5·…·(3n-1) / (3n+1)!
    r.magnitude = 1 + std::fabs(x);
    for (int n = 1; n < 200; ++n) {
        const long double dfTerm = fTerm * x * x / (3 * n - 1);  // derivative of the next term
        const long double dgTerm = gTerm * x * x / (3 * n);
        fTerm = dfTerm * x / (3 * n);
        gTerm = dgTerm * x / (3 * n + 1);
        r.f += fTerm;
        r.g += gTerm;
        r.df += dfTerm;
        r.dg += dgTerm;
        r.magnitude += std::fabs(fTerm) + std::fabs(gTerm);
        if (std::fabs(fTerm) + std::fabs(gTerm) < 1e-25L * (std::fabs(r.f) + std::fabs(r.g))) break;
    }
    const long double c1 = AiAtZero();
    const long double c2 = MinusAiSlopeAtZero();
    const long double sqrt3 = std::sqrt(3.0L);
    r.ai = c1 * r.f - c2 * r.g;
    r.bi = sqrt3 * (c1 * r.f + c2 * r.g);
    r.dai = c1 * r.df - c2 * r.dg;
    r.dbi = sqrt3 * (c1 * r.df + c2 * r.dg);
    return r;
}

// The routine's series stops once a term of f is at most 5e-8 of the sum: the error of Ai and of
// Bi/√3 stays below that fraction of c1·|f| + c2·|g|.
long double SeriesTolerance(const SeriesReference& r)
{
    return 5e-8L * (AiAtZero() * std::fabs(r.f) + MinusAiSlopeAtZero() * std::fabs(r.g));
}

struct AiryPair {
    double ai;
    double bi;
};

AiryPair AiryOf(double x)
{
    AiryPair p{-1, -1};
    Airy(x, p.ai, p.bi);
    return p;
}


// Worked values, each checked to half a unit of its last given digit; a tolerance of 0 marks a
// value that is not given. They are mpmath's airyai and airybi, except where the routine sums the
// series (-2.09 <= x <= 8.3203353): there they are that series, summed in mpmath as the routine
// sums it, so Bi(5) is the series' 657.7920439, not the true 657.7920442
// (reference/make_airy_values.py).
struct AiryExample {
    const char* name;
    double x;
    double ai, aiTolerance;
    double bi, biTolerance;
};

constexpr AiryExample kAiryExamples[] = {
    {"One", 1, 0.1352924163, 5e-11, 1.2074235949, 5e-11},
    {"MinusOne", -1, 0.5355608833, 5e-11, 0.1039973895, 5e-11},
    {"MinusTen", -10, 0.0402412385, 5e-11, -0.3146798296, 5e-11},
    {"Five", 5, 1.0834442814e-4, 5e-15, 657.7920439, 5e-8},
    {"JustPastTheOscillatoryBoundary", -2.1, 0.1634845, 5e-8, -0.4359023, 5e-8},
    {"SeriesBiBelowItsAsymptoticBoundary", 8.32, 0, 0, 2962334.4, 0.05},
    {"AsymptoticBiAboveItsBoundary", 8.33, 0, 0, 3048111.0, 0.05},
    {"AtTheCutOff", 25.77, 1.66e-39, 0.005e-39, 1.884e37, 0.0005e37},
};

class AiryWorkedExamples : public testing::TestWithParam<AiryExample> {};

TEST_P(AiryWorkedExamples, MatchWithinTheGivenDigits)
{
    const AiryExample& e = GetParam();
    const AiryPair p = AiryOf(e.x);
    if (e.aiTolerance > 0) {
        EXPECT_NEAR(p.ai, e.ai, e.aiTolerance);
    }
    EXPECT_NEAR(p.bi, e.bi, e.biTolerance);
}

INSTANTIATE_TEST_SUITE_P(Airy, AiryWorkedExamples, testing::ValuesIn(kAiryExamples),
                         NameField());

TEST(AiryExactValues, AtZeroAiIsTheStoredConstantAndBiItsMultipleByRootThree)
{
    const AiryPair p = AiryOf(0);
    EXPECT_EQ(p.ai, 0.3550280538878172);
    // Bi(0) = √3·Ai(0) = 0.61492662744600073515…, rounded once from an 80-bit product.
    EXPECT_NEAR(p.bi, 0.61492662744600073515, 0x1p-53);
}

TEST(AiryExactValues, SubnormalArgumentsEndTheSeriesAtOnceWithTheValuesAtZero)
{
    for (double x : {0x1p-1074, -0x1p-1074, 0x1p-1030}) {
        const AiryPair p = AiryOf(x);
        EXPECT_EQ(p.ai, 0.3550280538878172) << x;
        EXPECT_NEAR(p.bi, 0.61492662744600073515, 0x1p-53) << x;
    }
}

TEST(AiryExactValues, AboveTheCutOffAiIsZeroAndBiTheEvaluationLimit)
{
    for (double x : {25.770000000000003, 26.0, 0x1p63, 1e300, 1.7976931348623157e308}) {
        const AiryPair p = AiryOf(x);
        EXPECT_EQ(p.ai, 0.0) << x;
        EXPECT_EQ(p.bi, 1e10) << x;
    }
}

// The phase π/4 + ζ reaches 2^63 near x = -5.76e12; from there the platform's sine and cosine are 0.
TEST(AiryExactValues, FarOutOnTheNegativeAxisThePhaseIsTooLargeAndBothAreZero)
{
    for (double x : {-5.8e12, -1e13, -0x1p63, -1e100, -4.1e205}) {
        const AiryPair p = AiryOf(x);
        EXPECT_EQ(p.ai, 0.0) << x;
        EXPECT_EQ(p.bi, 0.0) << x;
    }
    // Just below that limit the oscillation is still there, inside its envelope 1/(√π·|x|^¼).
    const AiryPair p = AiryOf(-5.7e12);
    const double envelope = 1 / (std::sqrt(std::numbers::pi) * std::pow(5.7e12, 0.25));
    EXPECT_NE(p.ai, 0.0);
    EXPECT_NE(p.bi, 0.0);
    EXPECT_NEAR(std::hypot(p.ai, p.bi), envelope, 1e-6 * envelope);
}

TEST(AiryFaults, ZetaBeyondTheDoubleRangeOverflows)
{
    for (double x : {-4.3e205, -1e300, -1.7976931348623157e308}) {
        try {
            AiryOf(x);
            ADD_FAILURE() << "no fault for " << x;
        } catch (const FloatFault& fault) {
            EXPECT_EQ(fault.kind, FaultKind::Overflow) << x;
        }
    }
}

// Where the routine sums the series, its values against the fully converged series.
struct SeriesCase {
    const char* name;
    double x;
    bool seriesGivesAi;  // above 2.09 the series supplies Bi only
};

constexpr SeriesCase kSeriesCases[] = {
    {"LowerBoundary", -2.09, true},
    {"MinusTwo", -2, true},
    {"MinusOneAndAHalf", -1.5, true},
    {"MinusOne", -1, true},
    {"MinusAQuarter", -0.25, true},
    {"TwoToTheMinus25", 0x1p-25, true},
    {"Half", 0.5, true},
    {"One", 1, true},
    {"OneAndThreeQuarters", 1.75, true},
    {"UpperBoundary", 2.09, true},
    {"Three", 3, false},
    {"Five", 5, false},
    {"Seven", 7, false},
    {"BiAsymptoticBoundary", 8.3203353, false},
};

class AirySeriesRegion : public testing::TestWithParam<SeriesCase> {};

TEST_P(AirySeriesRegion, AgreesWithTheConvergedSeriesWithinItsStoppingRule)
{
    const SeriesCase& c = GetParam();
    const SeriesReference r = ReferenceSeries(c.x);
    const AiryPair p = AiryOf(c.x);
    const long double tolerance = SeriesTolerance(r);
    if (c.seriesGivesAi) {
        EXPECT_NEAR(p.ai, r.ai, tolerance);
    }
    EXPECT_NEAR(p.bi, r.bi, std::sqrt(3.0L) * tolerance);
}

INSTANTIATE_TEST_SUITE_P(Airy, AirySeriesRegion, testing::ValuesIn(kSeriesCases),
                         NameField());

// Ai·Bi' - Ai'·Bi = 1/π, with the derivatives from the converged series, wherever the routine
// sums the series for both functions.
TEST(AiryWronskian, IsOneOverPiAcrossTheSeriesRegion)
{
    for (const SeriesCase& c : kSeriesCases) {
        if (!c.seriesGivesAi) continue;
        SCOPED_TRACE(c.name);
        const SeriesReference r = ReferenceSeries(c.x);
        const AiryPair p = AiryOf(c.x);
        const long double wronskian = p.ai * r.dbi - r.dai * p.bi;
        const long double tolerance =
            SeriesTolerance(r) * (std::fabs(r.dbi) + std::sqrt(3.0L) * std::fabs(r.dai)) + 1e-15L;
        EXPECT_NEAR(wronskian, std::numbers::inv_pi_v<long double>, tolerance);
    }
}

// The asymptotic forms against the converged series, where 80 bits still carry the series
// through its cancellation (the reference error is bounded by its terms' moduli).
struct AsymptoticCase {
    const char* name;
    double x;
    bool checkAi;
    bool checkBi;
};

constexpr AsymptoticCase kAsymptoticCases[] = {
    {"OscillatoryJustPastBoundary", -2.0900000000000003, true, true},
    {"OscillatoryMinusThree", -3, true, true},
    {"OscillatoryMinusFive", -5, true, true},
    {"OscillatoryMinusEight", -8, true, true},
    {"ExponentialJustPastBoundary", 2.0900000000000003, true, false},
    {"ExponentialThree", 3, true, false},
    {"ExponentialFour", 4, true, false},
    {"ExponentialBiJustPastBoundary", 8.3203354, false, true},
    {"ExponentialBiTen", 10, false, true},
    {"ExponentialBiTwelve", 12, false, true},
};

class AiryAsymptoticRegions : public testing::TestWithParam<AsymptoticCase> {};

TEST_P(AiryAsymptoticRegions, AgreeWithTheConvergedSeriesToDoubleRounding)
{
    const AsymptoticCase& c = GetParam();
    const SeriesReference r = ReferenceSeries(c.x);
    const AiryPair p = AiryOf(c.x);
    const long double referenceError = r.magnitude * 1e-18L;
    if (c.x < 0) {
        // A few units of rounding on the envelope, plus the phase error of ζ stored as a double.
        const long double envelope = 1 / (std::sqrt(std::numbers::pi_v<long double>) *
                                          std::pow(-static_cast<long double>(c.x), 0.25L));
        const long double zeta = 2 * std::pow(-static_cast<long double>(c.x), 1.5L) / 3;
        const long double tolerance = envelope * (1e-15L + zeta * 0x1p-52L) + referenceError;
        EXPECT_NEAR(p.ai, r.ai, tolerance);
        EXPECT_NEAR(p.bi, r.bi, tolerance);
        return;
    }
    // A few units of rounding, plus exp ζ taken of ζ stored as a double.
    const long double zeta = 2 * std::pow(static_cast<long double>(c.x), 1.5L) / 3;
    const long double relative = 1e-15L + zeta * 0x1p-52L;
    if (c.checkAi) {
        EXPECT_NEAR(p.ai, r.ai, relative * std::fabs(r.ai) + referenceError);
    }
    if (c.checkBi) {
        EXPECT_NEAR(p.bi, r.bi, relative * std::fabs(r.bi) + referenceError);
    }
}

INSTANTIATE_TEST_SUITE_P(Airy, AiryAsymptoticRegions, testing::ValuesIn(kAsymptoticCases),
                         NameField());

}  // namespace
