// The quaternion functions and powers: values derived by hand, complex inputs against the complex
// functions bit for bit, quaternions as 2×2 complex matrices whose matrix functions are computed
// another way, the independent reference table, identities, the undefined results and the faults.
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

#include "core/runtime.h"
#include "quaternion/complex.h"
#include "quaternion/quaternion.h"
#include "quaternion_printing.h"

using namespace quaternionen;


namespace {

// A function of one quaternion, with nothing where it is undefined.
using Unary = std::function<std::optional<Quaternion>(const Quaternion&)>;
using C = std::complex<long double>;

// One rounding to a double.
constexpr long double kEpsilon = 0x1p-53L;

bool Equal(const Quaternion& x, const Quaternion& y)
{
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d;
}

long double Norm(const Quaternion& q)
{
    return std::sqrt((long double)q.a * q.a + (long double)q.b * q.b + (long double)q.c * q.c
                     + (long double)q.d * q.d);
}

long double VectorNorm(const Quaternion& q)
{
    return std::sqrt((long double)q.b * q.b + (long double)q.c * q.c + (long double)q.d * q.d);
}

// The complex number a + θ·i that stands for q in its own plane.
C InPlane(const Quaternion& q)
{
    return {q.a, VectorNorm(q)};
}

// x^y where it is defined.
Quaternion Power(const Quaternion& x, const Quaternion& y)
{
    const std::optional<Quaternion> r = QuatPower(x, y);
    EXPECT_TRUE(r) << x << " to the power " << y << " is defined";
    return r.value_or(Quaternion{});
}

// f(q) where it is defined.
Quaternion Apply(const Unary& f, const Quaternion& q)
{
    const std::optional<Quaternion> r = f(q);
    EXPECT_TRUE(r) << "defined at " << q;
    return r.value_or(Quaternion{});
}

void ExpectNear(const Quaternion& actual, const Quaternion& expected, long double tolerance, const std::string& what)
{
    const auto t = static_cast<double>(tolerance);
    EXPECT_NEAR(actual.a, expected.a, t) << what << ": " << actual;
    EXPECT_NEAR(actual.b, expected.b, t) << what << ": " << actual;
    EXPECT_NEAR(actual.c, expected.c, t) << what << ": " << actual;
    EXPECT_NEAR(actual.d, expected.d, t) << what << ": " << actual;
}

std::string Text(const Quaternion& q)
{
    std::ostringstream out;
    out.precision(17);
    out << q;
    return out.str();
}

constexpr Quaternion kZero{0, 0, 0, 0};
constexpr Quaternion kOne{1, 0, 0, 0};
constexpr Quaternion kI{0, 1, 0, 0};
constexpr Quaternion kJ{0, 0, 1, 0};
constexpr Quaternion kK{0, 0, 0, 1};
constexpr Quaternion kQ1{1, -2, -1, 4};  // the calculator's default first input
constexpr Quaternion kQ2{3, 1, -1, 1};   // and its default second input

constexpr double kHalfPi = 1.5707963267948966;     // the double nearest to pi/2
constexpr double kQuarterPi = 0.7853981633974483;  // the double nearest to pi/4
// Correctly rounded values, each well away from a rounding boundary.
constexpr double kCos1 = 0.5403023058681398;
constexpr double kSin1 = 0.8414709848078965;
constexpr double kSinh1 = 1.1752011936438014;
constexpr double kCosh1 = 1.5430806348152437;
constexpr double kTan1 = 1.5574077246549023;
constexpr double kPi = 3.141592653589793;
// cos(kHalfPi) and sin(2·kHalfPi): what the double nearest to pi/2 leaves over.
constexpr double kCosHalfPi = 6.123233995736766e-17;
constexpr double kSinPi = 1.2246467991473532e-16;

// --- values derived by hand, exact to the double ---------------------------------------------

struct ExactCase {
    const char* name;
    std::function<Quaternion()> compute;
    Quaternion expected;
};

// A unit u = i, j or k squares to -1, so f(t·u) = Re f(t·i) + Im f(t·i)·u: the unit's own plane
// is the plane of i.
const ExactCase kExactCases[] = {
    {"exp of i", [] { return Apply(QuatExp, kI); }, {kCos1, kSin1, 0, 0}},
    {"exp of j", [] { return Apply(QuatExp, kJ); }, {kCos1, 0, kSin1, 0}},
    {"exp of k", [] { return Apply(QuatExp, kK); }, {kCos1, 0, 0, kSin1}},
    {"exp of minus k", [] { return Apply(QuatExp, {0, 0, 0, -1}); }, {kCos1, 0, 0, -kSin1}},
    {"sin of k is sinh 1 k", [] { return Apply(QuatSin, kK); }, {0, 0, 0, kSinh1}},
    {"cos of k is cosh 1", [] { return Apply(QuatCos, kK); }, {kCosh1, 0, 0, 0}},
    {"sinh of j is sin 1 j", [] { return Apply(QuatSinh, kJ); }, {0, 0, kSin1, 0}},
    {"cosh of k is cos 1", [] { return Apply(QuatCosh, kK); }, {kCos1, 0, 0, 0}},
    {"tanh of k is tan 1 k", [] { return Apply(QuatTanh, kK); }, {0, 0, 0, kTan1}},
    {"sinh of 1", [] { return Apply(QuatSinh, kOne); }, {kSinh1, 0, 0, 0}},
    {"tan of 1", [] { return Apply(QuatTan, kOne); }, {kTan1, 0, 0, 0}},
    {"ln of j is pi/2 j", [] { return Apply(QuatLn, kJ); }, {0, 0, kHalfPi, 0}},
    {"ln of minus k is minus pi/2 k", [] { return Apply(QuatLn, {0, 0, 0, -1}); }, {0, 0, 0, -kHalfPi}},
    // A negative real number takes the plane of i.
    {"ln of minus 1 is pi i", [] { return Apply(QuatLn, {-1, 0, 0, 0}); }, {0, kPi, 0, 0}},
    {"ln of 1", [] { return Apply(QuatLn, kOne); }, {0, 0, 0, 0}},
    {"sqrt of minus 1 keeps the cosine remainder", [] { return Apply(QuatSqrt, {-1, 0, 0, 0}); },
     {kCosHalfPi, 1, 0, 0}},
    {"sqrt of minus 4 is 2i", [] { return Apply(QuatSqrt, {-4, 0, 0, 0}); }, {2 * kCosHalfPi, 2, 0, 0}},
    {"sqrt of 4", [] { return Apply(QuatSqrt, {4, 0, 0, 0}); }, {2, 0, 0, 0}},
    {"sqrt of 0", [] { return Apply(QuatSqrt, kZero); }, {0, 0, 0, 0}},
    {"sin of the double nearest pi/2", [] { return Apply(QuatSin, {kHalfPi, 0, 0, 0}); }, {1, 0, 0, 0}},
    {"i squared keeps the sine remainder", [] { return Power(kI, {2, 0, 0, 0}); }, {-1, kSinPi, 0, 0}},
    {"k squared", [] { return Power(kK, {2, 0, 0, 0}); }, {-1, 0, 0, kSinPi}},
    // ln i = pi/2 i, times j is pi/2 k, and exp(pi/2 k) = cos(pi/2) + k.
    {"i to the power j", [] { return Power(kI, kJ); }, {kCosHalfPi, 0, 0, 1}},
    {"2 to the half", [] { return Power({2, 0, 0, 0}, {0.5, 0, 0, 0}); }, {1.4142135623730951, 0, 0, 0}},
    {"3 to the fifth", [] { return Power({3, 0, 0, 0}, {5, 0, 0, 0}); }, {243, 0, 0, 0}},
    {"2 to the minus third", [] { return Power({2, 0, 0, 0}, {-3, 0, 0, 0}); }, {0.125, 0, 0, 0}},
    {"exponent with negative zero parts is real", [] { return Power({2, 0, 0, 0}, {-3, -0.0, -0.0, -0.0}); },
     {0.125, 0, 0, 0}},
    {"0 squared", [] { return Power(kZero, {2, 0, 0, 0}); }, {0, 0, 0, 0}},
    {"0 to the 0", [] { return Power(kZero, kZero); }, {1, 0, 0, 0}},
    {"0 to a power with positive real part", [] { return Power(kZero, {0.5, 1, 0, 0}); }, {0, 0, 0, 0}},
    {"anything to the 0", [] { return Power(kQ1, kZero); }, {1, 0, 0, 0}},
};

class QuaternionFunctionsExact : public testing::TestWithParam<ExactCase> {};

TEST_P(QuaternionFunctionsExact, GivesTheDerivedDouble)
{
    const Quaternion r = GetParam().compute();
    EXPECT_TRUE(Equal(r, GetParam().expected)) << "actual " << Text(r) << ", expected " << Text(GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsExact, testing::ValuesIn(kExactCases),
                         NameField());

TEST(QuaternionFunctionsExact, ZeroPartsOfTheResultArePositive)
{
    // j and k of a complex argument's result are +0; so is every part of 0 to a positive power.
    for (const Quaternion& r : {Apply(QuatExp, {1, 2, -0.0, -0.0}), Apply(QuatSqrt, {4, -0.0, 0, 0}),
                                Power(kZero, {2, 1, 0, 0})}) {
        EXPECT_FALSE(std::signbit(r.c)) << r;
        EXPECT_FALSE(std::signbit(r.d)) << r;
    }
    const Quaternion zero = Power(kZero, {2, 1, 0, 0});
    EXPECT_FALSE(std::signbit(zero.a) || std::signbit(zero.b));
}

// --- complex arguments give the complex functions' values ------------------------------------

struct ComplexFunctionCase {
    const char* name;
    Unary function;
    std::function<std::optional<Complex>(const Complex&)> complexFunction;
};

const ComplexFunctionCase kComplexFunctionCases[] = {
    {"sqrt", QuatSqrt, ComplexSqrt},
    {"exp", QuatExp, ComplexExp},
    {"ln", QuatLn, ComplexLn},
    {"sin", QuatSin, ComplexSin},
    {"cos", QuatCos, ComplexCos},
    {"tan", QuatTan, ComplexTan},
    {"sinh", QuatSinh, ComplexSinh},
    {"cosh", QuatCosh, ComplexCosh},
    {"tanh", QuatTanh, ComplexTanh},
    {"cube", [](const Quaternion& q) { return QuatPower(q, {3, 0, 0, 0}); },
     [](const Complex& z) { return ComplexPower(z, 3); }},
    {"power minus 2.5", [](const Quaternion& q) { return QuatPower(q, {-2.5, 0, 0, 0}); },
     [](const Complex& z) { return ComplexPower(z, -2.5); }},
};

const Complex kComplexArguments[] = {
    {0.5, 0.75}, {-1.25, 2}, {3, -0.5}, {-2.5, -1.5}, {1, 0}, {-1.75, 0}, {0, 1.5}, {0, -0.25},
    {4.5, 3.25}, {0.3, -4}, {-3, -3}, {5, -1}, {-0.5, 0}, {20, 0.5}, {-2, -0.0}, {1e-100, 1e-100},
    {kHalfPi, 0}, {0, kHalfPi},
};

class QuaternionFunctionsComplexArgument : public testing::TestWithParam<ComplexFunctionCase> {};

TEST_P(QuaternionFunctionsComplexArgument, GivesTheComplexFunctionsValue)
{
    for (const Complex& z : kComplexArguments) {
        const std::string what = "z = " + Text({z.re, z.im, 0, 0});
        const std::optional<Quaternion> r = GetParam().function({z.re, z.im, 0, 0});
        const std::optional<Complex> w = GetParam().complexFunction(z);
        EXPECT_EQ(r.has_value(), w.has_value()) << what;
        if (!w || !r) continue;
        EXPECT_TRUE(SameBits(r->a, w->re) && SameBits(r->b, w->im)) << what << ": " << Text(*r);
        EXPECT_TRUE(SameBits(r->c, 0) && SameBits(r->d, 0)) << what << ": " << Text(*r);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsComplexArgument, testing::ValuesIn(kComplexFunctionCases),
                         NameField());

// --- quaternions as 2×2 complex matrices -----------------------------------------------------

// a + bi + cj + dk as [[a + bi, c + di], [-c + di, a - bi]]: the matrix product is the Hamilton
// product, so a power series in q is the same series in the matrix.
struct Matrix {
    C m00, m01, m10, m11;
};

Matrix MatrixOf(const Quaternion& q)
{
    return {C(q.a, q.b), C(q.c, q.d), C(-q.c, q.d), C(q.a, -q.b)};
}

Quaternion QuaternionOf(const Matrix& m)
{
    return {double(m.m00.real()), double(m.m00.imag()), double(m.m01.real()), double(m.m01.imag())};
}

Matrix operator*(const Matrix& x, const Matrix& y)
{
    return {x.m00 * y.m00 + x.m01 * y.m10, x.m00 * y.m01 + x.m01 * y.m11,
            x.m10 * y.m00 + x.m11 * y.m10, x.m10 * y.m01 + x.m11 * y.m11};
}

// f(M) by Sylvester's formula over the two distinct eigenvalues of M:
// f(M) = (f(λ1)·(M - λ2) - f(λ2)·(M - λ1)) / (λ1 - λ2).
Matrix Sylvester(const Matrix& m, C (*f)(C))
{
    const C halfTrace = (m.m00 + m.m11) / 2.0L;
    const C root = std::sqrt(halfTrace * halfTrace - (m.m00 * m.m11 - m.m01 * m.m10));
    const C l1 = halfTrace + root, l2 = halfTrace - root;
    const C f1 = f(l1), f2 = f(l2), gap = l1 - l2;
    const auto entry = [&](C value, C shift1, C shift2) { return (f1 * (value - shift2) - f2 * (value - shift1)) / gap; };
    return {entry(m.m00, l1, l2), entry(m.m01, 0, 0), entry(m.m10, 0, 0), entry(m.m11, l1, l2)};
}

// exp(M) by its Taylor series after halving M until it is small, then squaring back.
Matrix ExpSeries(const Matrix& argument)
{
    Matrix m = argument;
    int halvings = 0;
    while (std::abs(m.m00) + std::abs(m.m01) + std::abs(m.m10) + std::abs(m.m11) > 0.5L) {
        m = {m.m00 / 2.0L, m.m01 / 2.0L, m.m10 / 2.0L, m.m11 / 2.0L};
        ++halvings;
    }
    Matrix sum{1, 0, 0, 1}, term{1, 0, 0, 1};
    for (int n = 1; n <= 30; ++n) {
        term = term * m;
        term = {term.m00 / C(n), term.m01 / C(n), term.m10 / C(n), term.m11 / C(n)};
        sum = {sum.m00 + term.m00, sum.m01 + term.m01, sum.m10 + term.m10, sum.m11 + term.m11};
    }
    for (int n = 0; n < halvings; ++n) sum = sum * sum;
    return sum;
}

struct FunctionCase {
    const char* name;
    Unary function;
    C (*value)(C);       // the complex function
    C (*derivative)(C);  // and its derivative
    Matrix (*reference)(const Matrix&);
};

const FunctionCase kFunctionCases[] = {
    {"sqrt", QuatSqrt, [](C z) { return std::sqrt(z); }, [](C z) { return 0.5L / std::sqrt(z); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::sqrt(z); }); }},
    {"exp", QuatExp, [](C z) { return std::exp(z); }, [](C z) { return std::exp(z); }, ExpSeries},
    {"ln", QuatLn, [](C z) { return std::log(z); }, [](C z) { return 1.0L / z; },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::log(z); }); }},
    {"sin", QuatSin, [](C z) { return std::sin(z); }, [](C z) { return std::cos(z); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::sin(z); }); }},
    {"cos", QuatCos, [](C z) { return std::cos(z); }, [](C z) { return -std::sin(z); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::cos(z); }); }},
    {"tan", QuatTan, [](C z) { return std::tan(z); }, [](C z) { return 1.0L / (std::cos(z) * std::cos(z)); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::tan(z); }); }},
    {"sinh", QuatSinh, [](C z) { return std::sinh(z); }, [](C z) { return std::cosh(z); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::sinh(z); }); }},
    {"cosh", QuatCosh, [](C z) { return std::cosh(z); }, [](C z) { return std::sinh(z); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::cosh(z); }); }},
    {"tanh", QuatTanh, [](C z) { return std::tanh(z); }, [](C z) { return 1.0L / (std::cosh(z) * std::cosh(z)); },
     [](const Matrix& m) { return Sylvester(m, [](C z) { return std::tanh(z); }); }},
};

