// The quaternion functions. A quaternion q = a + b·i + c·j + d·k with c = d = 0 is the complex
// number a + b·i; any other q lies in the complex plane spanned by 1 and the unit u = (b·i + c·j +
// d·k)/θ, θ = |b·i + c·j + d·k|, where it is a + θ·u and u² = -1. A function of q is the complex
// function of a + θ·i with its imaginary part carried back along u.
#include "quaternion/complex.h"

#include "core/runtime.h"

namespace quaternionen {

namespace {

using Ext = long double;

// r := F(q) through the plane of q; false, with r untouched, where F is undefined.
template <typename ComplexFunction>
bool ApplyInPlane(const ComplexFunction& function, const Quaternion& q, Quaternion& r)
{
    if (q.c == 0 && q.d == 0) {
        const std::optional<Complex> w = function(Complex{q.a, q.b});
        if (!w) return false;
        r = {w->Re, w->Im, 0, 0};
        return true;
    }
    const double theta = Store(Sqrt((Ext(q.b) * q.b + Ext(q.c) * q.c) + Ext(q.d) * q.d));
    const std::optional<Complex> w = function(Complex{q.a, theta});
    if (!w) return false;
    // θ > 0: c or d is non-zero, and its square does not underflow in 80 bits.
    const Ext s = w->Im / Ext(theta);
    r.a = w->Re;
    r.b = Store(s * q.b);
    r.c = Store(s * q.c);
    r.d = Store(s * q.d);
    return true;
}

bool IsZero(const Quaternion& q)
{
    return q.a == 0 && q.b == 0 && q.c == 0 && q.d == 0;
}

bool IsReal(const Quaternion& q)
{
    return q.b == 0 && q.c == 0 && q.d == 0;
}

// exp(ln(x)·y) for an exponent y that is not real.
bool QuatPowerThroughLogarithm(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    if (IsZero(x)) {
        if (y.a < 0) RaiseFault(FaultKind::ZeroDivide);
        if (y.a == 0) return false;
        r = {};
        return true;
    }
    // The logarithm of a non-zero quaternion is always defined.
    Quaternion logarithm, exponent;
    ApplyInPlane(ComplexLn, x, logarithm);
    QuatMul(logarithm, y, exponent);
    return ApplyInPlane(ComplexExp, exponent, r);
}

}  // namespace

bool QuatPower(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    if (IsReal(y)) {
        const double w = y.a;
        return ApplyInPlane([w](const Complex& z) { return ComplexPower(z, w); }, x, r);
    }
    return QuatPowerThroughLogarithm(x, y, r);
}

void QuatSqrt(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexSqrt, q, r); }
void QuatExp(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexExp, q, r); }
void QuatSin(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexSin, q, r); }
void QuatCos(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexCos, q, r); }
void QuatSinh(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexSinh, q, r); }
void QuatCosh(const Quaternion& q, Quaternion& r) { ApplyInPlane(ComplexCosh, q, r); }

bool QuatLn(const Quaternion& q, Quaternion& r) { return ApplyInPlane(ComplexLn, q, r); }
bool QuatTan(const Quaternion& q, Quaternion& r) { return ApplyInPlane(ComplexTan, q, r); }
bool QuatTanh(const Quaternion& q, Quaternion& r) { return ApplyInPlane(ComplexTanh, q, r); }

}  // namespace quaternionen
