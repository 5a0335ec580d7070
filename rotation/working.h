// What the rotation routines share: the 80-bit working forms, the canonical sign, storing a unit
// quaternion or an angle, and the sine and cosine of half an angle in either unit.
//
// Every routine loads its doubles into 80-bit intermediates and rounds each result once when it
// stores it. The 80-bit exponent range holds the square of every double and sums of a few such
// squares, so no norm computed here underflows or overflows for a finite nonzero input, however
// large or small its components (1e-200 + 1e-200·j has the norm 1.41e-200).
//
// Everything here is inline: an 80-bit value passed to or returned from a call goes through
// memory, which costs more than most of these steps themselves.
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
#pragma once

#include <array>
#include <cmath>
#include <cstddef>

#include "core/constants.h"
#include "core/runtime.h"
#include "quaternion/quaternion.h"
#include "rotation/rotation.h"

namespace quaternionen {

using Ext = long double;

inline constexpr Ext kTwoPi = 2 * kPi;
inline constexpr Ext kDegreesPerRadian = 57.2957795130823208767981548141051703L;
static_assert(kDegreesPerRadian == 0xE.52EE0D31E0FBDC3p+2L, "the 80-bit value nearest 180/pi");
inline constexpr Ext kRadiansPerDegree = 0.0174532925199432957692369076848861271L;
static_assert(kRadiansPerDegree == 0x8.EFA351294E9C8AEp-9L, "the 80-bit value nearest pi/180");

struct ExtQuaternion {
    Ext w = 0;
    Ext x = 0;
    Ext y = 0;
    Ext z = 0;
};

struct ExtVector {
    Ext x = 0;
    Ext y = 0;
    Ext z = 0;
};

inline ExtQuaternion Widen(const Quaternion& q)
{
    return {q.a, q.b, q.c, q.d};
}

inline ExtVector Widen(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

inline bool IsZero(const Quaternion& q)
{
    return q.a == 0 && q.b == 0 && q.c == 0 && q.d == 0;
}

inline bool IsZero(const Vector3& v)
{
    return v.x == 0 && v.y == 0 && v.z == 0;
}

inline Ext SquaredNorm(const ExtQuaternion& q)
{
    return ((q.w * q.w + q.x * q.x) + q.y * q.y) + q.z * q.z;
}

inline Ext SquaredNorm(const ExtVector& v)
{
    return (v.x * v.x + v.y * v.y) + v.z * v.z;
}

inline ExtQuaternion Conjugate(const ExtQuaternion& q)
{
    return {q.w, -q.x, -q.y, -q.z};
}

// The Hamilton product p·q, each component's terms from left to right.
inline ExtQuaternion Product(const ExtQuaternion& p, const ExtQuaternion& q)
{
    return {
        p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z,
        p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
        p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
        p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w,
    };
}

// p·(c + s·e_axis): the terms of the Hamilton product whose factors are not zero, in its order,
// so the value is Product's (only the sign of a zero may differ, and no zero is stored as -0).
inline ExtQuaternion TimesAxisTurn(const ExtQuaternion& p, int axis, Ext c, Ext s)
{
    switch (axis) {
    case 0: return {p.w * c - p.x * s, p.w * s + p.x * c, p.y * c + p.z * s, -(p.y * s) + p.z * c};
    case 1: return {p.w * c - p.y * s, p.x * c - p.z * s, p.w * s + p.y * c, p.x * s + p.z * c};
    default: return {p.w * c - p.z * s, p.x * c + p.y * s, -(p.x * s) + p.y * c, p.w * s + p.z * c};
    }
}

inline ExtVector Cross(const ExtVector& u, const ExtVector& v)
{
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// The square root of a sum of squares and the argument of (x, y) as the run-time computes them,
// without its checks for operands that cannot occur here: every operand is finite and every
// radicand a sum of squares.
inline Ext SquareRoot(Ext x)
{
    return std::sqrt(x);
}

inline Ext Argument(Ext y, Ext x)
{
    return std::atan2(y, x);
}

// +1 or -1, whichever makes q canonical: w > 0, or w = 0 and the first nonzero of x, y, z positive.
inline Ext CanonicalSign(const ExtQuaternion& q)
{
    if (q.w != 0) return q.w > 0 ? 1 : -1;
    if (q.x != 0) return q.x > 0 ? 1 : -1;
    if (q.y != 0) return q.y > 0 ? 1 : -1;
    return q.z < 0 ? -1 : 1;
}

// A stored double, never -0.
inline double StoreComponent(Ext v)
{
    const double d = Store(v);
    return d == 0 ? 0.0 : d;
}

// q/|q| with the canonical sign, rounded to doubles; q is not zero.
inline Quaternion StoreUnit(const ExtQuaternion& q)
{
    const Ext scale = CanonicalSign(q) / SquareRoot(SquaredNorm(q));
    return {StoreComponent(scale * q.w), StoreComponent(scale * q.x), StoreComponent(scale * q.y),
            StoreComponent(scale * q.z)};
}

// An angle given in radians, in the unit asked for: degrees are the radians times 180/π in 80
// bits, rounded once.
inline Ext InUnit(Ext radians, AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? radians * kDegreesPerRadian : radians;
}

inline double StoreAngle(Ext radians, AngleUnit unit)
{
    return StoreComponent(InUnit(radians, unit));
}

// The same for an angle in (-π, π]: a result of -180° (or -π as a double) is written 180° (π).
inline double StoreTurnAngle(Ext radians, AngleUnit unit)
{
    constexpr double kHalfTurnDegrees = 180;
    const double angle = StoreAngle(radians, unit);
    const double halfTurn = unit == AngleUnit::Degrees ? kHalfTurnDegrees : kPiDouble;
    return angle == -halfTurn ? halfTurn : angle;
}

// The constants and steps of the sine and cosine below.
namespace sine_cosine {

inline constexpr Ext kFullTurnDegrees = 360;
inline constexpr Ext kQuarterTurnDegrees = 90;
inline constexpr Ext kQuarterTurnsPerDegree = 1 / kQuarterTurnDegrees;
inline constexpr Ext kDirectReductionLimit = 0x1p60L;

// Below this magnitude a radian angle is reduced here by multiples of π/2 (fewer than 2^23 of them);
// above it the run-time's sine and cosine reduce it.
inline constexpr Ext kReductionLimit = 0x1p23L;
inline constexpr Ext kTwoOverPi = 0.636619772367581343075535053490057448L;
// π/2 in three parts: 40 bits, 40 bits and 64 bits, so that a multiple of fewer than 2^24 of the
// first two is exact; together they hold π/2 to 2^-147.
inline constexpr Ext kHalfPiHigh = 0xC90FDAA221p-39L;
inline constexpr Ext kHalfPiMiddle = 0xD18469898Dp-80L;
inline constexpr Ext kHalfPiLow = -0xEBA3F91F1976B7EEp-146L;

// sin x − x = x³·S(x²) for |x| <= π/4: the Taylor coefficients ±1/(2k + 1)!, k = 10 down to 1;
// the first term left out, x^23/23!, is below 2^-80 of sin x.
inline constexpr std::array<Ext, 10> kSineTaylor = {
    1.957294106339126123084757e-20L,  -8.220635246624329716955981e-18L, 2.811457254345520763198946e-15L,
    -7.647163731819816475901132e-13L, 1.605904383682161459939238e-10L,  -2.505210838544171877505211e-8L,
    2.755731922398589065255732e-6L,   -1.984126984126984126984127e-4L,  8.333333333333333333333333e-3L,
    -1.666666666666666666666667e-1L,
};

// cos x − 1 = x²·C(x²) for |x| <= π/4: the Taylor coefficients ±1/(2k)!, k = 10 down to 1; the
// first term left out, x^22/22!, is below 2^-76 of cos x.
inline constexpr std::array<Ext, 10> kCosineTaylor = {
    4.110317623312164858477991e-19L,  -1.561920696858622646221636e-16L, 4.779477332387385297438207e-14L,
    -1.14707455977297247138517e-11L,  2.087675698786809897921009e-9L,   -2.755731922398589065255732e-7L,
    2.480158730158730158730159e-5L,   -1.388888888888888888888889e-3L,  4.166666666666666666666667e-2L,
    -0.5L,
};

// x rounded to the nearest whole number, ties to even, for |x| < 2^62: added to 1.5·2^63 it lands
// where the 80-bit spacing is 1. Unlike the library's llrintl it needs no call.
inline constexpr Ext kRoundingShift = 0x3p62L;

inline Ext NearestWhole(Ext x)
{
    return (x + kRoundingShift) - kRoundingShift;
}

// The quadrant of a whole number k of quarter turns, |k| < 2^62: k − 4·round(k/4) lies in
// [-2, 2], every step exact, so that even a k beyond a double's 53 bits keeps its last two.
inline int QuadrantOf(Ext k)
{
    const Ext rest = k - 4 * NearestWhole(k / 4);
    return static_cast<int>(static_cast<double>(rest)) & 3;
}

template <std::size_t N>
inline Ext Horner(const std::array<Ext, N>& highestFirst, Ext z)
{
    Ext p = highestFirst[0];
    for (std::size_t i = 1; i < N; ++i) p = p * z + highestFirst[i];
    return p;
}

// The sine and cosine of rest + quadrant·π/2, |rest| <= π/4 (or a little more).
inline void QuadrantSinCos(Ext rest, int quadrant, Ext& sine, Ext& cosine)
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

}  // namespace sine_cosine

// The sine and cosine of x radians: below 2^23 reduced here by multiples of π/2 (in three parts, so
// that the rest keeps its relative accuracy) and summed as Taylor series on [-π/4, π/4]; beyond
// that from the run-time's functions.
inline void SinCosOfRadians(Ext x, Ext& sine, Ext& cosine)
{
    using namespace sine_cosine;
    if (!(std::fabs(x) < kReductionLimit)) {
        sine = Sin(x);
        cosine = Cos(x);
        return;
    }
    const Ext k = NearestWhole(x * kTwoOverPi);
    // k·kHalfPiHigh and k·kHalfPiMiddle are exact, and so is the first difference.
    const Ext rest = ((x - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
    QuadrantSinCos(rest, QuadrantOf(k), sine, cosine);
}

// The sine and cosine of half the angle. In degrees the half angle is reduced exactly to a
// multiple of 90° and a rest of at most 45°, so multiples of 90° give exact zeros and ones.
inline void HalfAngleSinCos(Ext angle, AngleUnit unit, Ext& sine, Ext& cosine)
{
    using namespace sine_cosine;
    const Ext half = angle / 2;
    if (unit == AngleUnit::Radians) {
        SinCosOfRadians(half, sine, cosine);
        return;
    }
    // Below 2^60 a multiple of 90 fits the 64-bit mantissa, so the rest is exact without taking
    // whole turns off first; a rounding of half/90 to the other side only moves the rest to the
    // other end of [-45, 45].
    const Ext reduced = std::fabs(half) < kDirectReductionLimit ? half : std::fmod(half, kFullTurnDegrees);
    const Ext quarters = NearestWhole(reduced * kQuarterTurnsPerDegree);
    const Ext rest = reduced - quarters * kQuarterTurnDegrees;
    QuadrantSinCos(rest * kRadiansPerDegree, QuadrantOf(quarters), sine, cosine);
}

// Into (-π, π] by one whole turn at most: angle lies in [-2π, 2π].
inline Ext WrappedTurn(Ext angle)
{
    if (angle > kPi) return angle - kTwoPi;
    if (angle <= -kPi) return angle + kTwoPi;
    return angle;
}

}  // namespace quaternionen