// How far a component of f(q) may be off, in units of one rounding to a double.
//
// f(q) is w = F(a + θ·i) with θ stored, then Re w and (Im w / θ)·(b, c, d). The stored θ moves the
// argument by up to ε·θ, which moves w by |F'|·ε·θ. Inside F, the stored argument angle and
// modulus and the 80-bit sine, cosine and exponentials move w by about ε·|F'|·|z| + 3ε·|w| (also
// the cancellation of sinh near 0 and of the tangent denominators, whose size |F'| or cosh θ
// bounds here, since |sin z|² + |cos z|² = cosh 2θ); the stored parts of w, the quotient by θ and
// the stored products add 2ε·|w|. So 8ε·(|w| + |F'|·(|z| + 1)) bounds every component. With
// `acrossPlane`, an argument that was itself rounded, off its plane, moves the result by up to
// |Im w|/θ times that rounding, which (|z| + 1) scales in the same way.
long double FunctionTolerance(const FunctionCase& f, const Quaternion& q, bool acrossPlane = false)
{
    const C z = InPlane(q);
    const C w = f.value(z);
    long double slope = std::abs(f.derivative(z));
    if (acrossPlane && z.imag() > 0) slope += std::abs(w.imag()) / z.imag();
    return 8 * kEpsilon * (std::abs(w) + slope * (std::abs(z) + 1));
}

