// Identities over many rotations: every reading taken and converted back gives ±q (to about 1e-7
// under gimbal lock, where θ3 = 0 is imposed), R is orthogonal with determinant 1, rotating agrees
// with the product q·v·q⁻¹ of the quaternion layer, slerp ends at its ends, and the relative
// rotation and the composition undo each other.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "quaternion/quaternion.h"
#include "rotation/rotation.h"
#include "rotation_test_support.h"

using namespace quaternionen;
using namespace rotation_test;

namespace {

// A reading and its way back round twice: the reading's angle (half a unit of π's last place moves
// the rotation by a quarter unit of 1's), its other numbers and the stored result (half a unit
// each): together a little over one unit of 1's last place.
constexpr double kRoundTrip = 2 * kUlpOfOne;
// Euler angles round three angles of up to π (or 180°) each before the rotation is rebuilt.
constexpr double kEulerRoundTrip = 3 * kUlpOfOne;
// Under gimbal lock θ3 = 0 is imposed while θ2 keeps its value within 1e-7 of the bound.
constexpr double kLockedRoundTrip = 1e-7;

constexpr AngleUnit kUnits[] = {AngleUnit::Degrees, AngleUnit::Radians};

std::vector<Quaternion> RandomArguments()
{
    RandomRotations random(20240617);
    std::vector<Quaternion> arguments = {
        {1, 0, 0, 0}, {-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}, {1, -2, -1, 4},
        {3, 1, -1, 1}, {0.5, 0.5, 0.5, 0.5}, {0, 0.6, 0, 0.8}, {1, 1e-9, 0, 0}, {1e-200, 0, 1e-200, 0},
        {1e150, -2e150, 3e150, 4e150}, {-1, 1e-12, -2e-12, 3e-12},
    };
    for (int n = 0; n < 400; ++n) arguments.push_back(random.Next());
    return arguments;
}

const std::vector<Quaternion>& Arguments()
{
    static const std::vector<Quaternion> arguments = RandomArguments();
    return arguments;
}

template <typename Value>
Value ValueOf(const RotationResult<Value>& result)
{
    EXPECT_TRUE(result.Ok()) << "refused with problem " << static_cast<int>(result.problem.kind);
    return result.value;
}

Quaternion Unit(const Quaternion& q)
{
    return ValueOf(UnitQuaternion(q));
}

std::string UnitName(AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? "degrees" : "radians";
}

TEST(RotationIdentity, UnitQuaternionHasLengthOneAndTheCanonicalSign)
{
    for (const Quaternion& q : Arguments()) {
        const Quaternion u = Unit(q);
        const long double length = std::sqrt((long double)u.a * u.a + (long double)u.b * u.b
                                             + (long double)u.c * u.c + (long double)u.d * u.d);
        EXPECT_NEAR(static_cast<double>(length), 1.0, 2 * kUlpOfOne) << q;
        const double firstNonzero = u.a != 0 ? u.a : u.b != 0 ? u.b : u.c != 0 ? u.c : u.d;
        EXPECT_GT(firstNonzero, 0) << q;
        EXPECT_TRUE(NoNegativeZero(u)) << q;
    }
}

TEST(RotationIdentity, AxisAndAngleGiveBackTheRotation)
{
    for (const AngleUnit unit : kUnits) {
        for (const Quaternion& q : Arguments()) {
            const AxisAngle reading = ValueOf(AxisAngleOf(q, unit));
            const Vector3 axis = reading.axis.value_or(Vector3{0, 0, 0});
            const Quaternion back = ValueOf(FromAxisAngle(axis, reading.angle, unit));
            EXPECT_LE(DistanceUpToSign(back, Unit(q)), kRoundTrip) << q << " in " << UnitName(unit);
        }
    }
}

TEST(RotationIdentity, RotationVectorGivesBackTheRotation)
{
    for (const AngleUnit unit : kUnits) {
        for (const Quaternion& q : Arguments()) {
            const Quaternion back = FromRotationVector(ValueOf(RotationVectorOf(q, unit)), unit);
            EXPECT_LE(DistanceUpToSign(back, Unit(q)), kRoundTrip) << q << " in " << UnitName(unit);
        }
    }
}

TEST(RotationIdentity, MatrixGivesBackTheRotation)
{
    for (const Quaternion& q : Arguments()) {
        const Quaternion back = ValueOf(FromRotationMatrix(ValueOf(RotationMatrixOf(q))));
        EXPECT_LE(DistanceUpToSign(back, Unit(q)), kRoundTrip) << q;
    }
}

// Rotations whose θ2 lies at a bound, inside the lock tolerance, and just outside it, for every
// sequence: built from angles, so that they exist for each kind.
std::vector<Quaternion> NearLockArguments(const EulerSequence& sequence)
{
    const bool proper = sequence.axes[0] == sequence.axes[2];
    const double bounds[] = {proper ? 0.0 : -1.5707963267948966, proper ? 3.141592653589793 : 1.5707963267948966};
    std::vector<Quaternion> arguments;
    for (const double bound : bounds) {
        for (const double offset : {0.0, 1e-9, 5e-8, 2e-7, 1e-5, 1e-2}) {
            const double middle = bound == bounds[0] ? bound + offset : bound - offset;
            arguments.push_back(FromEulerAngles({0.7, middle, -2.9}, sequence, AngleUnit::Radians));
            arguments.push_back(FromEulerAngles({-3.1, middle, 0.2}, sequence, AngleUnit::Radians));
        }
    }
    return arguments;
}

TEST(RotationIdentity, EulerAnglesOfEveryKindGiveBackTheRotation)
{
    for (const std::string_view text : kEulerSequenceTexts) {
        const EulerSequence sequence = ValueOf(ParseEulerSequence(text));
        std::vector<Quaternion> arguments = Arguments();
        for (const Quaternion& q : NearLockArguments(sequence)) arguments.push_back(q);
        for (const AngleUnit unit : kUnits) {
            for (const Quaternion& q : arguments) {
                const EulerAngles reading = ValueOf(EulerAnglesOf(q, sequence, unit));
                const Quaternion back = FromEulerAngles(reading.angles, sequence, unit);
                EXPECT_LE(DistanceUpToSign(back, Unit(q)), reading.gimbalLock ? kLockedRoundTrip : kEulerRoundTrip)
                    << text << " of " << q << " in " << UnitName(unit) << ": " << reading.angles[0] << " "
                    << reading.angles[1] << " " << reading.angles[2];
                if (reading.gimbalLock) {
                    EXPECT_EQ(reading.angles[2], 0.0) << text << " of " << q;
                }
            }
        }
    }
}

// The lock follows θ2's distance from its bound: 1e-9 and 5e-8 lock, 2e-7 and beyond do not.
TEST(RotationIdentity, GimbalLockFollowsTheDistanceOfTheMiddleAngleFromItsBound)
{
    for (const std::string_view text : kEulerSequenceTexts) {
        const EulerSequence sequence = ValueOf(ParseEulerSequence(text));
        const bool proper = sequence.axes[0] == sequence.axes[2];
        const double bound = proper ? 0.0 : 1.5707963267948966;
        for (const auto& [offset, locked] : {std::pair{0.0, true}, {1e-9, true}, {5e-8, true}, {2e-7, false}, {1e-3, false}}) {
            const double middle = proper ? bound + offset : bound - offset;
            const Quaternion q = FromEulerAngles({0.25, middle, 0.5}, sequence, AngleUnit::Radians);
            EXPECT_EQ(ValueOf(EulerAnglesOf(q, sequence, AngleUnit::Radians)).gimbalLock, locked)
                << text << " with theta2 " << offset << " from its bound";
        }
    }
}

TEST(RotationIdentity, MatrixIsOrthogonalWithDeterminantOne)
{
    for (const Quaternion& q : Arguments()) {
        const auto& r = ValueOf(RotationMatrixOf(q)).rows;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const long double dot = (long double)r[0][i] * r[0][j] + (long double)r[1][i] * r[1][j]
                                      + (long double)r[2][i] * r[2][j];
                EXPECT_NEAR(static_cast<double>(dot), i == j ? 1.0 : 0.0, kRoundTrip) << q << " columns " << i << ", " << j;
            }
        }
        const long double determinant = (long double)r[0][0] * ((long double)r[1][1] * r[2][2] - (long double)r[1][2] * r[2][1])
                                      - (long double)r[0][1] * ((long double)r[1][0] * r[2][2] - (long double)r[1][2] * r[2][0])
                                      + (long double)r[0][2] * ((long double)r[1][0] * r[2][1] - (long double)r[1][1] * r[2][0]);
        EXPECT_NEAR(static_cast<double>(determinant), 1.0, kRoundTrip) << q;
    }
}

