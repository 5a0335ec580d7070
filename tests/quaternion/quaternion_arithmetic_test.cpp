// The direct quaternion operations: the unit table of the Hamilton product, exact quotients, the
// 80-bit intermediates, the zero divisor, overflow faults, and the product and quotient against
// quaternions written as 2×2 complex matrices.
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "quaternion/quaternion.h"
#include "quaternion_printing.h"

using namespace quaternionen;


namespace {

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
constexpr Quaternion kMinusOne{-1, 0, 0, 0};
constexpr Quaternion kQ1{1, -2, -1, 4};  // the calculator's default first input
constexpr Quaternion kQ2{3, 1, -1, 1};   // and its default second input

Quaternion Negated(const Quaternion& q)
{
    return {-q.a, -q.b, -q.c, -q.d};
}

double Norm(const Quaternion& q)
{
    return std::sqrt(q.a * q.a + q.b * q.b + q.c * q.c + q.d * q.d);
}

// --- exact results of the algebra ------------------------------------------------------------

// The operations of the table, the quotient among them; every case of the table is defined.
using BinaryOperation = std::function<std::optional<Quaternion>(const Quaternion&, const Quaternion&)>;

struct BinaryCase {
    const char* name;
    BinaryOperation operation;
    Quaternion x, y, expected;
};

const BinaryCase kBinaryCases[] = {
    // The window's own table: i² = j² = k² = -1, i·j = k, j·k = i, k·i = j and the reverse orders.
    {"i times j is k", QuatMul, kI, kJ, kK},
    {"j times k is i", QuatMul, kJ, kK, kI},
    {"k times i is j", QuatMul, kK, kI, kJ},
    {"j times i is minus k", QuatMul, kJ, kI, Negated(kK)},
    {"k times j is minus i", QuatMul, kK, kJ, Negated(kI)},
    {"i times k is minus j", QuatMul, kI, kK, Negated(kJ)},
    {"i times i", QuatMul, kI, kI, kMinusOne},
    {"j times j", QuatMul, kJ, kJ, kMinusOne},
    {"k times k", QuatMul, kK, kK, kMinusOne},
    {"one times k", QuatMul, kOne, kK, kK},
    // (1 - 2i - j + 4k)(3 + i - j + k) and the other order, multiplied out by hand.
    {"Q1 times Q2", QuatMul, kQ1, kQ2, {0, -2, 2, 16}},
    {"Q2 times Q1", QuatMul, kQ2, kQ1, {0, -8, -10, 10}},
    {"Q1 plus Q2", QuatAdd, kQ1, kQ2, {4, -1, -2, 5}},
    {"Q1 minus Q2", QuatSub, kQ1, kQ2, {-2, -3, 0, 3}},
    {"Q2 minus Q1", QuatSub, kQ2, kQ1, {2, 3, 0, -3}},
    {"6 over 2", QuatDiv, {6, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}},
    {"a quaternion over itself", QuatDiv, {2, 3, 1, 1}, {2, 3, 1, 1}, kOne},
    {"k over j is i", QuatDiv, kK, kJ, kI},
    {"i over j is minus k", QuatDiv, kI, kJ, Negated(kK)},
    {"1 over i is minus i", QuatDiv, kOne, kI, Negated(kI)},
    {"1 plus i over 1 minus i is i", QuatDiv, {1, 1, 0, 0}, {1, -1, 0, 0}, kI},
    // (3 + 6i + 3j)·(1 - i - j - k)/4, and indeed (3 + 1.5j - 1.5k)(1 + i + j + k) = 3 + 6i + 3j.
    {"quotient with a norm of 4", QuatDiv, {3, 6, 3, 0}, {1, 1, 1, 1}, {3, 0, 1.5, -1.5}},
    // The sum 1 + 2^-53 + 2^-105 lies above the double midpoint but rounds to it in 80 bits; the
    // tie then goes to the even 1.
    {"sum rounded first to 80 bits", QuatAdd, {1, 0, 0, 0}, {0x1.0000000000001p-53, 0, 0, 0}, kOne},
    // (1 + 2^-30)(1 - 2^-30) - 1 = -2^-60 survives in 80 bits; in doubles it would be 0.
    {"product kept in 80 bits", QuatMul, {1 + 0x1p-30, 1, 0, 0}, {1 - 0x1p-30, 1, 0, 0},
     {-0x1p-60, 2, 0, 0}},
    // The divisor's norm 1e400 is not stored, so it does not overflow: (1e200·1e200)/1e400.
    {"divisor norm beyond the double range", QuatDiv, {1e200, 0, 0, 0}, {1e200, 0, 0, 0}, kOne},
};

class QuaternionArithmeticExact : public testing::TestWithParam<BinaryCase> {};

TEST_P(QuaternionArithmeticExact, GivesTheExactResult)
{
    const BinaryCase& c = GetParam();
    const std::optional<Quaternion> r = c.operation(c.x, c.y);
    ASSERT_TRUE(r) << "the result is defined";
    EXPECT_QUAT_EQ(*r, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticExact, testing::ValuesIn(kBinaryCases),
                         NameField());

TEST(QuaternionArithmeticHamilton, IJKIsMinusOne)
{
    EXPECT_QUAT_EQ(QuatMul(QuatMul(kI, kJ), kK), kMinusOne);
}

TEST(QuaternionArithmeticSquare, IsFormedDirectly)
{
    EXPECT_QUAT_EQ(QuatSquare(kQ1), (Quaternion{-20, -4, -2, 8}));
    EXPECT_QUAT_EQ(QuatSquare({1, 0, 0, 1}), (Quaternion{0, 0, 0, 2}));
    // (1 + 2^-30)² - 1 keeps the 2^-60 that a double square would lose.
    EXPECT_QUAT_EQ(QuatSquare({1 + 0x1p-30, 1, 0, 0}), (Quaternion{0x1p-29 + 0x1p-60, 2 + 0x1p-29, 0, 0}));
}

TEST(QuaternionArithmeticAbs, IsTheRootOfTheSumOfSquares)
{
    const Quaternion r = QuatAbs(kQ1);
    EXPECT_QUAT_EQ(r, (Quaternion{std::sqrt(22.0), 0, 0, 0}));
    EXPECT_EQ(r.a, 4.69041575982343) << "four decimals and beyond as the calculator shows them";
    EXPECT_QUAT_EQ(QuatAbs({-3, 4, 0, 0}), (Quaternion{5, 0, 0, 0}));
    EXPECT_QUAT_EQ(QuatAbs({1, 1, 1, 1}), (Quaternion{2, 0, 0, 0}));
    // The squares of 1e300 exceed the double range but not the 80-bit one.
    EXPECT_NEAR(QuatAbs({3e300, 0, 0, 4e300}).a, 5e300, 5e300 * 0x1p-52);
}

// --- the quotient ----------------------------------------------------------------------------

TEST(QuaternionArithmeticQuotient, DefaultInputsGiveTheFractions)
{
    // Q1·conj(Q2) = 6 - 10i - 8j + 8k over |Q2|² = 12; Q2·conj(Q1) = 6 + 10i + 8j - 8k over 22.
    // The numerators are exact, so each component is the fraction rounded (twice: 80 bits, double).
    const std::optional<Quaternion> r = QuatDiv(kQ1, kQ2);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->a, 0.5);
    EXPECT_DOUBLE_EQ(r->b, -5.0 / 6);
    EXPECT_DOUBLE_EQ(r->c, -2.0 / 3);
    EXPECT_DOUBLE_EQ(r->d, 2.0 / 3);
    const std::optional<Quaternion> s = QuatDiv(kQ2, kQ1);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->a, 3.0 / 11);
    EXPECT_DOUBLE_EQ(s->b, 5.0 / 11);
    EXPECT_DOUBLE_EQ(s->c, 4.0 / 11);
    EXPECT_DOUBLE_EQ(s->d, -4.0 / 11);
}