// A fixed linear congruential sequence, so that every run checks the same arguments.
struct Sequence {
    std::uint64_t state;
    std::uint64_t Next()
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 11;
    }
    double Uniform(double limit) { return (static_cast<double>(Next()) * 0x1p-53 * 2 - 1) * limit; }
    Quaternion Within(double limit) { return {Uniform(limit), Uniform(limit), Uniform(limit), Uniform(limit)}; }
};

class QuaternionFunctionsMatrix : public testing::TestWithParam<FunctionCase> {};

TEST_P(QuaternionFunctionsMatrix, AgreesWithTheMatrixFunction)
{
    // Vector parts of at least 1/4: Sylvester's formula divides by 2θ.
    const FunctionCase& f = GetParam();
    Sequence seq{4};
    int checked = 0;
    while (checked < 1000) {
        const Quaternion q = seq.Within(2);
        if (VectorNorm(q) < 0.25L) continue;
        ++checked;
        const std::optional<Quaternion> r = f.function(q);
        ASSERT_TRUE(r) << q;
        ExpectNear(*r, QuaternionOf(f.reference(MatrixOf(q))), FunctionTolerance(f, q), "q = " + Text(q));
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsMatrix, testing::ValuesIn(kFunctionCases),
                         NameField());

// The case of the function with this name, or nullptr.
const FunctionCase* FindCase(std::string_view name)
{
    for (const FunctionCase& f : kFunctionCases)
        if (f.name == name) return &f;
    return nullptr;
}

const FunctionCase& CaseOf(std::string_view name)
{
    const FunctionCase* f = FindCase(name);
    if (f == nullptr) std::abort();
    return *f;
}

// x^y = exp(ln(x)·y). L = ln x is off by at most 2·FunctionTolerance (the norm of four components);
// M = L·y then by |ΔL|·|y|, plus 2ε·|M| for its stores and ε·|L|·|y| for its 80-bit terms (or for
// a y that was itself rounded), which exp turns into |x^y|·|ΔM|; and exp adds its own tolerance
// at M. `acrossPlane` as for the functions, for a rounded x.
long double PowerTolerance(const Quaternion& x, const Quaternion& y, bool acrossPlane = false)
{
    const Quaternion l = Apply(QuatLn, x);
    const Quaternion m = QuatMul(l, y);
    const long double lnError = 2 * FunctionTolerance(CaseOf("ln"), x, acrossPlane);
    const long double mError = lnError * Norm(y) + 2 * kEpsilon * Norm(m) + kEpsilon * Norm(l) * Norm(y);
    return std::exp((long double)m.a) * mError + FunctionTolerance(CaseOf("exp"), m);
}

TEST(QuaternionFunctionsMatrix, PowerAgreesWithTheMatrixExponentialOfTheLogarithmTimesTheExponent)
{
    const FunctionCase& ln = CaseOf("ln");
    Sequence seq{5};
    int checked = 0;
    while (checked < 1000) {
        const Quaternion x = seq.Within(2), y = seq.Within(2);
        if (VectorNorm(x) < 0.25L) continue;
        ++checked;
        const std::optional<Quaternion> r = QuatPower(x, y);
        ASSERT_TRUE(r) << x << " " << y;
        const Quaternion expected = QuaternionOf(ExpSeries(ln.reference(MatrixOf(x)) * MatrixOf(y)));
        ExpectNear(*r, expected, PowerTolerance(x, y), "x = " + Text(x) + ", y = " + Text(y));
        if (HasFailure()) return;
    }
}

// --- the independent reference table ---------------------------------------------------------

struct ReferenceRow {
    std::string op;
    Quaternion x, y, expected;
};

std::vector<ReferenceRow> ReadReferenceTable()
{
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "quaternion-reference.tsv";
    std::ifstream in(path);
    std::vector<ReferenceRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("op\t", 0) == 0) continue;
        std::istringstream fields(line);
        ReferenceRow row;
        std::string value;
        std::getline(fields, row.op, '\t');
        double v[12];
        for (double& component : v) {
            std::getline(fields, value, '\t');
            component = std::strtod(value.c_str(), nullptr);
        }
        row.x = {v[0], v[1], v[2], v[3]};
        row.y = {v[4], v[5], v[6], v[7]};
        row.expected = {v[8], v[9], v[10], v[11]};
        rows.push_back(row);
    }
    return rows;
}

