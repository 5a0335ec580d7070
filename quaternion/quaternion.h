// Quaternions a + b·i + c·j + d·k and their arithmetic.
//
// Every operation loads the components into 80-bit intermediates, evaluates its terms from left
// to right as written and rounds each result component to a double when it stores it. A result
// component beyond the double range raises the overflow fault (FloatFault of core/runtime.h).
// The result record is always distinct from the operands.
#pragma once

struct Quaternion {
    double a = 0;  // real part
    double b = 0;  // coefficient of i
    double c = 0;  // coefficient of j
    double d = 0;  // coefficient of k
};

// Set by the quotient, logarithm, tangent and hyperbolic tangent when the result is undefined.
extern bool QuatError;

// The algebra.
void QuatAdd(const Quaternion& x, const Quaternion& y, Quaternion& r);  // r := x + y
void QuatSub(const Quaternion& x, const Quaternion& y, Quaternion& r);  // r := x - y
// The product with i·j = -k, j·k = -i, k·i = -j: the Hamilton product y·x.
void QuatMul(const Quaternion& x, const Quaternion& y, Quaternion& r);
// x divided by y through e = a² - d² and f = b² - c² of the divisor. Clears QuatError; when e·f is
// zero the quotient is undefined: QuatError is set and r stays as it was.
void QuatDiv(const Quaternion& x, const Quaternion& y, Quaternion& r);
void QuatAbs(const Quaternion& x, Quaternion& r);     // r := |x| + 0i + 0j + 0k
void QuatSquare(const Quaternion& x, Quaternion& r);  // r := x², not through the product

// The functions, each applied to the two complex halves of the quaternion.
void QuatPower(const Quaternion& x, const Quaternion& y, Quaternion& r);  // x to the real part of y
void QuatSqrt(const Quaternion& q, Quaternion& r);
void QuatExp(const Quaternion& q, Quaternion& r);
void QuatSin(const Quaternion& q, Quaternion& r);
void QuatCos(const Quaternion& q, Quaternion& r);
void QuatSinh(const Quaternion& q, Quaternion& r);
void QuatCosh(const Quaternion& q, Quaternion& r);
// These three clear QuatError and set it when a half is undefined; that half contributes 0 and
// r is written all the same.
void QuatLn(const Quaternion& q, Quaternion& r);
void QuatTan(const Quaternion& q, Quaternion& r);
void QuatTanh(const Quaternion& q, Quaternion& r);
