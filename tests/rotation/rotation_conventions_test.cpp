// The conventions by hand-derived cases: quarter and half turns in degrees come out exact, the
// canonical sign, no -0, -180° written 180°, gimbal lock, the shorter arc, the half turn between
// opposite vectors, the nearest rotation to a matrix that is not quite one; and each error of the
// conventions as a value.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rotation/rotation.h"
#include "rotation_test_support.h"
#include "test_support.h"

using namespace quaternionen;
using namespace rotation_test;

namespace {

// The double nearest √½ = cos 45° = sin 45°.
constexpr double kHalfSqrt2 = 0.7071067811865476;
// cos 22.5° = √(2 + √2)/2 and sin 22.5° = √(2 − √2)/2, the doubles nearest them.
constexpr double kCos22_5 = 0.9238795325112867;
constexpr double kSin22_5 = 0.3826834323650898;
constexpr double kPiDoubleValue = 3.141592653589793;

constexpr Vector3 kX{1, 0, 0};
constexpr Vector3 kY{0, 1, 0};
constexpr Vector3 kZ{0, 0, 1};

template <typename Value>
Value ValueOf(const RotationResult<Value>& result)
{
    EXPECT_TRUE(result.Ok()) << "refused with problem " << static_cast<int>(result.problem.kind);
    return result.value;
}

EulerSequence Sequence(std::string_view text)
{
    return ValueOf(ParseEulerSequence(text));
}

void ExpectSameQuaternion(const Quaternion& actual, const Quaternion& expected)
{
    EXPECT_EQ(actual.a, expected.a) << actual;
    EXPECT_EQ(actual.b, expected.b) << actual;
    EXPECT_EQ(actual.c, expected.c) << actual;
    EXPECT_EQ(actual.d, expected.d) << actual;
    EXPECT_TRUE(NoNegativeZero(actual)) << actual;
}

// --- exact quarter and half turns in degrees ---------------------------------------------------

struct AxisAngleCase {
    const char* name;
    Vector3 axis;
    double degrees;
    Quaternion expected;
};

// sin and cos of the half angle, reduced exactly: multiples of 90° give exact zeros and ones.
const AxisAngleCase kAxisAngleCases[] = {
    {"QuarterTurnAboutZ", kZ, 90, {kHalfSqrt2, 0, 0, kHalfSqrt2}},
    {"MinusQuarterTurnAboutZ", kZ, -90, {kHalfSqrt2, 0, 0, -kHalfSqrt2}},
    {"HalfTurnAboutX", kX, 180, {0, 1, 0, 0}},
    {"MinusHalfTurnAboutZIsTheSameHalfTurn", kZ, -180, {0, 0, 0, 1}},
    {"HalfTurnAboutMinusYTakesTheCanonicalSign", {0, -3, 0}, 180, {0, 0, 1, 0}},
    {"ThreeQuarterTurnsAboutYAreMinusAQuarterTurn", kY, 270, {kHalfSqrt2, 0, -kHalfSqrt2, 0}},
    {"FullTurnIsTheIdentity", kX, 360, {1, 0, 0, 0}},
    {"TwoFullTurnsAreTheIdentity", kZ, -720, {1, 0, 0, 0}},
    {"FiveQuarterTurns", kZ, 450, {kHalfSqrt2, 0, 0, kHalfSqrt2}},
    {"HalfTurnAboutAnUnnormalisedAxis", {0, 0, 2}, 540, {0, 0, 0, 1}},
    {"ZeroAxisWithAngleZeroIsTheIdentity", {0, 0, 0}, 0, {1, 0, 0, 0}},
    {"AnyAxisWithAngleZeroIsTheIdentity", {1, 2, 3}, 0, {1, 0, 0, 0}},
};

class RotationAxisAngleInDegrees : public testing::TestWithParam<AxisAngleCase> {};

TEST_P(RotationAxisAngleInDegrees, GivesTheExactQuaternion)
{
    const AxisAngleCase& c = GetParam();
    ExpectSameQuaternion(ValueOf(FromAxisAngle(c.axis, c.degrees, AngleUnit::Degrees)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationAxisAngleInDegrees, testing::ValuesIn(kAxisAngleCases), NameField());

// 1e20 = 2^20·5^20 is 0 mod 8 and 10 mod 45 (10^n ≡ 10 mod 45), hence 280 mod 360: its half,
// 5e19, is 320 mod 360, as is the half of 280.
TEST(RotationDegrees, HugeAngleIsReducedExactly)
{
    const Quaternion huge = ValueOf(FromAxisAngle(kZ, 1e20, AngleUnit::Degrees));
    const Quaternion reduced = ValueOf(FromAxisAngle(kZ, 280, AngleUnit::Degrees));
    ExpectSameQuaternion(huge, reduced);
}

TEST(RotationDegrees, QuarterTurnAboutZTakesXToY)
{
    const Quaternion q = ValueOf(FromAxisAngle(kZ, 90, AngleUnit::Degrees));
    const Vector3 turned = ValueOf(RotateVector(q, kX));
    EXPECT_EQ(turned.x, 0);
    EXPECT_EQ(turned.y, 1);
    EXPECT_EQ(turned.z, 0);
    const RotationMatrix m = ValueOf(RotationMatrixOf(q));
    const std::array<std::array<double, 3>, 3> expected = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    EXPECT_EQ(m.rows, expected);
}

TEST(RotationDegrees, RotationVectorOfAHalfTurnIsExact)
{
    ExpectSameQuaternion(FromRotationVector({0, 0, -180}, AngleUnit::Degrees), {0, 0, 0, 1});
    ExpectSameQuaternion(FromRotationVector({0, 90, 0}, AngleUnit::Degrees), {kHalfSqrt2, 0, kHalfSqrt2, 0});
    ExpectSameQuaternion(FromRotationVector({0, 0, 0}, AngleUnit::Degrees), {1, 0, 0, 0});
}

// --- Euler angles by hand -------------------------------------------------------------------------

struct EulerCase {
    const char* name;
    const char* sequence;
    Quaternion q;
    std::array<double, 3> degrees;
    bool locked;
};

// R = Rz(90°): ZYX reads (90, 0, 0), XYZ (0, 0, 90); extrinsic zyx takes θ1 about z first. For xyx,
// Rz(90°) = Rx(90°)·Ry(90°)·Rx(-90°), since Rx(90°) takes y to z. R = Rx(180°): ZYZ has θ2 = 180°,
// locked, and Rz(θ1)·Ry(180°) = Rx(180°) gives θ1 = 180°. Rx(30°)·Ry(90°)·Rz(20°) = Rx(50°)·Ry(90°)
// because Rx(a)·Ry(90°) = Ry(90°)·Rz(a); extrinsic, Rz(20°)·Ry(90°)·Rx(30°) = Ry(90°)·Rx(10°).
const EulerCase kEulerCases[] = {
    {"QuarterTurnAboutZInZYX", "ZYX", {kHalfSqrt2, 0, 0, kHalfSqrt2}, {90, 0, 0}, false},
    {"QuarterTurnAboutZInXYZ", "XYZ", {kHalfSqrt2, 0, 0, kHalfSqrt2}, {0, 0, 90}, false},
    {"QuarterTurnAboutZInExtrinsicZyx", "zyx", {kHalfSqrt2, 0, 0, kHalfSqrt2}, {90, 0, 0}, false},
    {"QuarterTurnAboutZInExtrinsicXyx", "xyx", {kHalfSqrt2, 0, 0, kHalfSqrt2}, {-90, 90, 90}, false},
    {"QuarterTurnAboutZInZXZIsLocked", "ZXZ", {kHalfSqrt2, 0, 0, kHalfSqrt2}, {90, 0, 0}, true},
    {"HalfTurnAboutXInXYZ", "XYZ", {0, 1, 0, 0}, {180, 0, 0}, false},
    {"HalfTurnAboutXInZYX", "ZYX", {0, 1, 0, 0}, {0, 0, 180}, false},
    {"HalfTurnAboutXInZYZIsLocked", "ZYZ", {0, 1, 0, 0}, {180, 180, 0}, true},
    {"IdentityInXYXIsLocked", "XYX", {-2, 0, 0, 0}, {0, 0, 0}, true},
};

class RotationEulerInDegrees : public testing::TestWithParam<EulerCase> {};

TEST_P(RotationEulerInDegrees, ReadsTheHandDerivedAngles)
{
    const EulerCase& c = GetParam();
    const EulerAngles reading = ValueOf(EulerAnglesOf(c.q, Sequence(c.sequence), AngleUnit::Degrees));
    EXPECT_EQ(reading.angles, c.degrees) << reading.angles[0] << " " << reading.angles[1] << " " << reading.angles[2];
    EXPECT_EQ(reading.gimbalLock, c.locked);
    for (const double angle : reading.angles) EXPECT_FALSE(angle == 0 && std::signbit(angle));
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationEulerInDegrees, testing::ValuesIn(kEulerCases), NameField());

TEST(RotationEuler, LockedAnglesPutTheWholeOuterTurnIntoTheFirst)
{
    const struct {
        const char* sequence;
        double first;
    } cases[] = {{"XYZ", 50}, {"xyz", 10}};
    for (const auto& c : cases) {
        const EulerSequence sequence = Sequence(c.sequence);
        const Quaternion q = FromEulerAngles({30, 90, 20}, sequence, AngleUnit::Degrees);
        const EulerAngles reading = ValueOf(EulerAnglesOf(q, sequence, AngleUnit::Degrees));
        EXPECT_TRUE(reading.gimbalLock) << c.sequence;
        EXPECT_NEAR(reading.angles[0], c.first, 4 * kUlpOfOne * c.first) << c.sequence;
        EXPECT_NEAR(reading.angles[1], 90, 4 * kUlpOfOne * 90) << c.sequence;
        EXPECT_EQ(reading.angles[2], 0) << c.sequence;
    }
}

// Locked, the rotation fixes θ1 + θ3 or θ1 − θ3: (40°, θ2, 25°) is then the rotation of
// (65°, θ2, 0) or (15°, θ2, 0), which tells the two apart for every sequence and bound.
TEST(RotationEuler, LockedRotationDeterminesTheCombinationSaid)
{
    for (const std::string_view text : kEulerSequenceTexts) {
        const EulerSequence sequence = Sequence(text);
        const bool proper = text[0] == text[2];
        const std::array<double, 2> bounds = proper ? std::array<double, 2>{0, 180} : std::array<double, 2>{90, -90};
        for (const double bound : bounds) {
            const GimbalLockReading lock = GimbalLockOf(sequence, bound, AngleUnit::Degrees);
            const double combined = lock.sumDetermined ? 65 : 15;
            const Quaternion q = FromEulerAngles({40, bound, 25}, sequence, AngleUnit::Degrees);
            const Quaternion locked = FromEulerAngles({combined, bound, 0}, sequence, AngleUnit::Degrees);
            EXPECT_LT(DistanceUpToSign(q, locked), 4 * kUlpOfOne) << text << " at " << bound;
            EXPECT_EQ(GimbalLockOf(sequence, bound, AngleUnit::Radians).sumDetermined, lock.sumDetermined) << text;
        }
    }
}

// By hand: R_y(90°)·R_x(θ3) = R_z(−θ3)·R_y(90°) leaves ZYX with θ1 − θ3, and R_y(90°)·R_z(θ3) =
// R_x(θ3)·R_y(90°) leaves XYZ with θ1 + θ3; a half turn about x reverses z.
TEST(RotationEuler, LockedBoundsAndCombinationsByHand)
{
    const struct {
        const char* sequence;
        double theta2;
        LockedBound bound;
        bool sum;
    } cases[] = {
        {"ZYX", 90, LockedBound::PlusQuarterTurn, false}, {"ZYX", -90, LockedBound::MinusQuarterTurn, true},
        {"XYZ", 90, LockedBound::PlusQuarterTurn, true},  {"ZXZ", 0, LockedBound::Zero, true},
        {"ZXZ", 180, LockedBound::HalfTurn, false},       {"zxz", 179.99999, LockedBound::HalfTurn, false},
    };
    for (const auto& c : cases) {
        const GimbalLockReading lock = GimbalLockOf(Sequence(c.sequence), c.theta2, AngleUnit::Degrees);
        EXPECT_EQ(lock.bound, c.bound) << c.sequence << " at " << c.theta2;
        EXPECT_EQ(lock.sumDetermined, c.sum) << c.sequence << " at " << c.theta2;
    }
}

TEST(RotationEuler, QuarterTurnsInDegreesGiveExactQuaternions)
{
    ExpectSameQuaternion(FromEulerAngles({180, 0, 0}, Sequence("XYZ"), AngleUnit::Degrees), {0, 1, 0, 0});
    ExpectSameQuaternion(FromEulerAngles({90, 0, 0}, Sequence("ZYX"), AngleUnit::Degrees), {kHalfSqrt2, 0, 0, kHalfSqrt2});
    ExpectSameQuaternion(FromEulerAngles({0, 0, 90}, Sequence("zyx"), AngleUnit::Degrees), {kHalfSqrt2, kHalfSqrt2, 0, 0});
    // (√½ + √½·i)·(√½ + √½·j) = (1 + i + j + k)/2
    ExpectSameQuaternion(FromEulerAngles({90, 90, 0}, Sequence("XYZ"), AngleUnit::Degrees), {0.5, 0.5, 0.5, 0.5});
}

// ZYX of (1e-17, 0, 0, -1): σ and δ are both -π/2 + 1e-17, so θ1 = -π + 2e-17 exactly as read,
// which rounds to -180° (and to -π as a double) and is written 180° (π).
TEST(RotationEuler, MinusHalfTurnIsWrittenAsHalfTurn)
{
    const Quaternion q{1e-17, 0, 0, -1};
    const EulerAngles degrees = ValueOf(EulerAnglesOf(q, Sequence("ZYX"), AngleUnit::Degrees));
    EXPECT_EQ(degrees.angles[0], 180);
    const EulerAngles radians = ValueOf(EulerAnglesOf(q, Sequence("ZYX"), AngleUnit::Radians));
    EXPECT_EQ(radians.angles[0], kPiDoubleValue);
}

TEST(RotationEuler, EverySequenceTextReadsBackAsItself)
{
    for (const std::string_view text : kEulerSequenceTexts) {
        const EulerSequence sequence = Sequence(text);
        EXPECT_EQ(EulerSequenceText(sequence), text);
        EXPECT_EQ(sequence.intrinsic, text[0] >= 'A' && text[0] <= 'Z') << text;
    }
}

// --- the canonical sign, tiny and huge quaternions, no -0 -----------------------------------------

TEST(RotationCanonical, TinyQuaternionIsAQuarterTurn)
{
    const Quaternion tiny{1e-200, 0, 1e-200, 0};
    ExpectSameQuaternion(ValueOf(UnitQuaternion(tiny)), {kHalfSqrt2, 0, kHalfSqrt2, 0});
    const AxisAngle reading = ValueOf(AxisAngleOf(tiny, AngleUnit::Degrees));
    EXPECT_EQ(reading.angle, 90);
    ASSERT_TRUE(reading.axis.has_value());
    EXPECT_EQ(reading.axis->x, 0);
    EXPECT_EQ(reading.axis->y, 1);
    EXPECT_EQ(reading.axis->z, 0);
}

// The 80-bit exponent range holds the squares of the largest and the smallest doubles.
TEST(RotationCanonical, HugeAndSubnormalQuaternionsAreNormalised)
{
    ExpectSameQuaternion(ValueOf(UnitQuaternion({0, -3e300, 0, 4e300})), {0, 0.6, 0, -0.8});
    ExpectSameQuaternion(ValueOf(UnitQuaternion({-1.5e308, 0, 0, 0})), {1, 0, 0, 0});
    const double largest = 1.7976931348623157e308;
    ExpectSameQuaternion(ValueOf(UnitQuaternion({largest, -largest, largest, largest})), {0.5, -0.5, 0.5, 0.5});
    const RotationMatrix m = ValueOf(RotationMatrixOf({largest, largest, largest, largest}));
    EXPECT_EQ(m.rows[0][2], 1.0);
    const double smallest = 4.9406564584124654e-324;
    ExpectSameQuaternion(ValueOf(UnitQuaternion({0, 0, -smallest, 0})), {0, 0, 1, 0});
    const AxisAngle reading = ValueOf(AxisAngleOf({smallest, smallest, 0, 0}, AngleUnit::Degrees));
    EXPECT_EQ(reading.angle, 90);
    const EulerAngles euler = ValueOf(EulerAnglesOf({smallest, 0, 0, smallest}, Sequence("ZYX"), AngleUnit::Degrees));
    EXPECT_EQ(euler.angles, (std::array<double, 3>{90, 0, 0}));
}

TEST(RotationCanonical, HalfTurnsTakeTheSignOfTheFirstNonzeroComponent)
{
    ExpectSameQuaternion(ValueOf(UnitQuaternion({0, 0, -2, 0})), {0, 0, 1, 0});
    ExpectSameQuaternion(ValueOf(UnitQuaternion({0, 0, -3, 4})), {0, 0, 0.6, -0.8});
    ExpectSameQuaternion(ValueOf(UnitQuaternion({-0.0, -0.0, 0, -5})), {0, 0, 0, 1});
}

TEST(RotationCanonical, IdentityHasNoAxisAndNoNegativeZero)
{
    for (const Quaternion& q : {Quaternion{-2, -0.0, 0, -0.0}, Quaternion{1, 0, 0, 0}}) {
        ExpectSameQuaternion(ValueOf(UnitQuaternion(q)), {1, 0, 0, 0});
        const AxisAngle reading = ValueOf(AxisAngleOf(q, AngleUnit::Degrees));
        EXPECT_FALSE(reading.axis.has_value());
        EXPECT_FALSE(std::signbit(reading.angle));
        const Vector3 v = ValueOf(RotationVectorOf(q, AngleUnit::Radians));
        EXPECT_FALSE(std::signbit(v.x) || std::signbit(v.y) || std::signbit(v.z)) << v;
    }
    for (const auto& row : ValueOf(RotationMatrixOf({0, -1, 0, 0})).rows)
        for (const double entry : row) EXPECT_FALSE(entry == 0 && std::signbit(entry));
    const Vector3 turned = ValueOf(RotateVector({-1, 0, 0, 0}, {-0.0, 0, -0.0}));
    EXPECT_FALSE(std::signbit(turned.x) || std::signbit(turned.y) || std::signbit(turned.z)) << turned;
}

// --- slerp, between, two vectors ------------------------------------------------------------------

TEST(RotationSlerp, HalfWayToAHalfTurnIsAQuarterTurn)
{
    const Quaternion q = ValueOf(Slerp({1, 0, 0, 0}, {0, 0, 0, 1}, 0.5));
    EXPECT_LE(Distance(q, {kHalfSqrt2, 0, 0, kHalfSqrt2}), kUlpOfOne) << q;
}

// -(√½ + √½·k) is the quarter turn about z written with the other sign: the shorter arc goes half
// way to it through 45°, not through the long way round.
TEST(RotationSlerp, TakesTheShorterArc)
{
    const Quaternion q = ValueOf(Slerp({1, 0, 0, 0}, {-kHalfSqrt2, 0, 0, -kHalfSqrt2}, 0.5));
    EXPECT_LE(Distance(q, {kCos22_5, 0, 0, kSin22_5}), kUlpOfOne) << q;
}

// Twice the way to a quarter turn is a half turn; minus once is the quarter turn back.
TEST(RotationSlerp, ExtrapolatesBeyondItsEnds)
{
    const Quaternion quarter{kHalfSqrt2, 0, 0, kHalfSqrt2};
    EXPECT_LE(DistanceUpToSign(ValueOf(Slerp({1, 0, 0, 0}, quarter, 2)), {0, 0, 0, 1}), kUlpOfOne);
    EXPECT_LE(Distance(ValueOf(Slerp({1, 0, 0, 0}, quarter, -1)), {kHalfSqrt2, 0, 0, -kHalfSqrt2}), kUlpOfOne);
}

TEST(RotationBetween, AngleRelativeRotationAndComposition)
{
    const Quaternion quarterZ{kHalfSqrt2, 0, 0, kHalfSqrt2};
    const Quaternion halfX{0, 1, 0, 0};
    EXPECT_EQ(ValueOf(AngleBetween({1, 0, 0, 0}, halfX, AngleUnit::Degrees)), 180);
    EXPECT_EQ(ValueOf(AngleBetween({2, 0, 0, 0}, {-3, 0, 0, 0}, AngleUnit::Degrees)), 0);
    // q1⁻¹·q2 = (√½ − √½·k)·i = √½·i − √½·j; first q1, then q2: i·(√½ + √½·k) = √½·i − √½·j as well.
    EXPECT_LE(Distance(ValueOf(RelativeRotation(quarterZ, halfX)), {0, kHalfSqrt2, -kHalfSqrt2, 0}), kUlpOfOne);
    EXPECT_LE(Distance(ValueOf(ComposeRotations(quarterZ, halfX)), {0, kHalfSqrt2, -kHalfSqrt2, 0}), kUlpOfOne);
    // First a half turn about x, then a quarter turn about z: (√½ + √½·k)·i = √½·i + √½·j.
    EXPECT_LE(Distance(ValueOf(ComposeRotations(halfX, quarterZ)), {0, kHalfSqrt2, kHalfSqrt2, 0}), kUlpOfOne);
}

struct VectorsCase {
    const char* name;
    Vector3 u, v;
    Quaternion expected;
};

// Opposite directions: the half turn about u × e, e the basis vector of u's smallest component in
// magnitude, the first of equals: (0, 2, 0) × x = (0, 0, -2); (1, 1, 1) × x = (0, 1, -1).
const VectorsCase kVectorsCases[] = {
    {"XToY", kX, kY, {kHalfSqrt2, 0, 0, kHalfSqrt2}},
    {"SameDirectionIsTheIdentity", {0, 0, 5}, {0, 0, 2}, {1, 0, 0, 0}},
    {"OppositeAlongY", {0, 2, 0}, {0, -1, 0}, {0, 0, 0, 1}},
    {"OppositeWithEqualComponents", {1, 1, 1}, {-1, -1, -1}, {0, 0, kHalfSqrt2, -kHalfSqrt2}},
};

class RotationFromVectors : public testing::TestWithParam<VectorsCase> {};

TEST_P(RotationFromVectors, IsTheShortestRotation)
{
    const VectorsCase& c = GetParam();
    ExpectSameQuaternion(ValueOf(FromVectors(c.u, c.v)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationFromVectors, testing::ValuesIn(kVectorsCases), NameField());

// --- matrices that are not quite rotations ---------------------------------------------------------

// M = R·S with R orthogonal and S symmetric positive definite has the polar factor R, the rotation
// nearest to M. R here takes x to y, y to z, z to x: the quaternion (1 + i + j + k)/2.
TEST(RotationFromMatrix, NearestRotationOfARotationTimesASymmetricMatrix)
{
    const RotationMatrix m{{{{0, 0, 1.0002}, {1, 0.0003, 0}, {0.0003, 1, 0}}}};
    const Quaternion q = ValueOf(FromRotationMatrix(m));
    EXPECT_LE(Distance(q, {0.5, 0.5, 0.5, 0.5}), kUlpOfOne) << q;
    ExpectSameQuaternion(ValueOf(FromRotationMatrix({{{{1.0004, 0, 0}, {0, 1, 0}, {0, 0, 0.9997}}}})), {1, 0, 0, 0});
}

// The same R times S = (1.0004, 0.0003, 0.0002; 0.0003, 0.9996, 0.0001; 0.0002, 0.0001, 1.0003),
// whose S² − I = MᵀM − I comes within 2e-4 of the tolerance (its largest entry is 8.0e-4): every
// order of the polar factor's series counts, and the exact result (1 + i + j + k)/2 lies so far
// inside its doubles' spacing that it comes out bit for bit.
TEST(RotationFromMatrix, NearestRotationCloseToTheToleranceIsExact)
{
    const RotationMatrix m{{{{0.0002, 0.0001, 1.0003}, {1.0004, 0.0003, 0.0002}, {0.0003, 0.9996, 0.0001}}}};
    ExpectSameQuaternion(ValueOf(FromRotationMatrix(m)), {0.5, 0.5, 0.5, 0.5});
}

// The rotation of 3 + i − j + k, (2/3, −2/3, −1/3; 1/3, 2/3, −2/3; 2/3, 1/3, 2/3), typed with four
// decimals: each entry is off by 3.3e-5, the matrix by 1e-4 in the Frobenius norm, so the nearest
// rotation lies within 2e-4 of the true one in that norm, which is 1e-4 in the quaternion.
TEST(RotationFromMatrix, MatrixTypedWithFourDecimalsIsAccepted)
{
    const RotationMatrix m{{{{0.6667, -0.6667, -0.3333}, {0.3333, 0.6667, -0.6667}, {0.6667, 0.3333, 0.6667}}}};
    const Quaternion q = ValueOf(FromRotationMatrix(m));
    EXPECT_LE(Distance(q, {0.8660254037844386, 0.28867513459481287, -0.28867513459481287, 0.28867513459481287}), 1e-4) << q;
}

// --- the errors of the conventions -----------------------------------------------------------------

struct ProblemCase {
    const char* name;
    std::function<RotationProblem()> refuse;
    RotationError kind;
    int argument;
};

template <typename Value>
RotationProblem ProblemOf(const RotationResult<Value>& result)
{
    return result.problem;
}

const EulerSequence kZYX{{Axis::Z, Axis::Y, Axis::X}, true};
const Quaternion kZero{0, 0, 0, 0};
const Quaternion kNegativeZero{-0.0, -0.0, -0.0, -0.0};
const Quaternion kSome{1, 2, 3, 4};

const ProblemCase kProblemCases[] = {
    {"UnitOfZero", [] { return ProblemOf(UnitQuaternion(kZero)); }, RotationError::ZeroQuaternion, 0},
    {"UnitOfNegativeZero", [] { return ProblemOf(UnitQuaternion(kNegativeZero)); }, RotationError::ZeroQuaternion, 0},
    {"AxisAngleOfZero", [] { return ProblemOf(AxisAngleOf(kZero, AngleUnit::Degrees)); }, RotationError::ZeroQuaternion, 0},
    {"RotationVectorOfZero", [] { return ProblemOf(RotationVectorOf(kZero, AngleUnit::Radians)); }, RotationError::ZeroQuaternion, 0},
    {"MatrixOfZero", [] { return ProblemOf(RotationMatrixOf(kZero)); }, RotationError::ZeroQuaternion, 0},
    {"EulerAnglesOfZero", [] { return ProblemOf(EulerAnglesOf(kZero, kZYX, AngleUnit::Degrees)); }, RotationError::ZeroQuaternion, 0},
    {"ReadingsOfZero", [] { return ProblemOf(ReadingsOf(kZero, kZYX, AngleUnit::Degrees)); }, RotationError::ZeroQuaternion, 0},
    {"RotatingByZero", [] { return ProblemOf(RotateVector(kZero, {1, 0, 0})); }, RotationError::ZeroQuaternion, 0},
    {"SlerpFromZero", [] { return ProblemOf(Slerp(kZero, kSome, 0.5)); }, RotationError::ZeroQuaternion, 1},
    {"SlerpToZero", [] { return ProblemOf(Slerp(kSome, kZero, 0.5)); }, RotationError::ZeroQuaternion, 2},
    {"AngleBetweenZeroAndSome", [] { return ProblemOf(AngleBetween(kZero, kSome, AngleUnit::Degrees)); }, RotationError::ZeroQuaternion, 1},
    {"RelativeToZero", [] { return ProblemOf(RelativeRotation(kSome, kZero)); }, RotationError::ZeroQuaternion, 2},
    {"ComposeWithZero", [] { return ProblemOf(ComposeRotations(kSome, kZero)); }, RotationError::ZeroQuaternion, 2},
    {"ZeroAxisWithAnAngle", [] { return ProblemOf(FromAxisAngle({0, 0, 0}, 10, AngleUnit::Degrees)); }, RotationError::ZeroAxis, 0},
    {"ZeroAxisWithAFullTurn", [] { return ProblemOf(FromAxisAngle({0, 0, 0}, 360, AngleUnit::Degrees)); }, RotationError::ZeroAxis, 0},
    {"FromZeroVector", [] { return ProblemOf(FromVectors({0, 0, 0}, {1, 0, 0})); }, RotationError::ZeroVector, 1},
    {"ToZeroVector", [] { return ProblemOf(FromVectors({1, 0, 0}, {0, -0.0, 0})); }, RotationError::ZeroVector, 2},
    {"MixedCaseSequence", [] { return ProblemOf(ParseEulerSequence("XyZ")); }, RotationError::SequenceMixedCase, 0},
    {"RepeatedAxisFirst", [] { return ProblemOf(ParseEulerSequence("XXY")); }, RotationError::SequenceRepeatedAxis, 0},
    {"RepeatedAxisLast", [] { return ProblemOf(ParseEulerSequence("xyy")); }, RotationError::SequenceRepeatedAxis, 0},
    {"LetterBeyondXYZ", [] { return ProblemOf(ParseEulerSequence("XYW")); }, RotationError::SequenceForm, 0},
    {"TwoLetters", [] { return ProblemOf(ParseEulerSequence("XY")); }, RotationError::SequenceForm, 0},
    {"FourLetters", [] { return ProblemOf(ParseEulerSequence("XYZX")); }, RotationError::SequenceForm, 0},
    {"EmptySequence", [] { return ProblemOf(ParseEulerSequence("")); }, RotationError::SequenceForm, 0},
};

class RotationProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(RotationProblems, ComeBackAsValues)
{
    const ProblemCase& c = GetParam();
    const RotationProblem problem = c.refuse();
    EXPECT_EQ(problem.kind, c.kind);
    EXPECT_EQ(problem.argument, c.argument);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationProblems, testing::ValuesIn(kProblemCases), NameField());

struct MatrixProblemCase {
    const char* name;
    RotationMatrix m;
    RotationError kind;
    long double amount;
};

// 1.01² − 1 = 0.0201 for the double nearest 1.01 (1.01 + 8.9e-18), to within 2e-17.
const MatrixProblemCase kMatrixProblemCases[] = {
    {"Reflection", {{{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}}}, RotationError::MatrixDeterminant, -1},
    {"ZeroMatrix", {}, RotationError::MatrixDeterminant, 0},
    {"OneHundredthFromOrthogonal", {{{{1.01, 0, 0}, {0, 1, 0}, {0, 0, 1}}}}, RotationError::MatrixNotOrthogonal, 0.0201L},
    {"TwiceARotation", {{{{0, -2, 0}, {2, 0, 0}, {0, 0, 2}}}}, RotationError::MatrixNotOrthogonal, 3},
};

class RotationMatrixProblems : public testing::TestWithParam<MatrixProblemCase> {};

TEST_P(RotationMatrixProblems, NameWhatIsWrong)
{
    const MatrixProblemCase& c = GetParam();
    const RotationResult<Quaternion> result = FromRotationMatrix(c.m);
    EXPECT_EQ(result.problem.kind, c.kind);
    EXPECT_NEAR(static_cast<double>(result.problem.amount), static_cast<double>(c.amount), 2e-17);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotationMatrixProblems, testing::ValuesIn(kMatrixProblemCases), NameField());

TEST(RotationFaults, RotatedComponentBeyondTheDoubleRangeIsAnOverflow)
{
    const Quaternion eighthTurnAboutZ{kCos22_5, 0, 0, kSin22_5};
    EXPECT_EQ(FaultOf([&] { (void)RotateVector(eighthTurnAboutZ, {1.5e308, 1.5e308, 0}); }), FaultKind::Overflow);
}

}  // namespace
