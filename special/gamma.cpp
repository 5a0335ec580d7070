// The gamma function.
//
// Γ(x): reduction to [1, 2] by Γ(x + 1) = x·Γ(x), then the eight-term polynomial for Γ(1 + u),
// 0 <= u <= 1 (Abramowitz and Stegun 6.1.36), absolute error at most 3e-7 on Γ(1 + u), so about
// 3e-7 relative to Γ(x). Whole arguments 1 to 43 give factorials exact up to the rounding of the
// product. A pole at 0 and the negative whole numbers, out of range above 43; a subnormal argument
// overflows when 1/x is stored.
#include "special/gamma.h"

#include <cmath>

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr double kGammaUpperLimit = 43;

// Γ(1 + u) on 0 <= u <= 1, degree 8, b_0 to b_8, as Abramowitz and Stegun 6.1.36 gives them.
// Measured maximum absolute error 2.2e-7 on 0 <= u <= 1, the largest near u = 0.1 (the handbook
// bounds it by 3e-7; tools/special-errors/measure.py, against mpmath).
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

bool IsPole(double x)
{
    return x <= 0 && x == std::trunc(x);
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

SpecialValue Gamma(double x)
{
    if (IsPole(x)) return {0, SpecialStatus::Pole};
    if (x > kGammaUpperLimit) return {0, SpecialStatus::OutOfRange};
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
    return {Store(static_cast<long double>(f) * p), SpecialStatus::Ok};
}

}  // namespace quaternionen
