// The direct quaternion operations: exact small-integer cases, the 80-bit intermediates, the
// quotient's own formula and its undefined cases, overflow faults, and the product against the
// textbook Hamilton product with the operands swapped.
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "quaternion/quaternion.h"

// Prints the four parts in a, b, c, d order, so that EXPECT_QUAT_EQ and the `<< r` and `<< x`
// failure messages below show a whole quaternion, for example (1, -2, -1, 4).
static std::ostream& operator<<(std::ostream& os, const Quaternion& q)
{
    return os << "(" << q.a << ", " << q.b << ", " << q.c << ", " << q.d << ")";
}

namespace {

// Compares the raw bytes of the two objects rather than the parts with ==. This tells +0 from -0
// and matches NaNs whose bits are identical, so it can check that a result was left exactly as it
// was.
bool SameBits(const Quaternion& x, const Quaternion& y)
{
    return std::memcmp(&x, &y, sizeof(Quaternion)) == 0;
}

// Copies each argument once, so an expression with side effects runs a single time. It compares
// all four parts with exact ==, with no tolerance, so +0 and -0 count as equal and a NaN part
// always fails.
#define EXPECT_QUAT_EQ(actual, expected)                                                          \
    do {                                                                                          \
        const Quaternion actual_ = (actual), expected_ = (expected);                              \
        EXPECT_TRUE(actual_.a == expected_.a && actual_.b == expected_.b && actual_.c == expected_.c \
                    && actual_.d == expected_.d)                                                  \
            << "actual " << actual_ << ", expected " << expected_;                                \
    } while (false)



constexpr Quaternion kOne{1, 0, 0, 0};
constexpr Quaternion kI{0, 1, 0, 0};
constexpr Quaternion kJ{0, 0, 1, 0};
constexpr Quaternion kK{0, 0, 0, 1};
// As the textbook Hamilton product, Q1 times Q2 is not the same as Q2 times Q1. The table below
// checks both orders.
constexpr Quaternion kQ1{1, -2, -1, 4};  // the calculator's default first input
constexpr Quaternion kQ2{3, 1, -1, 1};   // and its default second input

// --- exact results of the algebra ------------------------------------------------------------

using BinaryOperation = void (*)(const Quaternion&, const Quaternion&, Quaternion&);

struct BinaryCase {
    const char* name;
    BinaryOperation operation;
    Quaternion x, y, expected;
};

// Each row is checked for exact equality. For example, Q1 plus Q2 adds part by part: (1+3, -2+1,
// -1-1, 4+1) = (4, -1, -2, 5). For Q1 times Q2 the a part is 3·1 - 1·(-2) - (-1)(-1) - 1·4 = 0,
// which is the Hamilton product Q2·Q1.
const BinaryCase kBinaryCases[] = {
    // The product turns the unit rules around: i·j = -k, j·k = -i, k·i = -j.
    {"i times j is minus k", QuatMul, kI, kJ, {0, 0, 0, -1}},
    {"j times i is k", QuatMul, kJ, kI, {0, 0, 0, 1}},
    {"j times k is minus i", QuatMul, kJ, kK, {0, -1, 0, 0}},
    {"k times j is i", QuatMul, kK, kJ, {0, 1, 0, 0}},
    {"k times i is minus j", QuatMul, kK, kI, {0, 0, -1, 0}},
    {"i times k is j", QuatMul, kI, kK, {0, 0, 1, 0}},
    {"i times i", QuatMul, kI, kI, {-1, 0, 0, 0}},
    {"j times j", QuatMul, kJ, kJ, {-1, 0, 0, 0}},
    {"k times k", QuatMul, kK, kK, {-1, 0, 0, 0}},
    {"one times k", QuatMul, kOne, kK, kK},
    {"Q1 times Q2", QuatMul, kQ1, kQ2, {0, -8, -10, 10}},
    {"Q2 times Q1", QuatMul, kQ2, kQ1, {0, -2, 2, 16}},
    {"Q1 plus Q2", QuatAdd, kQ1, kQ2, {4, -1, -2, 5}},
    {"Q1 minus Q2", QuatSub, kQ1, kQ2, {-2, -3, 0, 3}},
    {"Q2 minus Q1", QuatSub, kQ2, kQ1, {2, 3, 0, -3}},
    // e = -3, f = 3; every term is a whole number.
    {"quotient with whole terms", QuatDiv, {3, 6, 3, 0}, {1, 2, 1, 2}, {2, -6, -4, -2}},
    // The sum 1 + 2^-53 + 2^-105 lies above the double midpoint but rounds to it in 80 bits; the
    // tie then goes to the even 1.
    {"sum rounded first to 80 bits", QuatAdd, {1, 0, 0, 0}, {0x1.0000000000001p-53, 0, 0, 0}, kOne},
    // (1 + 2^-30)(1 - 2^-30) - 1 = -2^-60 survives in 80 bits; in doubles it would be 0.
    {"product kept in 80 bits", QuatMul, {1 + 0x1p-30, 1, 0, 0}, {1 - 0x1p-30, 1, 0, 0},
     {-0x1p-60, 2, 0, 0}},
};

class QuaternionArithmeticExact : public testing::TestWithParam<BinaryCase> {};

// The output r starts uninitialised, so the test only passes if the operation writes all four
// parts.
TEST_P(QuaternionArithmeticExact, GivesTheExactResult)
{
    const BinaryCase& c = GetParam();
    Quaternion r;
    c.operation(c.x, c.y, r);
    EXPECT_QUAT_EQ(r, c.expected);
}

// Each instance is named after its case's name passed through CaseName.
INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticExact, testing::ValuesIn(kBinaryCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// Q1 = (1, -2, -1, 4) squares to a = 1 - 4 - 1 - 16 = -20, then b = 2·1·(-2) = -4, c = -2 and d =
// 8. In the last case, a = (1+2^-30)² - 1 = 2^-29 + 2^-60 and b = 2(1+2^-30) = 2 + 2^-29.
TEST(QuaternionArithmeticSquare, IsFormedDirectly)
{
    Quaternion r;
    QuatSquare(kQ1, r);
    EXPECT_QUAT_EQ(r, (Quaternion{-20, -4, -2, 8}));
    QuatSquare({1, 0, 0, 1}, r);
    EXPECT_QUAT_EQ(r, (Quaternion{0, 0, 0, 2}));
    // (1 + 2^-30)² - 1 keeps the 2^-60 that a double square would lose.
    QuatSquare({1 + 0x1p-30, 1, 0, 0}, r);
    EXPECT_QUAT_EQ(r, (Quaternion{0x1p-29 + 0x1p-60, 2 + 0x1p-29, 0, 0}));
}

TEST(QuaternionArithmeticAbs, IsTheRootOfTheSumOfSquares)
{
    // Every part is pre-filled with 9, so the checks show that the absolute value lands in a and
    // that b, c and d are overwritten with zero.
    Quaternion r{9, 9, 9, 9};
    QuatAbs(kQ1, r);
    // The squares of Q1 are 1 + 4 + 1 + 16 = 22.
    EXPECT_QUAT_EQ(r, (Quaternion{std::sqrt(22.0), 0, 0, 0}));
    EXPECT_EQ(r.a, 4.69041575982343) << "four decimals and beyond as the calculator shows them";
    QuatAbs({-3, 4, 0, 0}, r);
    EXPECT_QUAT_EQ(r, (Quaternion{5, 0, 0, 0}));
    QuatAbs({1, 1, 1, 1}, r);
    EXPECT_QUAT_EQ(r, (Quaternion{2, 0, 0, 0}));
    // The squares of 1e300 exceed the double range but not the 80-bit one.
    QuatAbs({3e300, 0, 0, 4e300}, r);
    // 3e300 and 4e300 form a 3-4-5 triangle. The tolerance allows about one relative double ulp
    // around 5e300.
    EXPECT_NEAR(r.a, 5e300, 5e300 * 0x1p-52);
}

// --- the quotient's undefined cases ----------------------------------------------------------

struct UndefinedQuotientCase {
    const char* name;
    Quaternion divisor;
};

// Every divisor here must make QuatDiv set QuatError. kQ2 = (3, 1, -1, 1) has b² = c² = 1.
const UndefinedQuotientCase kUndefinedQuotients[] = {
    {"default second input with b squared equal to c squared", kQ2},
    {"real divisor", {2, 0, 0, 0}},
    {"a equal to d", {3, 1, 2, 3}},
    {"a opposite to d", {3, 1, 2, -3}},
    {"b opposite to c", {2, 5, -5, 1}},
    {"zero divisor", {0, 0, 0, 0}},
};

class QuaternionArithmeticUndefinedQuotient : public testing::TestWithParam<UndefinedQuotientCase> {};

TEST_P(QuaternionArithmeticUndefinedQuotient, SetsTheFlagAndLeavesTheResult)
{
    // r holds distinctive values and the flag is cleared first. This proves that the call raised
    // the flag itself and wrote nothing to r.
    const Quaternion before{7, 8, 9, 10};
    Quaternion r = before;
    QuatError = false;
    QuatDiv({6, 1, 2, 3}, GetParam().divisor, r);
    EXPECT_TRUE(QuatError);
    EXPECT_TRUE(SameBits(r, before)) << r;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticUndefinedQuotient, testing::ValuesIn(kUndefinedQuotients),
                         [](const auto& test) { return CaseName(test.param.name); });

TEST(QuaternionArithmeticQuotient, DefaultInputsGiveTheDocumentedQuotient)
{
    // e = -15 and f = 3: -14/15 + 38/15·i - 28/15·j - 14/3·k, each within an ulp of the fraction.
    QuatError = true;
    Quaternion r;
    QuatDiv(kQ2, kQ1, r);
    EXPECT_FALSE(QuatError);
    // Each tolerance grows with the size of the expected part, roughly one ulp at that scale. For
    // example, -14/3 lies in [4, 8), where the ulp is 2^-50.
    EXPECT_NEAR(r.a, -14.0 / 15, 0x1p-53);
    EXPECT_NEAR(r.b, 38.0 / 15, 0x1p-51);
    EXPECT_NEAR(r.c, -28.0 / 15, 0x1p-52);
    EXPECT_NEAR(r.d, -14.0 / 3, 0x1p-50);
}

// A real part of 1e10 in the dividend makes e huge. The k part then keeps the large (1e10 - 15)/3,
// while the others stay near small fractions with 1e-10 corrections.
TEST(QuaternionArithmeticQuotient, LargeDividendRealPart)
{
    // e = 1e20 - 16 and f = 3: about -1 + 7/3·i - 5/3·j + (1e10 - 15)/3·k.
    Quaternion r;
    QuatDiv(kQ2, {1e10, -2, -1, 4}, r);
    EXPECT_NEAR(r.a, -1 + 3e-10, 0x1p-52);
    EXPECT_NEAR(r.b, 7.0 / 3 + 1e-10, 0x1p-51);
    EXPECT_NEAR(r.c, -5.0 / 3 - 1e-10, 0x1p-52);
    EXPECT_NEAR(r.d, (1e10 - 15) / 3, 0x1p-20);
}

// With e = 3 and f = 8, b = 7/3 - 7/8 = 35/24 and c = 5/8 + 5/3 = 55/24.
TEST(QuaternionArithmeticQuotient, OfAQuaternionByItselfIsNotOne)
{
    // e = 3 and f = 8: 2 + (7/3 - 7/8)·i + (5/8 + 5/3)·j + 0·k.
    Quaternion r;
    QuatDiv({2, 3, 1, 1}, {2, 3, 1, 1}, r);
    EXPECT_EQ(r.a, 2);
    EXPECT_NEAR(r.b, 35.0 / 24, 0x1p-52);
    EXPECT_NEAR(r.c, 55.0 / 24, 0x1p-51);
    EXPECT_EQ(r.d, 0);
}

// The flag is raised before the other five operations run, so any of them clearing it would show
// up. Only the valid quotient then lowers it.
TEST(QuaternionArithmeticQuotient, OnlyTheQuotientTouchesTheFlag)
{
    QuatError = true;
    Quaternion r;
    QuatAdd(kQ1, kQ2, r);
    QuatSub(kQ1, kQ2, r);
    QuatMul(kQ1, kQ2, r);
    QuatAbs(kQ1, r);
    QuatSquare(kQ1, r);
    EXPECT_TRUE(QuatError);
    QuatDiv(kQ1, {2, 3, 1, 1}, r);
    EXPECT_FALSE(QuatError);
}

// --- overflow ---------------------------------------------------------------------------------

struct OverflowCase {
    const char* name;
    std::function<void(Quaternion&)> operation;
};

// Each input pushes one intermediate or result past the largest double, about 1.8e308. Examples:
// 1e308 + 1e308 = 2e308; 1e200·1e200 = 1e400; (1e155)² = 1e310; 2·1e154·1e154 = 2e308; |1.5e308·(1
// + i)| ≈ 2.1e308.
const OverflowCase kOverflowCases[] = {
    {"sum of two 1e308", [](Quaternion& r) { QuatAdd({1e308, 0, 0, 0}, {1e308, 0, 0, 0}, r); }},
    {"difference in the k part", [](Quaternion& r) { QuatSub({0, 0, 0, 1e308}, {0, 0, 0, -1e308}, r); }},
    {"product", [](Quaternion& r) { QuatMul({1e200, 0, 0, 0}, {0, 0, 1e200, 0}, r); }},
    {"square", [](Quaternion& r) { QuatSquare({0, 0, 1e155, 0}, r); }},
    {"doubled cross term of the square", [](Quaternion& r) { QuatSquare({1e154, 0, 1e154, 0}, r); }},
    {"absolute value", [](Quaternion& r) { QuatAbs({1.5e308, 1.5e308, 0, 0}, r); }},
    {"e of the divisor", [](Quaternion& r) { QuatDiv(kOne, {1e155, 1, 0, 0}, r); }},
    {"f of the divisor", [](Quaternion& r) { QuatDiv(kOne, {1, 0, 1e155, 0}, r); }},
    {"quotient component", [](Quaternion& r) { QuatDiv({1e300, 0, 0, 0}, {1e-10, 1, 0, 0}, r); }},
};

class QuaternionArithmeticOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(QuaternionArithmeticOverflow, RaisesTheOverflowFault)
{
    Quaternion r;
    // The operation sits in a lambda so that FaultOf can run it and report the kind of fault it
    // raised, which must be Overflow.
    EXPECT_EQ(FaultOf([&] { GetParam().operation(r); }), FaultKind::Overflow);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticOverflow, testing::ValuesIn(kOverflowCases),
                         [](const auto& test) { return CaseName(test.param.name); });

// Because the flag is still raised after the fault, the overflow in the divisor happens before
// QuatDiv clears QuatError.
TEST(QuaternionArithmeticOverflow, InTheDivisorComesBeforeTheFlagIsCleared)
{
    QuatError = true;
    Quaternion r;
    EXPECT_EQ(FaultOf([&] { QuatDiv(kOne, {1e200, 1, 0, 0}, r); }), FaultKind::Overflow);
    EXPECT_TRUE(QuatError);
}

TEST(QuaternionArithmeticOverflow, LargeButRepresentableResultsPass)
{
    Quaternion r;
    // These show that overflow is judged on the final value: 1e308 - 1e308 gives 0, and
    // 1e200·1e-200 stays near 1.
    QuatAdd({1e308, 0, 0, 0}, {-1e308, 0, 0, 0}, r);
    EXPECT_EQ(r.a, 0);
    QuatMul({1e200, 0, 0, 0}, {1e-200, 0, 0, 0}, r);
    EXPECT_NEAR(r.a, 1, 0x1p-52);
}

// --- the product against the textbook Hamilton product --------------------------------------

// The Hamilton product p·q in 80 bits with its own term order.
Quaternion HamiltonProduct(const Quaternion& p, const Quaternion& q, long double* magnitude = nullptr)
{
    using Ext = long double;
    const Ext a = Ext(p.a) * q.a - Ext(p.b) * q.b - Ext(p.c) * q.c - Ext(p.d) * q.d;
    const Ext b = Ext(p.a) * q.b + Ext(p.b) * q.a + Ext(p.c) * q.d - Ext(p.d) * q.c;
    const Ext c = Ext(p.a) * q.c - Ext(p.b) * q.d + Ext(p.c) * q.a + Ext(p.d) * q.b;
    const Ext d = Ext(p.a) * q.d + Ext(p.b) * q.c - Ext(p.c) * q.b + Ext(p.d) * q.a;
    // The product of the two 1-norms bounds the sum of the absolute values of the sixteen terms.
    // The real-valued test scales its error bound with it.
    if (magnitude) {
        const Ext pn = std::fabs(Ext(p.a)) + std::fabs(p.b) + std::fabs(p.c) + std::fabs(p.d);
        const Ext qn = std::fabs(Ext(q.a)) + std::fabs(q.b) + std::fabs(q.c) + std::fabs(q.d);
        *magnitude = pn * qn;
    }
    // Each part is rounded once from 80 bits to double, which matches the precision that the exact
    // cases expect of QuatMul.
    return {double(a), double(b), double(c), double(d)};
}

// A fixed linear congruential sequence, so that every run checks the same operands.
struct Sequence {
    std::uint64_t state;
    std::uint64_t Next()
    {
        // This is a 64-bit multiply-add that wraps modulo 2^64. Seeding with a fixed state repeats
        // the same sequence on every run.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeping the top 53 bits gives a value that converts to double exactly.
        return state >> 11;
    }
    // Gives an integer from -100 to 100.
    int SmallInteger() { return static_cast<int>(Next() % 201) - 100; }
    // Draws a value in [-0.5, 0.5) and scales it by 2^k, with k from -20 to 20. This spreads
    // operands over about twelve decimal orders of magnitude.
    double Real() { return (static_cast<double>(Next()) * 0x1p-53 - 0.5) * std::ldexp(1.0, static_cast<int>(Next() % 41) - 20); }
};

TEST(QuaternionArithmeticHamilton, ProductIsTheSwappedHamiltonProductOnSmallIntegers)
{
    Sequence seq{1};
    for (int n = 0; n < 2000; ++n) {
        // The parts are at most 100 in size, so every product is at most 1e4 and every four-term
        // sum is at most 4e4. Both orders of summation are exact, so the results must match bit
        // for bit.
        const Quaternion x{double(seq.SmallInteger()), double(seq.SmallInteger()), double(seq.SmallInteger()),
                           double(seq.SmallInteger())};
        const Quaternion y{double(seq.SmallInteger()), double(seq.SmallInteger()), double(seq.SmallInteger()),
                           double(seq.SmallInteger())};
        Quaternion r;
        QuatMul(x, y, r);
        // The arguments are swapped, because QuatMul(x, y) equals the Hamilton product y·x, as the
        // unit cases show with i times j giving -k.
        EXPECT_QUAT_EQ(r, HamiltonProduct(y, x));
        // Stops at the first mismatch and reports its operands, instead of repeating up to 2000
        // failures.
        if (HasFailure()) FAIL() << "x = " << x << ", y = " << y;
    }
}

TEST(QuaternionArithmeticHamilton, ProductIsTheSwappedHamiltonProductOnReals)
{
    Sequence seq{2};
    for (int n = 0; n < 2000; ++n) {
        const Quaternion x{seq.Real(), seq.Real(), seq.Real(), seq.Real()};
        const Quaternion y{seq.Real(), seq.Real(), seq.Real(), seq.Real()};
        Quaternion r;
        QuatMul(x, y, r);
        long double magnitude = 0;
        const Quaternion h = HamiltonProduct(y, x, &magnitude);
        // Both sums carry at most a few 80-bit roundings of terms bounded by the magnitude, then
        // one rounding to double each.
        const auto bound = [&](double v) { return double(magnitude * 0x1p-61L) + std::ldexp(std::fabs(v), -52); };
        ASSERT_NEAR(r.a, h.a, bound(h.a)) << x << " " << y;
        ASSERT_NEAR(r.b, h.b, bound(h.b)) << x << " " << y;
        ASSERT_NEAR(r.c, h.c, bound(h.c)) << x << " " << y;
        ASSERT_NEAR(r.d, h.d, bound(h.d)) << x << " " << y;
    }
}

}  // namespace
