// Rotations of space by quaternions: the unit quaternion, axis and angle, the rotation vector, the
// rotation matrix and Euler angles, each both ways; rotating a vector; interpolation; the angle
// between two rotations, the relative rotation and the composition; the rotation between two
// vectors. Plain records and free functions: nothing here keeps state.
//
// Conventions:
//   - q = w + x·i + y·j + z·k (the Quaternion's a, b, c, d), the Hamilton product. The rotation of
//     q is q/|q|; q and -q are the same rotation. Every quaternion returned carries the canonical
//     sign: w > 0, or w = 0 and the first nonzero of x, y, z positive.
//   - Active rotation of column vectors: v' = q·v·q⁻¹ = R·v.
//   - Axis and angle: angle = 2·atan2(|(x, y, z)|, w) of the canonical q, in [0°, 180°]; axis =
//     (x, y, z)/|(x, y, z)|, none for the identity. Rotation vector = angle·axis in the angle unit.
//   - Euler angles: three axes, neighbours different. Intrinsic (written in upper case):
//     R = R_a(θ1)·R_b(θ2)·R_c(θ3); extrinsic (lower case): R = R_c(θ3)·R_b(θ2)·R_a(θ1). θ1 and θ3
//     in (-180°, 180°]; θ2 in [-90°, 90°] for different first and last axes, in [0°, 180°] for the
//     same. Within kGimbalTolerance of a bound of θ2 the angles are locked: θ2 keeps its value,
//     θ3 = 0 and θ1 carries the whole turn about the outer axis.
//   - Angles in degrees or radians. An angle in degrees is reduced exactly before its sine and
//     cosine, so multiples of 90° give exactly 0 and ±1; an angle out in degrees is the 80-bit
//     radians times 180/π rounded once. A first or third Euler angle of -180° (or -π as a double)
//     is written 180° (π).
//   - No value returned is -0.
//
// Inputs are finite. Where the conventions exclude an input (the zero quaternion, a zero axis with
// an angle, a zero vector, a malformed Euler sequence, a matrix that is no rotation) the result
// holds a RotationProblem instead of a value. Only RotateVector can raise a fault (FloatFault of
// core/runtime.h): the overflow fault for a component beyond the double range.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "quaternion/quaternion.h"

namespace quaternionen {

enum class AngleUnit : std::uint8_t { Degrees, Radians };

struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

// R row by row: rows[i][j] is the entry in row i + 1, column j + 1.
struct RotationMatrix {
    std::array<std::array<double, 3>, 3> rows{};
};

struct AxisAngle {
    double angle = 0;             // in [0, 180°] or [0, π]
    std::optional<Vector3> axis;  // a unit vector; none for the identity, whose axis is arbitrary
};

enum class Axis : std::uint8_t { X, Y, Z };

// One of the 24 kinds of Euler angles: twelve orders of axes, each intrinsic or extrinsic.
struct EulerSequence {
    std::array<Axis, 3> axes{Axis::Z, Axis::Y, Axis::X};  // in the order written
    bool intrinsic = true;                                // written in upper case
};

struct EulerAngles {
    std::array<double, 3> angles{};  // θ1, θ2, θ3 in the unit asked for
    bool gimbalLock = false;         // θ2 lies within kGimbalTolerance of a bound; then θ3 = 0
};

// Where θ2 of locked angles lies, and what the rotation then determines of θ1 and θ3: their sum
// or their difference, not each.
enum class LockedBound : std::uint8_t { Zero, HalfTurn, PlusQuarterTurn, MinusQuarterTurn };
struct GimbalLockReading {
    LockedBound bound = LockedBound::Zero;
    bool sumDetermined = true;  // θ1 + θ3; otherwise θ1 − θ3
};

// How close θ2 may come to a bound, in radians, before θ3 is set to 0.
inline constexpr long double kGimbalTolerance = 1e-7L;
// How far an entry of MᵀM − I may lie from 0 for M to be taken as a rotation: a matrix typed with
// four decimals passes.
inline constexpr long double kOrthogonalityTolerance = 1e-3L;

// Why a rotation has no value.
enum class RotationError : std::uint8_t {
    None,
    ZeroQuaternion,       // the zero quaternion is no rotation
    ZeroAxis,             // an axis of length 0 with an angle other than 0
    ZeroVector,           // a zero vector has no direction
    SequenceForm,         // an Euler sequence is three letters from x, y, z
    SequenceRepeatedAxis, // neighbouring axes of an Euler sequence are the same
    SequenceMixedCase,    // an Euler sequence is all upper case or all lower case
    MatrixDeterminant,    // det M is not positive: amount holds it
    MatrixNotOrthogonal,  // an entry of MᵀM − I lies beyond kOrthogonalityTolerance: amount holds the largest
};

struct RotationProblem {
    RotationError kind = RotationError::None;
    int argument = 0;        // for functions of two quaternions or vectors: which one (1 or 2)
    long double amount = 0;  // the determinant or the deviation of a matrix that is no rotation
};

// A value, or why there is none.
template <typename Value>
struct RotationResult {
    Value value{};            // meaningful only when Ok()
    RotationProblem problem{};  // kind None when value holds the result

