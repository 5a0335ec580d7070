// The gamma function and the integrals Si, Ci and Ei.
//
// Γ(x): reduction to [1, 2] by Γ(x + 1) = x·Γ(x), then the eight-term polynomial for Γ(1 + u),
// 0 <= u <= 1 (Abramowitz and Stegun 6.1.36), absolute error at most 3e-7 on Γ(1 + u), so about
// 3e-7 relative to Γ(x). Whole arguments 1 to 43 give factorials exact up to the rounding of the
// product. Writes EvalError 4 at the poles and above 43; a subnormal argument overflows when
// 1/x is stored.
//
// Si, Ci, Ei: their power series, each term taken from the previous one through the logarithm
// of its magnitude, summed until a term changes the sum by less than 1e-4. The alternating sums of
// Si and Ci cancel: their largest term is about 2.7e10 at x = 30, and beyond 30 the cancellation
// eats the digits that the stop at 1e-4 promises (wrong from the second or third decimal at 35),
// so they end at 30. Ci uses Euler's constant with five decimals only (about 4.4e-6 too large).
// Write EvalError 2 outside 0 < x <= 30 (Si, Ci) and 0 < x < 40 (Ei).
#include "special/gamma_integrals.h"

#include <cmath>

#include "core/runtime.h"
#include "interpreter/interpreter.h"

namespace {

constexpr double kGammaUpperLimit = 43;

// Γ(1 + u) on 0 <= u <= 1, degree 8, b_0 to b_8.
constexpr double kGammaCoefficients[] = {
    1,
    -0.577191652,
    0.988205891,
    -0.897056937,
    0.918206857,
    -0.756704078,
    0.482199394,
    -0.193527818,
    0.035868343,
};

constexpr long double kSumChangeLimit = 0.0001L;

bool IsPole(double x)
{
    return x <= 0 && x == std::trunc(x);
}

bool IsOdd(std::int32_t k)
{
    return k % 2 != 0;
}

long double LnOf(std::int32_t k)
{
    return Ln(static_cast<long double>(k));
}

// The rest of the upward loop of Gamma once the running factor f is 0: every further division
// only flips the sign of the zero for a negative divisor, and x ends at 1 plus its fractional part.
void FinishUpwardLoopAtZero(double& x, double& f)
{
    if (x < 0) {
        const long double negativeDivisors = std::floor(-static_cast<long double>(x)) + 1;
        if (std::fmod(negativeDivisors, 2.0L) != 0) f = -f;
    }
    x = Store(static_cast<long double>(x) - std::floor(static_cast<long double>(x)));  // exact
    x = Store(static_cast<long double>(x) + 1);
}

}  // namespace

double Gamma(double x)
{
    if (IsPole(x) || x > kGammaUpperLimit) {
        EvalError = kEvalTooLarge;
        return 0;
    }
    double f = 1;
    while (x > 2) {
        x = Store(static_cast<long double>(x) - 1);
        f = Store(static_cast<long double>(f) * x);
    }
    while (x < 1) {
        f = Store(Divide(f, x));
        x = Store(static_cast<long double>(x) + 1);
        // Far below 0 the factor underflows to 0 long before the loop would end.
        if (f == 0 && x < 1) FinishUpwardLoopAtZero(x, f);
    }
    x = Store(static_cast<long double>(x) - 1);
    double p = kGammaCoefficients[8];
    for (int k = 7; k >= 0; --k) p = Store(static_cast<long double>(p) * x + kGammaCoefficients[k]);
    return Store(static_cast<long double>(f) * p);
}

namespace {

constexpr double kTrigIntegralUpperLimit = 30;
constexpr double kExponentialIntegralUpperLimit = 40;
constexpr long double kEulerFiveDecimals = 0.57722L;
constexpr long double kEulerElevenDecimals = 0.57722156649L;

bool ChangeBelowLimit(double s, double sOld)
{
    return std::fabs(static_cast<long double>(s) - sOld) < kSumChangeLimit;
}

}  // namespace

double SineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        EvalError = kEvalArithmetic;
        return 0;
    }
    double s = x;
    double L = Store(Ln(x));
    std::int32_t k = 1;
    double sOld;
    do {
        L = Store(2 * Ln(x) + L + LnOf(k) - LnOf(k + 1) - 2 * LnOf(k + 2));
        const double t = Store(Exp(L));
        sOld = s;
        s = IsOdd((k - 1) / 2) ? Store(static_cast<long double>(s) + t)
                               : Store(static_cast<long double>(s) - t);
        k += 2;
    } while (!ChangeBelowLimit(s, sOld));
    return s;
}

double CosineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        EvalError = kEvalArithmetic;
        return 0;
    }
    double s = Store(Ln(x) + kEulerFiveDecimals - static_cast<long double>(x) * x / 4);
    double L = Store(2 * Ln(static_cast<long double>(x) / 2));
    std::int32_t k = 2;
    double sOld;
    do {
        L = Store(2 * Ln(x) + L + LnOf(k) - LnOf(k + 1) - 2 * LnOf(k + 2));
        const double t = Store(Exp(L));
        sOld = s;
        s = IsOdd(k / 2) ? Store(static_cast<long double>(s) + t)
                         : Store(static_cast<long double>(s) - t);
        k += 2;
    } while (!ChangeBelowLimit(s, sOld));
    return s;
}

double ExponentialIntegral(double x)
{
    if (x <= 0 || x >= kExponentialIntegralUpperLimit) {
        EvalError = kEvalArithmetic;
        return 0;
    }
    double s = Store(Ln(x) + x + kEulerElevenDecimals + static_cast<long double>(x) * x / 4);
    double L = Store(2 * Ln(static_cast<long double>(x) / 2));
    std::int32_t k = 2;
    double sOld;
    do {
        L = Store(Ln(x) + L + LnOf(k) - 2 * LnOf(k + 1));
        sOld = s;
        s = Store(Exp(L) + s);
        k += 1;
    } while (!ChangeBelowLimit(s, sOld));
    return s;
}
