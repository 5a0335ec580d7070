// Quaternions a + b·i + c·j + d·k and their arithmetic.
//
// Every operation loads the components into 80-bit intermediates, evaluates its terms from left
// to right as written and rounds each result component to a double when it stores it. A result
// component beyond the double range raises the overflow fault (FloatFault of core/runtime.h).
#pragma once

#include <optional>

namespace quaternionen {

struct Quaternion {
    double a = 0;  // real part
    double b = 0;  // coefficient of i
    double c = 0;  // coefficient of j
    double d = 0;  // coefficient of k
};

// The quotient, the power, the logarithm, the tangent and the hyperbolic tangent can be undefined:
// they return nothing there.

// The algebra.
Quaternion QuatAdd(const Quaternion& x, const Quaternion& y);  // x + y
Quaternion QuatSub(const Quaternion& x, const Quaternion& y);  // x - y
// The Hamilton product x·y: i·j = k, j·k = i, k·i = j, i² = j² = k² = -1.
Quaternion QuatMul(const Quaternion& x, const Quaternion& y);
// The right quotient x·y⁻¹ = x·conj(y) / |y|²; undefined only for y = 0.
std::optional<Quaternion> QuatDiv(const Quaternion& x, const Quaternion& y);
Quaternion QuatAbs(const Quaternion& x);     // |x| + 0i + 0j + 0k
Quaternion QuatSquare(const Quaternion& x);  // x², not through the product

// The functions, each the complex function in the plane that contains q: the plane of 1 and the
// vector part b·i + c·j + d·k, for a real q the plane of 1 and i.
Quaternion QuatSqrt(const Quaternion& q);
Quaternion QuatExp(const Quaternion& q);
Quaternion QuatSin(const Quaternion& q);
Quaternion QuatCos(const Quaternion& q);
Quaternion QuatSinh(const Quaternion& q);
Quaternion QuatCosh(const Quaternion& q);
// Undefined for q = 0.
std::optional<Quaternion> QuatLn(const Quaternion& q);
// Undefined where the complex denominator is exactly zero.
std::optional<Quaternion> QuatTan(const Quaternion& q);
std::optional<Quaternion> QuatTanh(const Quaternion& q);
// x^y: for a real y the complex power in the plane of x, otherwise exp(ln(x)·y). Undefined for
// x = 0 with a non-real y whose real part is 0; x = 0 and a negative real part divide by zero.
std::optional<Quaternion> QuatPower(const Quaternion& x, const Quaternion& y);

}  // namespace quaternionen