// q·v·q⁻¹ with the quaternion layer's products: each rounds to double, so the two products and
// the unit quaternion differ from R·v by a few units of |v|'s last place.
TEST(RotationIdentity, RotatingAgreesWithTheQuaternionProduct)
{
    RandomRotations random(7);
    for (const Quaternion& q : Arguments()) {
        const Vector3 v = random.NextVector(10);
        const Quaternion u = Unit(q);
        const Quaternion rotated = QuatMul(QuatMul(u, {0, v.x, v.y, v.z}), {u.a, -u.b, -u.c, -u.d});
        const Vector3 r = ValueOf(RotateVector(q, v));
        const double tolerance = 8 * kUlpOfOne * Norm(v);
        EXPECT_NEAR(r.x, rotated.b, tolerance) << q << " " << v;
        EXPECT_NEAR(r.y, rotated.c, tolerance) << q << " " << v;
        EXPECT_NEAR(r.z, rotated.d, tolerance) << q << " " << v;
    }
}

TEST(RotationIdentity, SlerpStartsAtTheFirstAndEndsAtTheSecondRotation)
{
    const std::vector<Quaternion>& arguments = Arguments();
    for (std::size_t n = 0; n + 1 < arguments.size(); ++n) {
        const Quaternion& q1 = arguments[n];
        const Quaternion& q2 = arguments[n + 1];
        EXPECT_LE(Distance(ValueOf(Slerp(q1, q2, 0)), Unit(q1)), kRoundTrip) << q1 << " " << q2;
        EXPECT_LE(DistanceUpToSign(ValueOf(Slerp(q1, q2, 1)), Unit(q2)), kRoundTrip) << q1 << " " << q2;
    }
}

