// The unit quaternion, axis and angle, and the rotation vector, both ways; all readings at once.
//
// Method: the angle is 2·atan2(|(x, y, z)|, |w|) of q as given (its length cancels), the axis
// (x, y, z)/|(x, y, z)| with the sign of the canonical q, all in 80 bits; the rotation vector is
// the 80-bit angle in its unit times the 80-bit axis. Back: q = cos(θ/2) + sin(θ/2)·axis/|axis|,
// with θ/2 reduced exactly in degrees (working.h), then divided by its 80-bit norm.
// Accuracy: every result within one rounding to double plus a few units of 2^-64 of the value of
// the double inputs; atan2 keeps small angles (2e-9 for q = 1 + 1e-9·i) to full relative accuracy.
#include "rotation/rotation.h"

#include "core/runtime.h"
#include "rotation/working.h"

namespace quaternionen {

namespace {

constexpr RotationProblem kZeroQuaternion{.kind = RotationError::ZeroQuaternion};

// The angle in radians and the unit axis of a nonzero q, in 80 bits; a zero axis for the identity.
struct ExtAxisAngle {
    Ext angle = 0;
    ExtVector axis;
    bool hasAxis = false;
};

ExtAxisAngle ExtAxisAngleOf(const Quaternion& q)
{
    const ExtQuaternion e = Widen(q);
    const Ext sign = CanonicalSign(e);
    const Ext vectorNorm = SquareRoot(SquaredNorm(ExtVector{e.x, e.y, e.z}));
    ExtAxisAngle result;
    result.angle = 2 * Argument(vectorNorm, sign * e.w);
    if (vectorNorm == 0) return result;
    const Ext scale = sign / vectorNorm;
    result.axis = {scale * e.x, scale * e.y, scale * e.z};
    result.hasAxis = true;
    return result;
}

Vector3 StoreVector(const ExtVector& v)
{
    return {StoreComponent(v.x), StoreComponent(v.y), StoreComponent(v.z)};
}

AxisAngle StoreAxisAngle(const ExtAxisAngle& e, AngleUnit unit)
{
    AxisAngle result;
    result.angle = StoreAngle(e.angle, unit);
    if (e.hasAxis) result.axis = StoreVector(e.axis);
    return result;
}

Vector3 StoreRotationVector(const ExtAxisAngle& e, AngleUnit unit)
{
    const Ext angle = InUnit(e.angle, unit);
    return StoreVector({angle * e.axis.x, angle * e.axis.y, angle * e.axis.z});
}

// cos(θ/2) + sin(θ/2)·direction/length.
Quaternion StoreTurn(const ExtVector& direction, Ext length, Ext angle, AngleUnit unit)
{
    Ext sine = 0, cosine = 0;
    HalfAngleSinCos(angle, unit, sine, cosine);
    const Ext scale = sine / length;
    return StoreUnit({cosine, scale * direction.x, scale * direction.y, scale * direction.z});
}

}  // namespace

RotationResult<Quaternion> UnitQuaternion(const Quaternion& q)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    return {.value = StoreUnit(Widen(q))};
}

RotationResult<AxisAngle> AxisAngleOf(const Quaternion& q, AngleUnit unit)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    return {.value = StoreAxisAngle(ExtAxisAngleOf(q), unit)};
}

RotationResult<Vector3> RotationVectorOf(const Quaternion& q, AngleUnit unit)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    return {.value = StoreRotationVector(ExtAxisAngleOf(q), unit)};
}

RotationResult<RotationReadings> ReadingsOf(const Quaternion& q, const EulerSequence& sequence, AngleUnit unit)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    const ExtAxisAngle axisAngle = ExtAxisAngleOf(q);
    RotationReadings readings;
    readings.unit = StoreUnit(Widen(q));
    readings.axisAngle = StoreAxisAngle(axisAngle, unit);
    readings.rotationVector = StoreRotationVector(axisAngle, unit);
    readings.matrix = RotationMatrixOf(q).value;
    readings.euler = EulerAnglesOf(q, sequence, unit).value;
    return {.value = readings};
}

RotationResult<Quaternion> FromAxisAngle(const Vector3& axis, double angle, AngleUnit unit)
{
    if (IsZero(axis)) {
        if (angle != 0) return {.problem = {.kind = RotationError::ZeroAxis}};
        return {.value = {1, 0, 0, 0}};
    }
    const ExtVector direction = Widen(axis);
    return {.value = StoreTurn(direction, SquareRoot(SquaredNorm(direction)), angle, unit)};
}

Quaternion FromRotationVector(const Vector3& rotationVector, AngleUnit unit)
{
    if (IsZero(rotationVector)) return {1, 0, 0, 0};
    const ExtVector direction = Widen(rotationVector);
    const Ext angle = SquareRoot(SquaredNorm(direction));
    return StoreTurn(direction, angle, angle, unit);
}

}  // namespace quaternionen
