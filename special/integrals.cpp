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

// The alternating series of Si (odd k) and Ci (even k) from the sum s on: each term's logarithm L
// follows from the last one's as L + 2 ln x + ln k − ln(k + 1) − 2 ln(k + 2), and the term is
// added where k/2 is odd, subtracted where it is even, until the sum changes by less than 1e-4.
double SumAlternatingSeries(double x, double s, double L, std::int32_t k)
{
    double sOld;
    do {
        L = Store(2 * Ln(x) + L + LnOf(k) - LnOf(k + 1) - 2 * LnOf(k + 2));
        const double t = Store(Exp(L));
        sOld = s;
        s = IsOdd(k / 2) ? Store(static_cast<long double>(s) + t) : Store(static_cast<long double>(s) - t);
        k += 2;
    } while (!ChangeBelowLimit(s, sOld));
    return s;
}

}  // namespace

SpecialValue SineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        return {0, SpecialStatus::OutOfRange};
    }
    return {SumAlternatingSeries(x, x, Store(Ln(x)), 1), SpecialStatus::Ok};
}

SpecialValue CosineIntegral(double x)
{
    if (x <= 0 || x > kTrigIntegralUpperLimit) {
        return {0, SpecialStatus::OutOfRange};
    }
    const double s = Store(Ln(x) + kEulerFiveDecimals - static_cast<long double>(x) * x / 4);
    const double L = Store(2 * Ln(static_cast<long double>(x) / 2));
    return {SumAlternatingSeries(x, s, L, 2), SpecialStatus::Ok};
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