// The inputs are decimals, each rounded to a double here (ε of its size) but not in the table.
TEST(QuaternionFunctionsReference, AgreesWithTheIndependentTable)
{
    const std::vector<ReferenceRow> rows = ReadReferenceTable();
    ASSERT_EQ(rows.size(), 240u);
    for (const ReferenceRow& row : rows) {
        const std::string what = row.op + " of " + Text(row.x) + ", " + Text(row.y);
        std::optional<Quaternion> r;
        long double tolerance = 0;
        if (row.op == "mul") {
            r = QuatMul(row.x, row.y);
            // The product's own 2^-52 (see the arithmetic tests) and ε for each rounded operand.
            tolerance = 4 * kEpsilon * Norm(row.x) * Norm(row.y);
        } else if (row.op == "div") {
            r = QuatDiv(row.x, row.y);
            tolerance = 4 * kEpsilon * Norm(row.x) / Norm(row.y);
        } else if (row.op == "pow") {
            r = QuatPower(row.x, row.y);
            tolerance = PowerTolerance(row.x, row.y, true);
        } else {
            const FunctionCase* f = FindCase(row.op);
            ASSERT_NE(f, nullptr) << what;
            r = f->function(row.x);
            tolerance = FunctionTolerance(*f, row.x, true);
        }
        ASSERT_TRUE(r) << what;
        ExpectNear(*r, row.expected, tolerance, what);
    }
}