    bool Ok() const { return problem.kind == RotationError::None; }
};

// All readings of one rotation.
struct RotationReadings {
    Quaternion unit;
    AxisAngle axisAngle;
    Vector3 rotationVector;
    RotationMatrix matrix;
    EulerAngles euler;
};

// --- quaternion to representation --------------------------------------------------------------

// q/|q| with the canonical sign.
RotationResult<Quaternion> UnitQuaternion(const Quaternion& q);
RotationResult<AxisAngle> AxisAngleOf(const Quaternion& q, AngleUnit unit);
RotationResult<Vector3> RotationVectorOf(const Quaternion& q, AngleUnit unit);
RotationResult<RotationMatrix> RotationMatrixOf(const Quaternion& q);
// From q as given, whatever its length.
RotationResult<EulerAngles> EulerAnglesOf(const Quaternion& q, const EulerSequence& sequence, AngleUnit unit);
// For locked angles: the bound beside θ2 (in the unit given) and which combination of θ1 and θ3
// the rotation determines.
GimbalLockReading GimbalLockOf(const EulerSequence& sequence, double theta2, AngleUnit unit);
// Every reading above at once.
RotationResult<RotationReadings> ReadingsOf(const Quaternion& q, const EulerSequence& sequence, AngleUnit unit);

// --- representation to unit quaternion ----------------------------------------------------------

// The axis need not be a unit vector; a zero axis is an error unless the angle is 0.
RotationResult<Quaternion> FromAxisAngle(const Vector3& axis, double angle, AngleUnit unit);
// The zero vector is the identity.
Quaternion FromRotationVector(const Vector3& rotationVector, AngleUnit unit);
// The rotation nearest to M in the Frobenius norm, for det M > 0 and MᵀM − I within
// kOrthogonalityTolerance of 0.
RotationResult<Quaternion> FromRotationMatrix(const RotationMatrix& m);
Quaternion FromEulerAngles(const std::array<double, 3>& angles, const EulerSequence& sequence, AngleUnit unit);
// The shortest rotation taking u's direction to v's; for opposite directions the half turn about
// u × e, e the basis vector of u's smallest component in magnitude (the first of equals).
RotationResult<Quaternion> FromVectors(const Vector3& u, const Vector3& v);

// --- rotations at work --------------------------------------------------------------------------

// R·v. A component beyond the double range raises the overflow fault.
RotationResult<Vector3> RotateVector(const Quaternion& q, const Vector3& v);
// q1·(q1⁻¹·q2)^t along the shorter arc (q2 taken negated when q1·q2 < 0 as 4-vectors), any t.
RotationResult<Quaternion> Slerp(const Quaternion& q1, const Quaternion& q2, double t);
// The angle of q1⁻¹·q2, in [0°, 180°].
RotationResult<double> AngleBetween(const Quaternion& q1, const Quaternion& q2, AngleUnit unit);
// q1⁻¹·q2, the rotation that takes q1 to q2.
RotationResult<Quaternion> RelativeRotation(const Quaternion& q1, const Quaternion& q2);
// "First q1, then q2": q2·q1.
RotationResult<Quaternion> ComposeRotations(const Quaternion& first, const Quaternion& then);

// --- Euler sequences ----------------------------------------------------------------------------

// The 24 sequences as written, intrinsic first.
inline constexpr std::array<std::string_view, 24> kEulerSequenceTexts = {
    "XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX", "XYX", "XZX", "YXY", "YZY", "ZXZ", "ZYZ",
    "xyz", "xzy", "yxz", "yzx", "zxy", "zyx", "xyx", "xzx", "yxy", "yzy", "zxz", "zyz",
};

// Three letters from x, y, z, neighbours different, all upper case (intrinsic) or all lower case
// (extrinsic).
RotationResult<EulerSequence> ParseEulerSequence(std::string_view text);
// The sequence as written: "ZYX", "xyz".
std::string EulerSequenceText(const EulerSequence& sequence);

}  // namespace quaternionen
