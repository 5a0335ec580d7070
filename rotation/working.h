// What the rotation routines share: the 80-bit working forms, the canonical sign, storing a unit
// quaternion or an angle, and the sine and cosine of half an angle in either unit.
//
// Every routine loads its doubles into 80-bit intermediates and rounds each result once when it
// stores it. The 80-bit exponent range holds the square of every double and sums of a few such
// squares, so no norm computed here underflows or overflows for a finite nonzero input, however
// large or small its components (1e-200 + 1e-200·j has the norm 1.41e-200).
#pragma once

#include "core/constants.h"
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
ExtQuaternion Product(const ExtQuaternion& p, const ExtQuaternion& q);

ExtVector Cross(const ExtVector& u, const ExtVector& v);

// +1 or -1, whichever makes q canonical: w > 0, or w = 0 and the first nonzero of x, y, z positive.
Ext CanonicalSign(const ExtQuaternion& q);

// A stored double, never -0.
double StoreComponent(Ext v);

// q/|q| with the canonical sign, rounded to doubles; q is not zero.
Quaternion StoreUnit(const ExtQuaternion& q);

// An angle given in radians, in the unit asked for: degrees are the radians times 180/π in 80
// bits, rounded once.
Ext InUnit(Ext radians, AngleUnit unit);
double StoreAngle(Ext radians, AngleUnit unit);
// The same for an angle in (-π, π]: a result of -180° (or -π as a double) is written 180° (π).
double StoreTurnAngle(Ext radians, AngleUnit unit);

// The sine and cosine of x radians: below 2^23 reduced here by multiples of π/2 (in three parts, so
// that the rest keeps its relative accuracy) and summed as Taylor series on [-π/4, π/4]; beyond
// that from the run-time's functions.
void SinCosOfRadians(Ext x, Ext& sine, Ext& cosine);

// The sine and cosine of half the angle. In degrees the half angle is reduced exactly to a
// multiple of 90° and a rest of at most 45°, so multiples of 90° give exact zeros and ones.
void HalfAngleSinCos(Ext angle, AngleUnit unit, Ext& sine, Ext& cosine);

// Into (-π, π] by one whole turn at most: angle lies in [-2π, 2π].
Ext WrappedTurn(Ext angle);

}  // namespace quaternionen
