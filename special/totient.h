// Euler's totient, as EULERPHI calls it.
#pragma once

#include <cstdint>

#include "special/status.h"

namespace quaternionen {

// φ(n) of x rounded to the nearest whole number n (ties to even); out of range unless
// 1 <= n <= 10000.
SpecialValue EulerPhi(double x);

// Greatest common divisor of two non-negative numbers; gcd(a, 0) = a.
std::int32_t Gcd(std::int32_t a, std::int32_t b);

}  // namespace quaternionen
