// Quaternions a + b·i + c·j + d·k and their arithmetic.
//
// Every operation loads the components into 80-bit intermediates, evaluates its terms from left
// to right as written and rounds each result component to a double when it stores it. A result
// component beyond the double range raises the overflow fault (FloatFault of core/runtime.h).
// The result record is always distinct from the operands.
#pragma once

namespace quaternionen {

struct Quaternion {
    double a = 0;  // real part
    double b = 0;  // coefficient of i
    double c = 0;  // coefficient of j
    double d = 0;  // coefficient of k
};

// The quotient, the power, the logarithm, the tangent and the hyperbolic tangent can be undefined:
// they return whether r holds a result; where they return false, r stays as it was.

// The algebra.
void QuatAdd(const Quaternion& x, const Quaternion& y, Quaternion& r);  // r := x + y
void QuatSub(const Quaternion& x, const Quaternion& y, Quaternion& r);  // r := x - y
// The Hamilton product x·y: i·j = k, j·k = i, k·i = j, i² = j² = k² = -1.
void QuatMul(const Quaternion& x, const Quaternion& y, Quaternion& r);
// The right quotient x·y⁻¹ = x·conj(y) / |y|²; undefined only for y = 0.
bool QuatDiv(const Quaternion& x, const Quaternion& y, Quaternion& r);
void QuatAbs(const Quaternion& x, Quaternion& r);     // r := |x| + 0i + 0j + 0k
void QuatSquare(const Quaternion& x, Quaternion& r);  // r := x², not through the product

// The functions, each the complex function in the plane that contains q: the plane of 1 and the
// vector part b·i + c·j + d·k, for a real q the plane of 1 and i.
void QuatSqrt(const Quaternion& q, Quaternion& r);
void QuatExp(const Quaternion& q, Quaternion& r);
void QuatSin(const Quaternion& q, Quaternion& r);
void QuatCos(const Quaternion& q, Quaternion& r);
void QuatSinh(const Quaternion& q, Quaternion& r);
void QuatCosh(const Quaternion& q, Quaternion& r);
// Undefined for q = 0.
bool QuatLn(const Quaternion& q, Quaternion& r);
// Undefined where the complex denominator is exactly zero.
bool QuatTan(const Quaternion& q, Quaternion& r);
bool QuatTanh(const Quaternion& q, Quaternion& r);
// x^y: for a real y the complex power in the plane of x, otherwise exp(ln(x)·y). Undefined for
// x = 0 with a non-real y whose real part is 0; x = 0 and a negative real part divide by zero.
bool QuatPower(const Quaternion& x, const Quaternion& y, Quaternion& r);

}  // namespace quaternionen