// --- identities ------------------------------------------------------------------------------

// Arguments for the identities: named ones, then a fixed sequence within ±2.
std::vector<Quaternion> IdentityArguments()
{
    std::vector<Quaternion> arguments = {
        kQ1, kQ2, kI, kJ, kK, {1, 0, 0, 1}, {-4, 0, 0, 0}, {-1, 0, 1e-10, 0}, {0.5, 0, 0, 1e-300},
        {kQuarterPi, 0, 0, -kQuarterPi}, {3, 0.25, -0.5, 1}, {-2, 1, 1, 1},
    };
    Sequence seq{6};
    for (int n = 0; n < 500; ++n) arguments.push_back(seq.Within(2));
    return arguments;
}

TEST(QuaternionFunctionsIdentity, SquareRootSquaredGivesBackTheArgument)
{
    // √q·√q: each component of √q is off by at most e, the norm by 2e; the product turns that into
    // 2·|√q|·2e and adds ε·|q| per component in its rounding (plus 80-bit terms).
    for (const Quaternion& q : IdentityArguments()) {
        const Quaternion root = Apply(QuatSqrt, q);
        const long double e = FunctionTolerance(CaseOf("sqrt"), q);
        ExpectNear(QuatMul(root, root), q, 4 * Norm(root) * e + 2 * kEpsilon * Norm(q), "q = " + Text(q));
    }
}

