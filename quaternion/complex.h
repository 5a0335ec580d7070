// The complex numbers behind the quaternion functions: the real helpers and the complex functions
// that the quaternion functions apply in the plane of their argument.
//
// Values of sine, cosine, hyperbolic functions, exponential and power stay in 80 bits; the parts
// of a complex result, an argument angle and a modulus are stored as doubles.
#pragma once

#include <optional>

#include "quaternion/quaternion.h"

namespace quaternionen {

struct Complex {
    double re = 0;
    double im = 0;
};

// 0 for 0, -1 for a negative value, +1 otherwise.
long double SignOf(long double t);
// Both from one exponential; an argument so negative that e^t vanishes is a division by zero.
void SinhCosh(long double t, long double& sinh, long double& cosh);
// The platform's real power m^w: exact binary powering for whole exponents up to 2147483647 in
// magnitude, e^(w·ln m) otherwise. 0 to a negative power is a division by zero.
long double RealPower(long double m, long double w);

double ComplexArg(const Complex& z);  // principal argument in (-pi, pi]
double ComplexAbs(const Complex& z);

Complex ComplexSin(const Complex& z);
Complex ComplexCos(const Complex& z);
Complex ComplexSinh(const Complex& z);
Complex ComplexCosh(const Complex& z);
Complex ComplexExp(const Complex& z);
Complex ComplexSqrt(const Complex& z);
// Empty where the function is undefined: a zero tangent denominator, the logarithm of 0.
std::optional<Complex> ComplexTan(const Complex& z);
std::optional<Complex> ComplexTanh(const Complex& z);
std::optional<Complex> ComplexLn(const Complex& z);
// z to the real power w.
Complex ComplexPower(const Complex& z, double w);

}  // namespace quaternionen
