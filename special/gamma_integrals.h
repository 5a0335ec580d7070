// The gamma function, the integrals Si, Ci and Ei and Euler's totient, as the built-ins GAMMA,
// BETA, SI, CI, EI and EULERPHI call them. Each routine reports its own failure: it writes its
// code into EvalError and returns 0; on success EvalError is left as it was.
#pragma once

#include <cstdint>

// Γ(x); EvalError 4 at 0 and the negative whole numbers and above 43.
double Gamma(double x);

// Si(x), Ci(x) for 0 < x <= 30 and Ei(x) for 0 < x < 40; EvalError 2 outside.
double SineIntegral(double x);
double CosineIntegral(double x);
double ExponentialIntegral(double x);

// φ(n) of x rounded to the nearest whole number n (ties to even); EvalError 1 unless 1 <= n <= 10000.
double EulerPhi(double x);

// Greatest common divisor of two positive numbers.
std::int32_t Gcd(std::int32_t a, std::int32_t b);
