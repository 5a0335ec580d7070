// The steps the rotation routines share.
//
// Method: the canonical sign is read from the 80-bit components; a unit quaternion is the 80-bit
// quaternion divided by its 80-bit norm and rounded once per component.
// Sine and cosine: an angle is reduced to r + k·π/2 with |r| <= π/4 (a little more where x·2/π
// rounds to the other side), and sin r, cos r summed as their Taylor series in 80 bits (Horner's
// rule in r², ten terms each). In radians, r = x − k·π/2 with π/2 in three parts (40, 40 and 64
// bits), whose first two products with k (|k| < 2^23) and the first difference are exact; beyond
// 2^23 the run-time's sinl and cosl reduce the argument. In degrees, h = angle/2 is exact in 80
// bits, and h = 90°·k + r° with |r| <= 45 is exact too, since r needs at most the 64 bits of h's
// mantissa (beyond 2^60, h mod 360 is taken first, exactly, by fmodl): multiples of 90° give
// exact zeros and ones.
// Accuracy: sine and cosine within 2 units of 2^-64 of their value (checked against sinl and cosl),
// the rest within one rounding to double.
#include "rotation/working.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr Ext kFullTurnDegrees = 360;
constexpr Ext kQuarterTurnDegrees = 90;
constexpr Ext kQuarterTurnsPerDegree = 1 / kQuarterTurnDegrees;
constexpr Ext kDirectReductionLimit = 0x1p60L;
constexpr double kHalfTurnDegrees = 180;

double NoNegativeZero(double d)
{
    return d == 0 ? 0.0 : d;
}

// Below this magnitude a radian angle is reduced here by multiples of π/2 (fewer than 2^23 of them);
// above it the run-time's sine and cosine reduce it.
constexpr Ext kReductionLimit = 0x1p23L;
constexpr Ext kTwoOverPi = 0.636619772367581343075535053490057448L;
// π/2 in three parts: 40 bits, 40 bits and 64 bits, so that a multiple of fewer than 2^24 of the
// first two is exact; together they hold π/2 to 2^-147.
constexpr Ext kHalfPiHigh = 0xC90FDAA221p-39L;
constexpr Ext kHalfPiMiddle = 0xD18469898Dp-80L;
constexpr Ext kHalfPiLow = -0xEBA3F91F1976B7EEp-146L;

// sin x − x = x³·S(x²) for |x| <= π/4: the Taylor coefficients ±1/(2k + 1)!, k = 10 down to 1;
// the first term left out, x^23/23!, is below 2^-80 of sin x.
constexpr std::array<Ext, 10> kSineTaylor = {
    1.957294106339126123084757e-20L,  -8.220635246624329716955981e-18L, 2.811457254345520763198946e-15L,
    -7.647163731819816475901132e-13L, 1.605904383682161459939238e-10L,  -2.505210838544171877505211e-8L,
    2.755731922398589065255732e-6L,   -1.984126984126984126984127e-4L,  8.333333333333333333333333e-3L,
    -1.666666666666666666666667e-1L,
};

// cos x − 1 = x²·C(x²) for |x| <= π/4: the Taylor coefficients ±1/(2k)!, k = 10 down to 1; the
// first term left out, x^22/22!, is below 2^-76 of cos x.
constexpr std::array<Ext, 10> kCosineTaylor = {
    4.110317623312164858477991e-19L,  -1.561920696858622646221636e-16L, 4.779477332387385297438207e-14L,
    -1.14707455977297247138517e-11L,  2.087675698786809897921009e-9L,   -2.755731922398589065255732e-7L,
    2.480158730158730158730159e-5L,   -1.388888888888888888888889e-3L,  4.166666666666666666666667e-2L,
    -0.5L,
};

template <std::size_t N>
Ext Horner(const std::array<Ext, N>& highestFirst, Ext z)
{
    Ext p = highestFirst[0];
    for (std::size_t i = 1; i < N; ++i) p = p * z + highestFirst[i];
    return p;
}

// The sine and cosine of rest + quadrant·π/2, |rest| <= π/4 (or a little more).
void QuadrantSinCos(Ext rest, int quadrant, Ext& sine, Ext& cosine)
{
    const Ext z = rest * rest;
    const Ext s = rest + rest * z * Horner(kSineTaylor, z);
    const Ext c = 1 + z * Horner(kCosineTaylor, z);
    switch (quadrant) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
    }
}

}  // namespace

ExtQuaternion Product(const ExtQuaternion& p, const ExtQuaternion& q)
{
    return {
        p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z,
        p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
        p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
        p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w,
    };
}

ExtVector Cross(const ExtVector& u, const ExtVector& v)
{
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

Ext CanonicalSign(const ExtQuaternion& q)
{
    for (const Ext component : {q.w, q.x, q.y, q.z}) {
        if (component > 0) return 1;
        if (component < 0) return -1;
    }
    return 1;
}

double StoreComponent(Ext v)
{
    return NoNegativeZero(Store(v));
}

Quaternion StoreUnit(const ExtQuaternion& q)
{
    const Ext scale = CanonicalSign(q) / Sqrt(SquaredNorm(q));
    return {StoreComponent(scale * q.w), StoreComponent(scale * q.x), StoreComponent(scale * q.y),
            StoreComponent(scale * q.z)};
}

Ext InUnit(Ext radians, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? radians * kDegreesPerRadian : radians;
}

double StoreAngle(Ext radians, AngleUnit unit)
{
    return StoreComponent(InUnit(radians, unit));
}

double StoreTurnAngle(Ext radians, AngleUnit unit)
{
    const double angle = StoreAngle(radians, unit);
    const double halfTurn = unit == AngleUnit::Degrees ? kHalfTurnDegrees : kPiDouble;
    return angle == -halfTurn ? halfTurn : angle;
}

void SinCosOfRadians(Ext x, Ext& sine, Ext& cosine)
{
    if (!(std::fabs(x) < kReductionLimit)) {
        sine = Sin(x);
        cosine = Cos(x);
        return;
    }
    const long long quarters = std::llrint(x * kTwoOverPi);
    const Ext k = static_cast<Ext>(quarters);
    // k·kHalfPiHigh and k·kHalfPiMiddle are exact, and so is the first difference.
    const Ext rest = ((x - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
    QuadrantSinCos(rest, static_cast<int>(quarters & 3), sine, cosine);
}

void HalfAngleSinCos(Ext angle, AngleUnit unit, Ext& sine, Ext& cosine)
{
    const Ext half = angle / 2;
    if (unit == AngleUnit::Radians) {
        SinCosOfRadians(half, sine, cosine);
        return;
    }
    // Below 2^60 a multiple of 90 fits the 64-bit mantissa, so the rest is exact without taking
    // whole turns off first; a rounding of half/90 to the other side only moves the rest to the
    // other end of [-45, 45].
    const Ext reduced = std::fabs(half) < kDirectReductionLimit ? half : std::fmod(half, kFullTurnDegrees);
    const long long quarters = std::llrint(reduced * kQuarterTurnsPerDegree);
    const Ext rest = reduced - static_cast<Ext>(quarters) * kQuarterTurnDegrees;
    QuadrantSinCos(rest * kRadiansPerDegree, static_cast<int>(quarters & 3), sine, cosine);
}

Ext WrappedTurn(Ext angle)
{
    if (angle > kPi) return angle - kTwoPi;
    if (angle <= -kPi) return angle + kTwoPi;
    return angle;
}

}  // namespace quaternionen