struct ZeroDivisorCase {
    const char* name;
    Quaternion divisor;
};

const ZeroDivisorCase kZeroDivisors[] = {
    {"zero", {0, 0, 0, 0}},
    {"negative zeros", {-0.0, -0.0, -0.0, -0.0}},
};

class QuaternionArithmeticZeroDivisor : public testing::TestWithParam<ZeroDivisorCase> {};

TEST_P(QuaternionArithmeticZeroDivisor, IsUndefined)
{
    EXPECT_FALSE(QuatDiv({6, 1, 2, 3}, GetParam().divisor));
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticZeroDivisor, testing::ValuesIn(kZeroDivisors),
                         NameField());

struct DefinedQuotientCase {
    const char* name;
    Quaternion divisor;
};

// Divisors that a quotient through a² - d² and b² - c² could not handle.
const DefinedQuotientCase kDefinedQuotients[] = {
    {"default second input with b squared equal to c squared", kQ2},
    {"real divisor", {2, 0, 0, 0}},
    {"a equal to d", {3, 1, 2, 3}},
    {"b opposite to c", {2, 5, -5, 1}},
    {"tiny divisor whose norm only 80 bits hold", {1e-300, 0, 0, 0}},
};

class QuaternionArithmeticDefinedQuotient : public testing::TestWithParam<DefinedQuotientCase> {};

