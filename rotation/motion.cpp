// Interpolation, the angle between two rotations, the relative rotation, the composition, and the
// rotation between two vectors.
//
// Method, all in 80 bits:
//   Slerp      p = q̂1⁻¹·q̂2 of the normalised inputs, negated when its w < 0 (the shorter arc);
//              with Ω = atan2(|p⃗|, p_w), the result is q̂1·(cos tΩ + sin tΩ·p⃗/|p⃗|).
//   Between    with q̂2 taken on q̂1's side (q̂1·q̂2 >= 0 as 4-vectors), the angle of q1⁻¹·q2 is
//              4·atan2(|q̂1 − q̂2|, |q̂1 + q̂2|): exactly 0 for the same rotation, however written,
//              and accurate for small and large angles alike. The relative rotation is
//              conj(q1)·q2 normalised, the composition q2·q1 normalised.
//   Vectors    θ = atan2(|u × v|, u·v), which stays accurate for nearly parallel and nearly
//              opposite directions where 1 + cos θ would cancel; q = cos(θ/2) + sin(θ/2)·(u × v)/|u × v|.
//              For u × v = 0 exactly: the identity when u·v > 0, otherwise the half turn about
//              u × e, e the basis vector of u's smallest component in magnitude (the first of equals).
// Accuracy: within one rounding to double plus a few units of 2^-64; slerp's angle tΩ adds |t|
// units of 2^-64.
#include "rotation/rotation.h"

#include <cmath>

#include "core/runtime.h"
#include "rotation/working.h"

namespace quaternionen {

namespace {

RotationProblem ZeroQuaternionProblem(int argument)
{
    return {.kind = RotationError::ZeroQuaternion, .argument = argument};
}

// The first zero quaternion of two, 0 for none.
int ZeroArgument(const Quaternion& q1, const Quaternion& q2)
{
    if (IsZero(q1)) return 1;
    if (IsZero(q2)) return 2;
    return 0;
}

ExtQuaternion Normalised(const Quaternion& q)
{
    const ExtQuaternion e = Widen(q);
    const Ext norm = SquareRoot(SquaredNorm(e));
    return {e.w / norm, e.x / norm, e.y / norm, e.z / norm};
}

// The basis vector of v's smallest component in magnitude, the first of equals.
ExtVector SmallestBasisVector(const ExtVector& v)
{
    const Ext x = std::fabs(v.x), y = std::fabs(v.y), z = std::fabs(v.z);
    if (x <= y && x <= z) return {1, 0, 0};
    if (y <= z) return {0, 1, 0};
    return {0, 0, 1};
}

}  // namespace

RotationResult<Quaternion> Slerp(const Quaternion& q1, const Quaternion& q2, double t)
{
    if (const int zero = ZeroArgument(q1, q2)) return {.problem = ZeroQuaternionProblem(zero)};
    const ExtQuaternion from = Normalised(q1);
    ExtQuaternion p = Product(Conjugate(from), Normalised(q2));
    if (p.w < 0) p = {-p.w, -p.x, -p.y, -p.z};
    const Ext sine = SquareRoot(SquaredNorm(ExtVector{p.x, p.y, p.z}));
    if (sine == 0) return {.value = StoreUnit(from)};
    Ext turnSine = 0, turnCosine = 0;
    SinCosOfRadians(t * Argument(sine, p.w), turnSine, turnCosine);
    const Ext scale = turnSine / sine;
    return {.value = StoreUnit(Product(from, {turnCosine, scale * p.x, scale * p.y, scale * p.z}))};
}

RotationResult<double> AngleBetween(const Quaternion& q1, const Quaternion& q2, AngleUnit unit)
{
    if (const int zero = ZeroArgument(q1, q2)) return {.problem = ZeroQuaternionProblem(zero)};
    const ExtQuaternion from = Normalised(q1), to = Normalised(q2);
    const Ext dot = ((from.w * to.w + from.x * to.x) + from.y * to.y) + from.z * to.z;
    const Ext sign = dot < 0 ? -1 : 1;
    const ExtQuaternion difference{from.w - sign * to.w, from.x - sign * to.x, from.y - sign * to.y, from.z - sign * to.z};
    const ExtQuaternion sum{from.w + sign * to.w, from.x + sign * to.x, from.y + sign * to.y, from.z + sign * to.z};
    return {.value = StoreAngle(4 * Argument(SquareRoot(SquaredNorm(difference)), SquareRoot(SquaredNorm(sum))), unit)};
}

RotationResult<Quaternion> RelativeRotation(const Quaternion& q1, const Quaternion& q2)
{
    if (const int zero = ZeroArgument(q1, q2)) return {.problem = ZeroQuaternionProblem(zero)};
    return {.value = StoreUnit(Product(Conjugate(Widen(q1)), Widen(q2)))};
}

RotationResult<Quaternion> ComposeRotations(const Quaternion& first, const Quaternion& then)
{
    if (const int zero = ZeroArgument(first, then)) return {.problem = ZeroQuaternionProblem(zero)};
    return {.value = StoreUnit(Product(Widen(then), Widen(first)))};
}

RotationResult<Quaternion> FromVectors(const Vector3& u, const Vector3& v)
{
    if (IsZero(u)) return {.problem = {.kind = RotationError::ZeroVector, .argument = 1}};
    if (IsZero(v)) return {.problem = {.kind = RotationError::ZeroVector, .argument = 2}};
    const ExtVector from = Widen(u), to = Widen(v);
    const ExtVector axis = Cross(from, to);
    const Ext dot = (from.x * to.x + from.y * to.y) + from.z * to.z;
    const Ext sine = SquareRoot(SquaredNorm(axis));
    if (sine == 0) {
        if (dot > 0) return {.value = {1, 0, 0, 0}};
        const ExtVector halfTurnAxis = Cross(from, SmallestBasisVector(from));
        return {.value = StoreUnit({0, halfTurnAxis.x, halfTurnAxis.y, halfTurnAxis.z})};
    }
    Ext halfSine = 0, halfCosine = 0;
    HalfAngleSinCos(Argument(sine, dot), AngleUnit::Radians, halfSine, halfCosine);
    const Ext scale = halfSine / sine;
    return {.value = StoreUnit({halfCosine, scale * axis.x, scale * axis.y, scale * axis.z})};
}

}  // namespace quaternionen