TEST(QuaternionFunctionsIdentity, ExponentialOfTheLogarithmGivesBackTheArgument)
{
    // ln q is off by 2e in norm, which exp turns into |q|·2e; exp adds its own tolerance.
    for (const Quaternion& q : IdentityArguments()) {
        const std::optional<Quaternion> l = QuatLn(q);
        ASSERT_TRUE(l) << q;
        const long double e = FunctionTolerance(CaseOf("ln"), q);
        ExpectNear(QuatExp(*l), q, Norm(q) * 2 * e + FunctionTolerance(CaseOf("exp"), *l), "q = " + Text(q));
    }
}

TEST(QuaternionFunctionsIdentity, SineSquaredPlusCosineSquaredIsOne)
{
    // sin q and cos q are off by 2e in norm each; squaring doubles that times the norm, and the two
    // products and their sum round once each.
    for (const Quaternion& q : IdentityArguments()) {
        const Quaternion s = Apply(QuatSin, q), c = Apply(QuatCos, q);
        const Quaternion sum = QuatAdd(QuatMul(s, s), QuatMul(c, c));
        const long double eS = FunctionTolerance(CaseOf("sin"), q), eC = FunctionTolerance(CaseOf("cos"), q);
        const long double squares = Norm(s) * Norm(s) + Norm(c) * Norm(c);
        ExpectNear(sum, kOne, 4 * Norm(s) * eS + 4 * Norm(c) * eC + 4 * kEpsilon * squares, "q = " + Text(q));
    }
}

TEST(QuaternionFunctionsIdentity, SquareAsAPowerIsTheProductWithItself)
{
    // F(z) = z² with F'(z) = 2z in the functions' tolerance; the product rounds once more.
    for (const Quaternion& x : IdentityArguments()) {
        const long double m = Norm(x);
        const long double tolerance = 8 * kEpsilon * (m * m + 2 * m * (m + 1)) + 2 * kEpsilon * m * m;
        ExpectNear(Power(x, {2, 0, 0, 0}), QuatMul(x, x), tolerance, "x = " + Text(x));
    }
}

TEST(QuaternionFunctionsIdentity, PowerOneIsTheBase)
{
    // The stored angle (π·ε at most) and modulus and the stored parts: well within 16ε.
    for (const Quaternion& x : IdentityArguments()) {
        if (Norm(x) == 0) continue;
        ExpectNear(Power(x, {1, 0, 0, 0}), x, 16 * kEpsilon * (Norm(x) + 1), "x = " + Text(x));
    }
}

// --- the real helpers and the argument ---------------------------------------------------------

struct ArgCase {
    const char* name;
    Complex z;
    double expected;
};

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
    EXPECT_EQ(ComplexArg(GetParam().z), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsArg, testing::ValuesIn(kArgCases),
                         NameField());

struct RealPowerCase {
    const char* name;
    long double m, w, expected;
};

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
    EXPECT_EQ(RealPower(GetParam().m, GetParam().w), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsRealPower, testing::ValuesIn(kRealPowerCases),
                         NameField());

TEST(QuaternionFunctionsRealPower, FractionGoesThroughTheLogarithm)
{
    EXPECT_NEAR(static_cast<double>(RealPower(4, 0.5L)), 2, 0x1p-51);
    EXPECT_NEAR(static_cast<double>(RealPower(8, -1.0L / 3)), 0.5, 0x1p-52);
}

TEST(QuaternionFunctionsHyperbolicPair, ComesFromOneExponential)
{
    long double sh = -1, ch = -1;
    SinhCosh(0, sh, ch);
    EXPECT_EQ(sh, 0);
    EXPECT_EQ(ch, 1);
    SinhCosh(std::log(2.0L), sh, ch);  // (2 - 1/2)/2 and (2 + 1/2)/2
    EXPECT_NEAR(static_cast<double>(sh), 0.75, 0x1p-60);
    EXPECT_NEAR(static_cast<double>(ch), 1.25, 0x1p-60);
    EXPECT_EQ(SignOf(-0.0L), 0);
    EXPECT_EQ(SignOf(-3), -1);
    EXPECT_EQ(SignOf(1e-4000L), 1);
}

// --- undefined results -----------------------------------------------------------------------

