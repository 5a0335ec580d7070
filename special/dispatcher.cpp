// The special-function dispatcher, ln Γ and ψ.
//
// The dispatcher runs the routine selected by its number and passes on its value and status; a
// failed routine's value is 0.
//
// ln Γ(x): the Lanczos approximation with six coefficients, ln(√(2π)·s) + (y + 1/2)·ln(y + 11/2)
// − (y + 11/2) with y = x − 1; with the ten-digit coefficients the error of ln Γ grows from
// −3.4e-11 at x = 1 (ln Γ(1) is not 0) to about −2.1e-10 above 10. Accepts −4.5 < x <= 20.5
// where no shifted argument x .. x + 5 is 0 and the Lanczos sum is positive (Γ(x) > 0);
// otherwise it fails. Negative arguments get no reflection, so there the value is rougher.
//
// ψ(x): negative x by the reflection ψ(x) = ψ(1 − x) + π/tan(π(1 − x)); 0 < x <= 1e-5 by
// −γ − 1/x; otherwise the recurrence ψ(y) = ψ(y + 1) − 1/y up to y >= 20, then the asymptotic
// series ln y − 1/(2y) − Σ B₂ₖ/(2k y^2k), k = 1 to 8, error far below 1e-15 there. It fails at
// x = 0 and for negative x within 1e-5 above a whole number in magnitude; a positive subnormal x
// overflows when −γ − 1/x is stored.
#include "special/dispatcher.h"

#include <cmath>

#include "core/constants.h"
#include "core/runtime.h"
#include "special/bessel.h"

namespace quaternionen {

SpecialValue EvalSpecialFunction(SpecialFunctionNumber number, double x)
{
    switch (number) {
    case kSpecialLogGamma: return LogGamma(x);
    case kSpecialBesselJ0: return {BesselJ0(x), SpecialStatus::Ok};
    case kSpecialBesselJ1: return {BesselJ1(x), SpecialStatus::Ok};
    case kSpecialDigamma: return Digamma(x);
    }
    return {};
}

namespace {

// Lanczos coefficients c_1 to c_6 for ln Γ(x), x > 0, six terms with g = 5, and 2.50662827465 for
// √(2π): the ten-digit set of gammln in the first edition of Numerical Recipes (the second edition
// gives the coefficients to sixteen digits). Measured maximum absolute error of ln Γ 2.1e-10 on
// 0 < x <= 20.5, the largest above 10, and 2.2e-3 where Γ > 0 in −4.5 < x < 0, the largest next to
// the pole at −4 (tools/special-errors/measure.py, against mpmath).
constexpr double kLanczosCoefficients[] = {
    76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003, -0.00000536382,
};
constexpr long double kSqrtTwoPi = 2.50662827465L;
constexpr double kLanczosShift = 5.5;
constexpr double kLanczosShiftLimit = 25;

constexpr SpecialValue kFailed = {0, SpecialStatus::Failed};

}  // namespace

SpecialValue LogGamma(double x)
{
    double y = Store(static_cast<long double>(x) - 1);
    double t = Store(static_cast<long double>(y) + kLanczosShift);
    if (t <= 0 || t > kLanczosShiftLimit) return kFailed;
    t = Store((static_cast<long double>(y) + 0.5L) * Ln(t) - t);
    double s = 1;
    for (const double c : kLanczosCoefficients) {
        y = Store(static_cast<long double>(y) + 1);
        if (y == 0) return kFailed;
        s = Store(s + c / static_cast<long double>(y));
    }
    if (kSqrtTwoPi * s <= 0) return kFailed;
    return {Store(Ln(kSqrtTwoPi * s) + t), SpecialStatus::Ok};
}

namespace {

constexpr long double kReflectionFractionLimit = 0.00001L;
constexpr long double kSmallArgumentLimit = 0.00001L;
constexpr double kMinusEulerGamma = -0.5772156649015329;
constexpr long double kMinusEulerGammaExtended = -0.5772156649015328606L;
constexpr double kAsymptoticStart = 20;

// B₂ₖ/(2k), k = 1 to 8: the asymptotic series of ψ in 1/y², degree 8 (Abramowitz and Stegun
// 6.3.18), the exact fractions 1/12, −1/120, 1/252, −1/240, 1/132, −691/32760, 1/12, −3617/8160 to
// 20 digits. c1 and c7 are both 1/12, one truncated, the other rounded in the last bit. Measured
// maximum absolute error of ψ 8.9e-16 on 20 <= x <= 10^6, the rounding of the result.
constexpr long double kDigammaSeries[] = {
    0.08333333333333333333L,
    -0.008333333333333333333L,
    0.003968253968253968254L,
    -0.0041666666666666666664L,
    0.0075757575757575757578L,
    -0.021092796092796092796L,
    0.083333333333333333336L,
    -0.44325980392156862745L,
};

double DigammaByAsymptoticSeries(double x)
{
    double s = 0;
    double y = x;
    while (y < kAsymptoticStart) {
        s = Store(s - 1 / static_cast<long double>(y));
        y = Store(static_cast<long double>(y) + 1);
    }
    const double z = Store(1 / (static_cast<long double>(y) * y));
    const auto& c = kDigammaSeries;
    const double p = Store(
        z * (c[0] + z * (c[1] + z * (c[2] + z * (c[3] + z * (c[4] + z * (c[5] + z * (c[6] + z * c[7]))))))));
    return Store(Ln(y) + s - 0.5L / y - p);
}

}  // namespace

SpecialValue Digamma(double x)
{
    if (x < 0) {
        const double magnitude = std::fabs(x);
        const double fraction = Store(static_cast<long double>(magnitude) - std::trunc(magnitude));
        if (fraction < kReflectionFractionLimit) return kFailed;
        const long double oneMinusX = 1 - static_cast<long double>(x);
        const long double q = Divide(kPi, Tan(kPi * oneMinusX));
        const SpecialValue reflected = Digamma(Store(oneMinusX));
        return {Store(reflected.value + q), reflected.status};
    }
    if (x == 0) return kFailed;
    if (x == 1) return {kMinusEulerGamma, SpecialStatus::Ok};
    if (x <= kSmallArgumentLimit)
        return {Store(kMinusEulerGammaExtended - 1 / static_cast<long double>(x)), SpecialStatus::Ok};
    return {DigammaByAsymptoticSeries(x), SpecialStatus::Ok};
}

}  // namespace quaternionen
