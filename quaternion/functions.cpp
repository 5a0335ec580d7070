// The quaternion functions. A quaternion q = a + b·i + c·j + d·k with c = d = 0 is the complex
// number a + b·i; any other q lies in the complex plane spanned by 1 and the unit u = (b·i + c·j +
// d·k)/θ, θ = |b·i + c·j + d·k|, where it is a + θ·u and u² = -1. A function of q is the complex
// function of a + θ·i with its imaginary part carried back along u.
#include "quaternion/complex.h"

#include "core/runtime.h"

namespace quaternionen {

namespace {

using Ext = long double;

// F(q) through the plane of q; nothing where F is undefined.
template <typename ComplexFunction>
std::optional<Quaternion> ApplyInPlane(const ComplexFunction& function, const Quaternion& q)
{
    if (q.c == 0 && q.d == 0) {
        const std::optional<Complex> w = function(Complex{q.a, q.b});
        if (!w) return std::nullopt;
        return Quaternion{w->re, w->im, 0, 0};
    }
    const double theta = Store(Sqrt((Ext(q.b) * q.b + Ext(q.c) * q.c) + Ext(q.d) * q.d));
    const std::optional<Complex> w = function(Complex{q.a, theta});
    if (!w) return std::nullopt;
    // θ > 0: c or d is non-zero, and its square does not underflow in 80 bits.
    const Ext s = w->im / Ext(theta);
    return Quaternion{w->re, Store(s * q.b), Store(s * q.c), Store(s * q.d)};
}

// F(q) for a complex function that is defined everywhere.
template <typename ComplexFunction>
Quaternion ApplyInPlaneEverywhere(const ComplexFunction& function, const Quaternion& q)
{
    return *ApplyInPlane(function, q);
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
std::optional<Quaternion> QuatPowerThroughLogarithm(const Quaternion& x, const Quaternion& y)
{
    if (IsZero(x)) {
        if (y.a < 0) RaiseFault(FaultKind::ZeroDivide);
        if (y.a == 0) return std::nullopt;
        return Quaternion{};
    }
    // The logarithm of a non-zero quaternion is always defined.
    const Quaternion logarithm = *ApplyInPlane(ComplexLn, x);
    return ApplyInPlane(ComplexExp, QuatMul(logarithm, y));
}

}  // namespace

std::optional<Quaternion> QuatPower(const Quaternion& x, const Quaternion& y)
{
    if (IsReal(y)) {
        const double w = y.a;
        return ApplyInPlane([w](const Complex& z) { return ComplexPower(z, w); }, x);
    }
    return QuatPowerThroughLogarithm(x, y);
}

Quaternion QuatSqrt(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexSqrt, q); }
Quaternion QuatExp(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexExp, q); }
Quaternion QuatSin(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexSin, q); }
Quaternion QuatCos(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexCos, q); }
Quaternion QuatSinh(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexSinh, q); }
Quaternion QuatCosh(const Quaternion& q) { return ApplyInPlaneEverywhere(ComplexCosh, q); }

std::optional<Quaternion> QuatLn(const Quaternion& q) { return ApplyInPlane(ComplexLn, q); }
std::optional<Quaternion> QuatTan(const Quaternion& q) { return ApplyInPlane(ComplexTan, q); }
std::optional<Quaternion> QuatTanh(const Quaternion& q) { return ApplyInPlane(ComplexTanh, q); }

}  // namespace quaternionen
