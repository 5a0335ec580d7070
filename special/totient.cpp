// Euler's totient φ(n), counted directly: the numbers 1 <= i < n with gcd(i, n) = 1 (at least one
// round, so φ(1) = 1). Exact. The argument is rounded to the nearest whole number, ties to even;
// outside 1 to 10000 out of range. From a magnitude of 2^63 on the rounding itself is an invalid
// operation.
#include "special/totient.h"

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr std::int64_t kTotientUpperLimit = 10000;

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    while (b != 0) {
        const std::int32_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

SpecialValue EulerPhi(double x)
{
    const std::int64_t rounded = RoundToInt64(x);
    if (rounded < 1 || rounded > kTotientUpperLimit) return {0, SpecialStatus::OutOfRange};
    const auto n = static_cast<std::int32_t>(rounded);
    std::int32_t count = 0;
    std::int32_t i = 1;
    do {
        if (Gcd(i, n) == 1) ++count;
        ++i;
    } while (i < n);
    return {static_cast<double>(count), SpecialStatus::Ok};
}

}  // namespace quaternionen