TEST_P(QuaternionArithmeticDefinedQuotient, IsDefinedAndMultipliesBackToTheDividend)
{
    const Quaternion x{6, 1, 2, 3};
    const Quaternion& y = GetParam().divisor;
    const std::optional<Quaternion> q = QuatDiv(x, y);
    ASSERT_TRUE(q);
    if (Norm(y) < 1) return;  // (x/y)·y would leave the double range
    const Quaternion back = QuatMul(*q, y);
    const double tolerance = 0x1p-51 * Norm(x);  // derived in the test of many quotients below
    EXPECT_NEAR(back.a, x.a, tolerance) << *q;
    EXPECT_NEAR(back.b, x.b, tolerance) << *q;
    EXPECT_NEAR(back.c, x.c, tolerance) << *q;
    EXPECT_NEAR(back.d, x.d, tolerance) << *q;
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticDefinedQuotient, testing::ValuesIn(kDefinedQuotients),
                         NameField());

// --- overflow ---------------------------------------------------------------------------------

struct OverflowCase {
    const char* name;
    std::function<void()> operation;
};

const OverflowCase kOverflowCases[] = {
    {"sum of two 1e308", [] { QuatAdd({1e308, 0, 0, 0}, {1e308, 0, 0, 0}); }},
    {"difference in the k part", [] { QuatSub({0, 0, 0, 1e308}, {0, 0, 0, -1e308}); }},
    {"product", [] { QuatMul({1e200, 0, 0, 0}, {0, 0, 1e200, 0}); }},
    {"square", [] { QuatSquare({0, 0, 1e155, 0}); }},
    {"doubled cross term of the square", [] { QuatSquare({1e154, 0, 1e154, 0}); }},
    {"absolute value", [] { QuatAbs({1.5e308, 1.5e308, 0, 0}); }},
    // 1e300·1e-100 / 1e-200 = 1e400.
    {"quotient by a tiny divisor", [] { QuatDiv({1e300, 0, 0, 0}, {1e-100, 0, 0, 0}); }},
    {"quotient in the k part", [] { QuatDiv({0, 1e300, 0, 0}, {0, 0, 1e-100, 0}); }},
};

class QuaternionArithmeticOverflow : public testing::TestWithParam<OverflowCase> {};

TEST_P(QuaternionArithmeticOverflow, RaisesTheOverflowFault)
{
    EXPECT_EQ(FaultOf(GetParam().operation), FaultKind::Overflow);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionArithmeticOverflow, testing::ValuesIn(kOverflowCases),
                         NameField());

TEST(QuaternionArithmeticOverflow, LargeButRepresentableResultsPass)
{
    EXPECT_EQ(QuatAdd({1e308, 0, 0, 0}, {-1e308, 0, 0, 0}).a, 0);
    EXPECT_NEAR(QuatMul({1e200, 0, 0, 0}, {1e-200, 0, 0, 0}).a, 1, 0x1p-52);
}

// --- against quaternions as 2×2 complex matrices ---------------------------------------------

// a + bi + cj + dk as [[a + bi, c + di], [-c + di, a - bi]]; the matrix product is the Hamilton
// product and the inverse matrix the inverse quaternion.
using C = std::complex<long double>;

struct Matrix {
    C m00, m01, m10, m11;
};

Matrix MatrixOf(const Quaternion& q)
{
    return {C(q.a, q.b), C(q.c, q.d), C(-q.c, q.d), C(q.a, -q.b)};
}

Matrix Product(const Matrix& x, const Matrix& y)
{
    return {x.m00 * y.m00 + x.m01 * y.m10, x.m00 * y.m01 + x.m01 * y.m11,
            x.m10 * y.m00 + x.m11 * y.m10, x.m10 * y.m01 + x.m11 * y.m11};
}

Matrix Inverse(const Matrix& x)
{
    const C det = x.m00 * x.m11 - x.m01 * x.m10;
    return {x.m11 / det, -x.m01 / det, -x.m10 / det, x.m00 / det};
}

Quaternion QuaternionOf(const Matrix& m)
{
    return {double(m.m00.real()), double(m.m00.imag()), double(m.m01.real()), double(m.m01.imag())};
}

// A fixed linear congruential sequence, so that every run checks the same operands.
struct Sequence {
    std::uint64_t state;
    std::uint64_t Next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    }
    int SmallInteger() { return static_cast<int>(Next() % 201) - 100; }
    double Real() { return (static_cast<double>(Next()) * 0x1p-53 - 0.5) * std::ldexp(1.0, static_cast<int>(Next() % 41) - 20); }
    Quaternion SmallIntegerQuaternion()
    {
        return {double(SmallInteger()), double(SmallInteger()), double(SmallInteger()), double(SmallInteger())};
    }
    Quaternion RealQuaternion() { return {Real(), Real(), Real(), Real()}; }
};