struct UndefinedCase {
    const char* name;
    std::function<std::optional<Quaternion>()> operation;
    bool undefined;
};

const UndefinedCase kUndefinedCases[] = {
    {"ln of 0", [] { return QuatLn(kZero); }, true},
    {"ln of negative zeros", [] { return QuatLn({-0.0, -0.0, -0.0, -0.0}); }, true},
    {"ln of 1 plus k", [] { return QuatLn({1, 0, 0, 1}); }, false},
    {"ln of minus 1", [] { return QuatLn({-1, 0, 0, 0}); }, false},
    {"ln of a tiny value", [] { return QuatLn({0x1p-1074, 0, 0, 0}); }, false},
    {"ln of a tiny j part", [] { return QuatLn({0, 0, 0x1p-1074, 0}); }, false},
    // cos(2·kHalfPi) rounds to -1 in 80 bits and cosh of 0 or of 2e-20 to 1.
    {"tan at the double nearest pi/2", [] { return QuatTan({kHalfPi, 0, 0, 0}); }, true},
    {"tan next to pi/2 with a tiny j part", [] { return QuatTan({kHalfPi, 0, 1e-20, 0}); }, true},
    {"tan of pi/4 minus pi/4 k", [] { return QuatTan({kQuarterPi, 0, 0, -kQuarterPi}); }, false},
    {"tan of 1", [] { return QuatTan(kOne); }, false},
    {"tanh at i times the double nearest pi/2", [] { return QuatTanh({0, kHalfPi, 0, 0}); }, true},
    {"tanh at k times the double nearest pi/2", [] { return QuatTanh({0, 0, 0, kHalfPi}); }, true},
    {"tanh of k", [] { return QuatTanh(kK); }, false},
    {"0 to the power 5i", [] { return QuatPower(kZero, {0, 5, 0, 0}); }, true},
    {"0 to the power j plus k", [] { return QuatPower(kZero, {-0.0, 0, 1, 1}); }, true},
    {"0 to the power 1 plus i", [] { return QuatPower(kZero, {1, 1, 0, 0}); }, false},
    {"0 to the power 0", [] { return QuatPower(kZero, kZero); }, false},
    {"Q1 to the power Q2", [] { return QuatPower(kQ1, kQ2); }, false},
};

class QuaternionFunctionsUndefined : public testing::TestWithParam<UndefinedCase> {};

TEST_P(QuaternionFunctionsUndefined, GivesNoResult)
{
    EXPECT_EQ(GetParam().operation().has_value(), !GetParam().undefined);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsUndefined, testing::ValuesIn(kUndefinedCases),
                         NameField());

// --- faults ----------------------------------------------------------------------------------

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    std::optional<FaultKind> expected;  // none: the operation passes
};

