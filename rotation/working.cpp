// The steps the rotation routines share.
//
// Method: the canonical sign is read from the 80-bit components; a unit quaternion is the 80-bit
// quaternion divided by its 80-bit norm and rounded once per component. Half angles in degrees:
// h = angle/2 is exact in 80 bits, h mod 360 is exact (fmodl), and h = 90°·k + r with |r| <= 45°
// is exact because r needs at most the 64 bits of h's mantissa; sin and cos of r·π/180 then
// give those of h by the quadrant k.
// Accuracy: the rounding to double dominates; the 80-bit steps add a few units of 2^-64.
#include "rotation/working.h"

#include <cmath>

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr Ext kFullTurnDegrees = 360;
constexpr Ext kQuarterTurnDegrees = 90;
constexpr double kHalfTurnDegrees = 180;

double NoNegativeZero(double d)
{
    return d == 0 ? 0.0 : d;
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
    const Ext norm = Sqrt(SquaredNorm(q));
    const Ext scale = CanonicalSign(q);
    return {StoreComponent(scale * q.w / norm), StoreComponent(scale * q.x / norm),
            StoreComponent(scale * q.y / norm), StoreComponent(scale * q.z / norm)};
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

void HalfAngleSinCos(Ext angle, AngleUnit unit, Ext& sine, Ext& cosine)
{
    const Ext half = angle / 2;
    if (unit == AngleUnit::Radians) {
        sine = Sin(half);
        cosine = Cos(half);
        return;
    }
    const Ext reduced = std::fmod(half, kFullTurnDegrees);
    const Ext quarters = RoundWhole(reduced / kQuarterTurnDegrees);
    const Ext rest = reduced - quarters * kQuarterTurnDegrees;
    const Ext s = Sin(rest * kRadiansPerDegree);
    const Ext c = Cos(rest * kRadiansPerDegree);
    // quarters lies in [-4, 4]: the quadrant is its remainder mod 4.
    switch ((static_cast<int>(quarters) % 4 + 4) % 4) {
    case 0: sine = s; cosine = c; break;
    case 1: sine = c; cosine = -s; break;
    case 2: sine = -s; cosine = -c; break;
    default: sine = -c; cosine = s; break;
    }
}

Ext WrappedTurn(Ext angle)
{
    if (angle > kPi) return angle - kTwoPi;
    if (angle <= -kPi) return angle + kTwoPi;
    return angle;
}

}  // namespace quaternionen
