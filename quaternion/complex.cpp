// The complex functions behind the quaternion functions and their real helpers.
#include "quaternion/complex.h"

#include <cmath>
#include <cstdint>

#include "core/constants.h"
#include "core/runtime.h"

namespace quaternionen {

namespace {

using Ext = long double;

// Whole exponents up to this bound go to BinaryPower, whose counter is a 32-bit unsigned integer
// that holds |exponent| up to this value.
constexpr Ext kLargestWholePowerExponent = 2147483647;

// Each part is rounded to a double once, through Store.
Complex StoreComplex(Ext re, Ext im)
{
    Complex w;
    w.re = Store(re);
    w.im = Store(im);
    return w;
}

// Square-and-multiply over the bits of |exponent|: for 5 (binary 101) the power takes base, the
// base is squared twice, and the power takes base^4, giving base^5. The loop breaks before a last
// squaring that would go unused and might fail Checked. A negative exponent takes the reciprocal
// at the end.
Ext BinaryPower(Ext base, Ext exponent)
{
    Ext power = 1;
    auto n = static_cast<std::uint32_t>(std::fabs(exponent));
    for (;;) {
        if (n % 2 == 1) power = Checked(power * base);
        n /= 2;
        if (n == 0) break;
        base = Checked(base * base);
    }
    return exponent < 0 ? Divide(1, power) : power;
}

}  // namespace

long double SignOf(long double t)
{
    if (t == 0) return 0;
    return t < 0 ? -1 : 1;
}

// h is e^t/2 and g = 1/(4h) is e^-t/2, so sinh = h − g and cosh = h + g need only one Exp.
void SinhCosh(long double t, long double& sinh, long double& cosh)
{
    const Ext h = Exp(t) * 0.5;
    const Ext g = Divide(1, Checked(h * 4));
    sinh = h - g;
    cosh = h + g;
}

// 0^0 is 1 and 0 to a positive power is 0. A whole w within the bound goes through BinaryPower, so
// a negative m works there; any other w goes through exp(w · ln m).
long double RealPower(long double m, long double w)
{
    if (w == 0) return 1;
    if (m == 0 && w > 0) return 0;
    if (w == std::trunc(w) && std::fabs(w) <= kLargestWholePowerExponent) return BinaryPower(m, w);
    return Exp(w * Ln(m));
}

// Points on an axis get fixed values. Elsewhere arctan |y/x| is moved into the quadrant: for x =
// −1, y = 1, t = π/4 and the result is π − π/4 = 3π/4.
double ComplexArg(const Complex& z)
{
    const double x = z.re;
    const double y = z.im;
    if (x == 0) return Store(y == 0 ? 0 : SignOf(y) * kHalfPi);
    // A negative real number has the argument kPiDouble, the stored double, not the 80-bit kPi.
    if (y == 0) return x > 0 ? 0 : kPiDouble;
    const Ext t = ArcTan(std::fabs(Ext(y) / x));
    if (x > 0) return Store(y > 0 ? t : -t);
    return Store(y > 0 ? kPi - t : t - kPi);
}

double ComplexAbs(const Complex& z)
{
    return Store(Sqrt(Ext(z.im) * z.im + Ext(z.re) * z.re));
}

Complex ComplexSin(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(z.re, s, c);
    SinhCosh(z.im, sh, ch);
    return StoreComplex(s * ch, c * sh);
}

Complex ComplexCos(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(z.re, s, c);
    SinhCosh(z.im, sh, ch);
    return StoreComplex(c * ch, -(s * sh));
}

Complex ComplexSinh(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(z.im, s, c);
    SinhCosh(z.re, sh, ch);
    return StoreComplex(sh * c, ch * s);
}

Complex ComplexCosh(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(z.im, s, c);
    SinhCosh(z.re, sh, ch);
    return StoreComplex(ch * c, sh * s);
}

// Uses tan(x+iy) = (sin 2x + i sinh 2y) / (cos 2x + cosh 2y). A zero denominator gives nullopt.
std::optional<Complex> ComplexTan(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(2 * Ext(z.re), s, c);
    SinhCosh(2 * Ext(z.im), sh, ch);
    const Ext denominator = c + ch;
    if (denominator == 0) return std::nullopt;
    return StoreComplex(s / denominator, sh / denominator);
}

std::optional<Complex> ComplexTanh(const Complex& z)
{
    Ext s, c, sh, ch;
    SinCos(2 * Ext(z.im), s, c);
    SinhCosh(2 * Ext(z.re), sh, ch);
    const Ext denominator = ch + c;
    if (denominator == 0) return std::nullopt;
    return StoreComplex(sh / denominator, s / denominator);
}

Complex ComplexExp(const Complex& z)
{
    Ext s, c;
    SinCos(z.im, s, c);
    const Ext e = Exp(z.re);
    return StoreComplex(e * c, e * s);
}

// Halves the argument and takes the root of the modulus: for −4, φ = π, so the angle is π/2 and ρ
// = 2.
Complex ComplexSqrt(const Complex& z)
{
    const double phi = ComplexArg(z);
    Ext s, c;
    SinCos(phi * 0.5L, s, c);
    const double m = ComplexAbs(z);
    const Ext rho = Sqrt(m);
    return StoreComplex(rho * c, rho * s);
}

std::optional<Complex> ComplexLn(const Complex& z)
{
    const double m = ComplexAbs(z);
    // Written as !(m > 0) so that a NaN modulus is rejected along with zero.
    if (!(m > 0)) return std::nullopt;
    Complex w;
    w.re = Store(Ln(m));
    w.im = ComplexArg(z);
    return w;
}

// Uses |z|^w (cos wφ + i sin wφ), with φ the stored argument of z.
Complex ComplexPower(const Complex& z, double w)
{
    const double phi = ComplexArg(z);
    Ext s, c;
    SinCos(Ext(phi) * w, s, c);
    const double m = ComplexAbs(z);
    const Ext p = RealPower(m, w);
    return StoreComplex(p * c, p * s);
}

}  // namespace quaternionen
