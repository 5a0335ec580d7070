// The integrals Si, Ci and Ei.
//
// Si, Ci, Ei: their power series, each term taken from the previous one through the logarithm
// of its magnitude, summed until a term changes the sum by less than 1e-4. The alternating sums of
// Si and Ci cancel: their largest term is about 2.7e10 at x = 30, and beyond 30 the cancellation
// eats the digits that the stop at 1e-4 promises (wrong from the second or third decimal at 35),
// so they end at 30. Ci uses Euler's constant with five decimals only (about 4.4e-6 too large).
// Out of range outside 0 < x <= 30 (Si, Ci) and 0 < x < 40 (Ei).
#include "special/integrals.h"

#include <cmath>
#include <cstdint>

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr long double kSumChangeLimit = 0.0001L;

bool IsOdd(std::int32_t k)
{
    return k % 2 != 0;
}

long double LnOf(std::int32_t k)
{
    return Ln(static_cast<long double>(k));
}

constexpr double kTrigIntegralUpperLimit = 30;
constexpr double kExponentialIntegralUpperLimit = 40;
constexpr long double kEulerFiveDecimals = 0.57722L;
constexpr long double kEulerElevenDecimals = 0.57722156649L;

bool ChangeBelowLimit(double s, double sOld)
{
    return std::fabs(static_cast<long double>(s) - sOld) < kSumChangeLimit;
}

}  // namespace

SpecialValue SineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        return {0, SpecialStatus::OutOfRange};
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
    return {s, SpecialStatus::Ok};
}

SpecialValue CosineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        return {0, SpecialStatus::OutOfRange};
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
    return {s, SpecialStatus::Ok};
}

SpecialValue ExponentialIntegral(double x)
{
    if (x <= 0 || x >= kExponentialIntegralUpperLimit) {
        return {0, SpecialStatus::OutOfRange};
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
    return {s, SpecialStatus::Ok};
}

}  // namespace quaternionen