TEST(QuaternionArithmeticMatrix, ProductIsTheMatrixProductOnSmallIntegers)
{
    Sequence seq{1};
    for (int n = 0; n < 2000; ++n) {
        const Quaternion x = seq.SmallIntegerQuaternion();
        const Quaternion y = seq.SmallIntegerQuaternion();
        EXPECT_QUAT_EQ(QuatMul(x, y), QuaternionOf(Product(MatrixOf(x), MatrixOf(y))));
        if (HasFailure()) FAIL() << "x = " << x << ", y = " << y;
    }
}

TEST(QuaternionArithmeticMatrix, ProductAndQuotientAgreeWithTheMatricesOnReals)
{
    Sequence seq{2};
    for (int n = 0; n < 2000; ++n) {
        const Quaternion x = seq.RealQuaternion();
        const Quaternion y = seq.RealQuaternion();
        const Quaternion product = QuatMul(x, y);
        const std::optional<Quaternion> defined = QuatDiv(x, y);
        ASSERT_TRUE(defined) << x << " " << y;
        const Quaternion& quotient = *defined;
        const Quaternion p = QuaternionOf(Product(MatrixOf(x), MatrixOf(y)));
        const Quaternion q = QuaternionOf(Product(MatrixOf(x), Inverse(MatrixOf(y))));
        // Each side is a few 80-bit roundings (2^-64 each) of terms no larger than the norm of the
        // exact result, then one rounding to a double (2^-53 of the component at most): the sides
        // differ by less than 2^-52 of that norm plus a little, and 2^-51 holds.
        const double productTolerance = 0x1p-51 * Norm(x) * Norm(y);
        const double quotientTolerance = 0x1p-51 * Norm(x) / Norm(y);
        ASSERT_NEAR(product.a, p.a, productTolerance) << x << " " << y;
        ASSERT_NEAR(product.b, p.b, productTolerance) << x << " " << y;
        ASSERT_NEAR(product.c, p.c, productTolerance) << x << " " << y;
        ASSERT_NEAR(product.d, p.d, productTolerance) << x << " " << y;
        ASSERT_NEAR(quotient.a, q.a, quotientTolerance) << x << " " << y;
        ASSERT_NEAR(quotient.b, q.b, quotientTolerance) << x << " " << y;
        ASSERT_NEAR(quotient.c, q.c, quotientTolerance) << x << " " << y;
        ASSERT_NEAR(quotient.d, q.d, quotientTolerance) << x << " " << y;
    }
}

TEST(QuaternionArithmeticQuotient, TimesTheDivisorGivesBackTheDividend)
{
    // Each component of q = x/y is its exact value times (1 + δ), |δ| ≤ 2^-53 plus a few 80-bit
    // roundings, so |q - x/y| ≤ (2^-53 + 2^-60)·|x|/|y|. Multiplying back by y turns that into
    // (2^-53 + 2^-60)·|x|; the product's own 80-bit terms and its rounding to a double add at most
    // 2^-53·|x| + 2^-60·|x| more. Hence 2^-51·|x| holds with room to spare, per component. The
    // same bound covers x/x against 1.
    Sequence seq{3};
    for (int n = 0; n < 2000; ++n) {
        const Quaternion x = seq.RealQuaternion();
        const Quaternion y = seq.RealQuaternion();
        const std::optional<Quaternion> q = QuatDiv(x, y);
        ASSERT_TRUE(q) << x << " " << y;
        const Quaternion back = QuatMul(*q, y);
        const double tolerance = 0x1p-51 * Norm(x);
        ASSERT_NEAR(back.a, x.a, tolerance) << x << " " << y;
        ASSERT_NEAR(back.b, x.b, tolerance) << x << " " << y;
        ASSERT_NEAR(back.c, x.c, tolerance) << x << " " << y;
        ASSERT_NEAR(back.d, x.d, tolerance) << x << " " << y;
        const std::optional<Quaternion> one = QuatDiv(x, x);
        ASSERT_TRUE(one) << x;
        ASSERT_NEAR(one->a, 1, 0x1p-51) << x;
        ASSERT_NEAR(one->b, 0, 0x1p-51) << x;
        ASSERT_NEAR(one->c, 0, 0x1p-51) << x;
        ASSERT_NEAR(one->d, 0, 0x1p-51) << x;
    }
}

}  // namespace