TEST(RotationIdentity, RelativeRotationAfterTheFirstGivesTheSecond)
{
    const std::vector<Quaternion>& arguments = Arguments();
    for (std::size_t n = 0; n + 1 < arguments.size(); ++n) {
        const Quaternion& q1 = arguments[n];
        const Quaternion& q2 = arguments[n + 1];
        const Quaternion relative = ValueOf(RelativeRotation(q1, q2));
        // q1·(q1⁻¹·q2) = q2: first the relative rotation, then q1.
        EXPECT_LE(DistanceUpToSign(ValueOf(ComposeRotations(relative, q1)), Unit(q2)), kRoundTrip) << q1 << " " << q2;
        const double angle = ValueOf(AngleBetween(q1, q2, AngleUnit::Radians));
        EXPECT_NEAR(angle, ValueOf(AxisAngleOf(relative, AngleUnit::Radians)).angle, 8 * kUlpOfOne)
            << q1 << " " << q2;
        EXPECT_EQ(ValueOf(AngleBetween(q1, q1, AngleUnit::Degrees)), 0.0) << q1;
        EXPECT_EQ(ValueOf(AngleBetween(q1, {-q1.a, -q1.b, -q1.c, -q1.d}, AngleUnit::Degrees)), 0.0) << q1;
    }
}

// The composition "first q1, then q2" has the matrix R2·R1.
TEST(RotationIdentity, CompositionHasTheProductOfTheMatrices)
{
    const std::vector<Quaternion>& arguments = Arguments();
    for (std::size_t n = 0; n + 1 < arguments.size(); ++n) {
        const Quaternion& q1 = arguments[n];
        const Quaternion& q2 = arguments[n + 1];
        const auto& r1 = ValueOf(RotationMatrixOf(q1)).rows;
        const auto& r2 = ValueOf(RotationMatrixOf(q2)).rows;
        const auto& composed = ValueOf(RotationMatrixOf(ValueOf(ComposeRotations(q1, q2)))).rows;
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                const double product = r2[i][0] * r1[0][j] + r2[i][1] * r1[1][j] + r2[i][2] * r1[2][j];
                EXPECT_NEAR(composed[i][j], product, 8 * kUlpOfOne) << q1 << " " << q2 << " entry " << i << j;
            }
        }
    }
}

// The rotation between two vectors takes u's direction to v's about an axis perpendicular to both.
TEST(RotationIdentity, RotationBetweenTwoVectorsTakesTheFirstOntoTheSecond)
{
    RandomRotations random(11);
    for (int n = 0; n < 400; ++n) {
        const Vector3 u = random.NextVector(std::pow(10.0, random.Uniform(-5, 5)));
        const Vector3 v = random.NextVector(std::pow(10.0, random.Uniform(-5, 5)));
        const Quaternion q = ValueOf(FromVectors(u, v));
        const Vector3 turned = ValueOf(RotateVector(q, u));
        const double scale = Norm(u) / Norm(v);
        EXPECT_NEAR(turned.x, v.x * scale, 8 * kUlpOfOne * Norm(u)) << u << " " << v;
        EXPECT_NEAR(turned.y, v.y * scale, 8 * kUlpOfOne * Norm(u)) << u << " " << v;
        EXPECT_NEAR(turned.z, v.z * scale, 8 * kUlpOfOne * Norm(u)) << u << " " << v;
        const double axisDotU = (q.b * u.x + q.c * u.y + q.d * u.z) / Norm(u);
        const double axisDotV = (q.b * v.x + q.c * v.y + q.d * v.z) / Norm(v);
        EXPECT_NEAR(axisDotU, 0, 4 * kUlpOfOne) << u << " " << v;
        EXPECT_NEAR(axisDotV, 0, 4 * kUlpOfOne) << u << " " << v;
    }
}

}  // namespace