const FaultCase kFaultCases[] = {
    {"exp of real part 1000", [] { Apply(QuatExp, {1000, 0, 0, 0}); }, FaultKind::Overflow},
    {"exp of 1000 plus k", [] { Apply(QuatExp, {1000, 0, 0, 1}); }, FaultKind::Overflow},
    {"exp beyond the 80-bit range", [] { Apply(QuatExp, {20000, 0, 0, 0}); }, FaultKind::Overflow},
    {"vector norm beyond the double range", [] { Apply(QuatExp, {0, 1.5e308, 1.5e308, 0}); }, FaultKind::Overflow},
    {"modulus beyond the double range", [] { Apply(QuatSqrt, {1.5e308, 1.5e308, 0, 0}); }, FaultKind::Overflow},
    {"2 to the 1e10 goes through the logarithm", [] { Power({2, 0, 0, 0}, {1e10, 0, 0, 0}); },
     FaultKind::Overflow},
    {"second input to the power 1e10 minus 2i minus j plus 4k", [] { Power(kQ2, {1e10, -2, -1, 4}); },
     FaultKind::Overflow},
    {"whole power beyond the 80-bit range", [] { Power({2, 0, 0, 0}, {20000, 0, 0, 0}); }, FaultKind::Overflow},
    {"sinh beyond the double range", [] { Apply(QuatSinh, {1000, 0, 0, 0}); }, FaultKind::Overflow},
    {"cosh with a reciprocal beyond the 80-bit range", [] { Apply(QuatCosh, {-11357.5, 0, 0, 0}); },
     FaultKind::Overflow},
    {"sin with a hyperbolic argument beyond the 80-bit range", [] { Apply(QuatSin, {0, 0, 20000, 0}); },
     FaultKind::Overflow},
    {"sinh of minus 1e10", [] { Apply(QuatSinh, {-1e10, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"tanh of minus 1e10", [] { Apply(QuatTanh, {-1e10, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"0 to the power minus 1", [] { Power(kZero, {-1, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"0 to the power minus a half", [] { Power(kZero, {-0.5, 0, 0, 0}); }, FaultKind::ZeroDivide},
    {"0 to the power minus 1 plus 2i", [] { Power(kZero, {-1, 2, 0, 0}); }, FaultKind::ZeroDivide},
    {"sin of real part 1e19", [] { Apply(QuatSin, {1e19, 0, 0, 1}); }, FaultKind::InvalidOperation},
    {"cos at exactly minus 2^63", [] { Apply(QuatCos, {-0x1p63, 0, 0, 0}); }, FaultKind::InvalidOperation},
    {"tan doubles 2^62 to 2^63", [] { Apply(QuatTan, {0x1p62, 0, 0, 0}); }, FaultKind::InvalidOperation},
    {"sin just below 2^63", [] { Apply(QuatSin, {0x1.fffffffffffffp62, 0, 0, 0}); }, std::nullopt},
    {"sinh of a vector part 1e19", [] { Apply(QuatSinh, {0, 0, 6e18, 8e18}); }, FaultKind::InvalidOperation},
    // The sine and cosine come before the exponential that would overflow.
    {"exp computes its sine first", [] { Apply(QuatExp, {1e4, 0, 1e19, 0}); }, FaultKind::InvalidOperation},
    {"angle times exponent reaches 2^63", [] { Power({-1, 0, 0, 0}, {1e19, 0, 0, 0}); },
     FaultKind::InvalidOperation},
};

class QuaternionFunctionsFault : public testing::TestWithParam<FaultCase> {};

TEST_P(QuaternionFunctionsFault, RaisesTheFault)
{
    EXPECT_EQ(FaultOf(GetParam().operation), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsFault, testing::ValuesIn(kFaultCases),
                         NameField());

TEST(QuaternionFunctionsFault, HyperbolicPairFaults)
{
    long double sh, ch;
    EXPECT_EQ(FaultOf([&] { SinhCosh(-1e10L, sh, ch); }), FaultKind::ZeroDivide);
    EXPECT_EQ(FaultOf([&] { SinhCosh(-11357.5L, sh, ch); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { SinhCosh(11357, sh, ch); }), FaultKind::Overflow);
    EXPECT_EQ(FaultOf([&] { RealPower(0.5L, -20000); }), FaultKind::ZeroDivide);  // 0.5^20000 underflows to 0
    EXPECT_EQ(FaultOf([&] { RealPower(0, -3); }), FaultKind::ZeroDivide);
}

// --- agreement with std::complex on quaternions a + b·i ---------------------------------------

// Parts 0 or at least 1/4 in magnitude: sinh near 0 comes from a difference of two halves and is
// accurate only relative to 1, not to itself.
const std::complex<double> kStdComplexArguments[] = {
    {0.5, 0.75}, {-1.25, 2}, {3, -0.5}, {-2.5, -1.5}, {1, 0}, {-1.75, 0}, {0, 1.5},
    {0, -0.25}, {4.5, 3.25}, {0.3, -4}, {-3, -3}, {5, -1}, {-0.5, 0}, {20, 0.5},
};

// Within ulps of the modulus of the reference value: each part carries the roundings of a
// stored argument or modulus and of its own product.
void ExpectCloseToStdComplex(const Quaternion& r, C expected, double ulps, const std::string& what)
{
    const double tolerance = ulps * 0x1p-52 * static_cast<double>(std::abs(expected));
    EXPECT_NEAR(r.a, static_cast<double>(expected.real()), tolerance) << what;
    EXPECT_NEAR(r.b, static_cast<double>(expected.imag()), tolerance) << what;
    EXPECT_EQ(r.c, 0) << what;
    EXPECT_EQ(r.d, 0) << what;
}

class QuaternionFunctionsStdComplex : public testing::TestWithParam<FunctionCase> {};

TEST_P(QuaternionFunctionsStdComplex, AgreesWithoutJAndK)
{
    for (const std::complex<double> z : kStdComplexArguments) {
        const std::optional<Quaternion> r = GetParam().function({z.real(), z.imag(), 0, 0});
        ASSERT_TRUE(r);
        ExpectCloseToStdComplex(*r, GetParam().value(C(z)), 1,
                                "z = " + std::to_string(z.real()) + " + " + std::to_string(z.imag()) + "i");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuaternionFunctionsStdComplex, testing::ValuesIn(kFunctionCases),
                         NameField());

TEST(QuaternionFunctionsStdComplex, PowerAgreesWithoutJAndK)
{
    for (const double w : {3.0, -2.0, 0.5, 2.5, -1.25, 7.0}) {
        for (const std::complex<double> z : kStdComplexArguments) {
            const Quaternion r = Power({z.real(), z.imag(), 0, 0}, {w, 0, 0, 0});
            // The stored argument and modulus carry half an ulp each, which the exponent multiplies.
            ExpectCloseToStdComplex(r, std::pow(C(z), static_cast<long double>(w)), 1 + 2 * std::fabs(w),
                                    "z = " + std::to_string(z.real()) + " + " + std::to_string(z.imag())
                                        + "i, w = " + std::to_string(w));
        }
    }
}

}  // namespace
