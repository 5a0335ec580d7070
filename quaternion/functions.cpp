// The quaternion functions: each maps the quaternion onto its two complex halves, applies the
// complex function to the first half and then to the second, and maps the results back.
#include "quaternion/complex.h"

#include "core/runtime.h"

namespace {

using Ext = long double;

constexpr double kHalf = 0.5;

using ComplexFunction = Complex (*)(const Complex&);
using PartialComplexFunction = std::optional<Complex> (*)(const Complex&);

void ApplyToHalves(ComplexFunction function, const Quaternion& q, Quaternion& r)
{
    Complex z1, z2;
    QuatSplit(q, z1, z2);
    const Complex w1 = function(z1);
    const Complex w2 = function(z2);
    QuatCombine(w1, w2, r);
}

// An undefined half contributes 0 and sets QuatError; the result is written all the same.
Complex DefinedOrZero(const std::optional<Complex>& w)
{
    if (w) return *w;
    QuatError = true;
    return Complex{};
}

void ApplyToHalvesReportingUndefined(PartialComplexFunction function, const Quaternion& q, Quaternion& r)
{
    QuatError = false;
    Complex z1, z2;
    QuatSplit(q, z1, z2);
    const Complex w1 = DefinedOrZero(function(z1));
    const Complex w2 = DefinedOrZero(function(z2));
    QuatCombine(w1, w2, r);
}

}  // namespace

void QuatSplit(const Quaternion& q, Complex& z1, Complex& z2)
{
    z1.Re = Store(Ext(q.a) - q.d);
    z1.Im = Store(Ext(q.b) + q.c);
    z2.Re = Store(Ext(q.a) + q.d);
    z2.Im = Store(Ext(q.b) - q.c);
}

void QuatCombine(const Complex& w1, const Complex& w2, Quaternion& r)
{
    r.a = Store((Ext(w1.Re) + w2.Re) * kHalf);
    r.b = Store((Ext(w1.Im) + w2.Im) * kHalf);
    r.c = Store((Ext(w1.Im) - w2.Im) * kHalf);
    r.d = Store((Ext(w2.Re) - w1.Re) * kHalf);
}

void QuatPower(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    // Only the real part of the exponent counts.
    const double w = y.a;
    Complex z1, z2;
    QuatSplit(x, z1, z2);
    const Complex w1 = ComplexPower(z1, w);
    const Complex w2 = ComplexPower(z2, w);
    QuatCombine(w1, w2, r);
}

void QuatSqrt(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexSqrt, q, r); }
void QuatExp(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexExp, q, r); }
void QuatSin(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexSin, q, r); }
void QuatCos(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexCos, q, r); }
void QuatSinh(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexSinh, q, r); }
void QuatCosh(const Quaternion& q, Quaternion& r) { ApplyToHalves(ComplexCosh, q, r); }

void QuatLn(const Quaternion& q, Quaternion& r) { ApplyToHalvesReportingUndefined(ComplexLn, q, r); }
void QuatTan(const Quaternion& q, Quaternion& r) { ApplyToHalvesReportingUndefined(ComplexTan, q, r); }
void QuatTanh(const Quaternion& q, Quaternion& r) { ApplyToHalvesReportingUndefined(ComplexTanh, q, r); }
