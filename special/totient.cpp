// Euler's totient φ(n), counted directly: the numbers 1 <= i < n with gcd(i, n) = 1 (at least one
// round, so φ(1) = 1). Exact. The argument is rounded to the nearest whole number, ties to even;
// outside 1 to 10000 EvalError 1. From a magnitude of 2^63 on the rounding itself is an invalid
// operation.
#include "core/runtime.h"
#include "interpreter/interpreter.h"
#include "special/gamma_integrals.h"

namespace {

constexpr std::int64_t kTotientUpperLimit = 10000;

}  // namespace

std::int32_t Gcd(std::int32_t a, std::int32_t b)
{
    std::int32_t r;
    do {
        r = a % b;
        a = b;
        b = r;
    } while (r != 0);
    return a;
}

double EulerPhi(double x)
{
    const std::int64_t rounded = RoundToInt64(x);
    if (rounded < 1 || rounded > kTotientUpperLimit) {
        EvalError = kEvalSyntax;
        return 0;
    }
    const auto n = static_cast<std::int32_t>(rounded);
    std::int32_t count = 0;
    std::int32_t i = 1;
    do {
        if (Gcd(i, n) == 1) ++count;
        ++i;
    } while (i < n);
    return count;
}
