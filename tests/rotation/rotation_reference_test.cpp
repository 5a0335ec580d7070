// Every row of the independent reference table (50-digit values of the double inputs, in radians):
// quaternions, matrix entries, axis components and angles within 2e-15·max(1, |expected|), rotated
// vectors within 2e-15·|v|, slerp within 2e-15·max(1, |t|). Euler angles: the lock flag as the
// table says, θ2 always, θ1 and θ3 where θ2 lies at least 1e-3 from its bounds or the rotation is
// locked; in between, where θ1 and θ3 themselves are ill-conditioned, the rotation rebuilt from
// them within 2e-15 of q.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rotation/rotation.h"
#include "rotation_test_support.h"
#include "test_support.h"

using namespace quaternionen;
using namespace rotation_test;

namespace {

// Most comparisons scale this by max(1, |expected|): an expected 250 allows 5e-13, while an
// expected 0.01 still allows 2e-15, so small values are held to an absolute bound.
constexpr double kTolerance = 2e-15;
// These are π and π/2 as doubles. They bound θ2 to [0, π] when the first and third axes match, and
// to [-π/2, π/2] otherwise.
constexpr double kPiValue = 3.141592653589793;
constexpr double kHalfPiValue = 1.5707963267948966;
// Beyond this distance of θ2 from its bounds the table's θ1 and θ3 are compared directly.
constexpr double kWellConditioned = 1e-3;

// Holds one data line of the table. line keeps the line's number in the file for the failure
// trace, and expected stays as words because the Euler lock flag and "none" are not compared as
// numbers.
struct ReferenceRow {
    int line = 0;
    std::string op;
    std::string sequence;            // the Euler sequence of "euler" and "from_euler"
    std::vector<double> arguments;
    std::vector<std::string> expected;  // numbers, or "none" for no axis
};

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// from_chars must consume the whole word. A word like "1.5x" yields 1.5 but fails the expectation,
// and a word that does not parse leaves the initial 0. Either failure is non-fatal, so the row is
// still checked.
double Number(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << text;
    return value;
}

// The path is built from __FILE__, so the table is found beside this source whatever the working
// directory. If it cannot be opened, no rows are read and the count checks fail. number counts
// blank and '#' lines too, so traces name the true line. Each line holds three tab-separated
// fields (operation, arguments, expected) and ignores any later ones.
std::vector<ReferenceRow> ReadReferenceTable()
{
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "rotation-reference.tsv";
    std::ifstream in(path);
    std::vector<ReferenceRow> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferenceRow row;
        row.line = number;
        std::string arguments, expected;
        std::getline(fields, row.op, '\t');
        std::getline(fields, arguments, '\t');
        std::getline(fields, expected, '\t');
        std::vector<std::string> words = Words(arguments);
        // For these two operations the first argument word is the sequence text. It is removed
        // before the rest are parsed as numbers.
        if (row.op == "euler" || row.op == "from_euler") {
            row.sequence = words.front();
            words.erase(words.begin());
        }
        for (const std::string& word : words) row.arguments.push_back(Number(word));
        row.expected = Words(expected);
        rows.push_back(row);
    }
    return rows;
}

const std::vector<ReferenceRow>& Table()
{
    // Parsed once on first use and shared by every parameterised test.
    static const std::vector<ReferenceRow> table = ReadReferenceTable();
    return table;
}

double Expected(const ReferenceRow& row, std::size_t n)
{
    // at() throws on a row with too few expected words instead of reading past the end.
    return Number(row.expected.at(n));
}

void ExpectWithin(double actual, double expected, double tolerance, const std::string& what)
{
    EXPECT_LE(std::fabs(actual - expected), tolerance)
        << what << ": " << actual << " against " << expected << " (difference " << actual - expected << ")";
}

void ExpectWithinTable(double actual, double expected, const std::string& what)
{
    ExpectWithin(actual, expected, kTolerance * std::fmax(1, std::fabs(expected)), what);
}

void ExpectQuaternion(const Quaternion& actual, const ReferenceRow& row)
{
    const auto components = Components(actual);
    // The four components, in the order Components returns them, are matched against the first
    // four expected words.
    for (std::size_t n = 0; n < 4; ++n) ExpectWithinTable(components[n], Expected(row, n), "component " + std::to_string(n));
}

template <typename Value>
const Value& ValueOf(const RotationResult<Value>& result)
{
    EXPECT_TRUE(result.Ok()) << "refused with problem " << static_cast<int>(result.problem.kind);
    return result.value;
}

Quaternion QuaternionArgument(const ReferenceRow& row, std::size_t first = 0)
{
    // Reads four consecutive arguments starting at first. Slerp and angle-between rows hold their
    // two quaternions at 0 and 4.
    return {row.arguments.at(first), row.arguments.at(first + 1), row.arguments.at(first + 2), row.arguments.at(first + 3)};
}

Vector3 VectorArgument(const ReferenceRow& row, std::size_t first)
{
    // Rotate rows put the quaternion at 0..3 and the vector at 4..6.
    return {row.arguments.at(first), row.arguments.at(first + 1), row.arguments.at(first + 2)};
}

EulerSequence SequenceOf(const ReferenceRow& row)
{
    return ValueOf(ParseEulerSequence(row.sequence));
}

// --- the checks, one per operation -----------------------------------------------------------

void CheckUnit(const ReferenceRow& row)
{
    ExpectQuaternion(ValueOf(UnitQuaternion(QuaternionArgument(row))), row);
}

void CheckAxisAngle(const ReferenceRow& row)
{
    const AxisAngle result = ValueOf(AxisAngleOf(QuaternionArgument(row), AngleUnit::Radians));
    // "none" as the first expected word means the table has no axis, so the angle is the second
    // word rather than the fourth.
    if (row.expected.front() == "none") {
        EXPECT_FALSE(result.axis.has_value());
        ExpectWithinTable(result.angle, Expected(row, 1), "angle");
        return;
    }
    // A fatal assertion here ends only this check, so the dereferences below never run without an
    // axis.
    ASSERT_TRUE(result.axis.has_value());
    ExpectWithinTable(result.axis->x, Expected(row, 0), "axis x");
    ExpectWithinTable(result.axis->y, Expected(row, 1), "axis y");
    ExpectWithinTable(result.axis->z, Expected(row, 2), "axis z");
    ExpectWithinTable(result.angle, Expected(row, 3), "angle");
}

void CheckRotationVector(const ReferenceRow& row)
{
    const Vector3 result = ValueOf(RotationVectorOf(QuaternionArgument(row), AngleUnit::Radians));
    ExpectWithinTable(result.x, Expected(row, 0), "x");
    ExpectWithinTable(result.y, Expected(row, 1), "y");
    ExpectWithinTable(result.z, Expected(row, 2), "z");
}

void CheckMatrix(const ReferenceRow& row)
{
    const RotationMatrix result = ValueOf(RotationMatrixOf(QuaternionArgument(row)));
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            ExpectWithinTable(result.rows[i][j], Expected(row, 3 * i + j), "entry " + std::to_string(3 * i + j));
}

void CheckRotate(const ReferenceRow& row)
{
    const Vector3 v = VectorArgument(row, 4);
    const Vector3 result = ValueOf(RotateVector(QuaternionArgument(row), v));
    // The tolerance is absolute and scales with the vector's length: |v| = 100 allows 2e-13 per
    // component.
    const double tolerance = kTolerance * Norm(v);
    ExpectWithin(result.x, Expected(row, 0), tolerance, "x");
    ExpectWithin(result.y, Expected(row, 1), tolerance, "y");
    ExpectWithin(result.z, Expected(row, 2), tolerance, "z");
}

// θ2's distance from the nearer bound of its range.
double DistanceFromBounds(const EulerSequence& sequence, double middle)
{
    // For a proper sequence θ2 = 3.1 lies min(3.1, π−3.1) ≈ 0.042 from a bound. For the other kind
    // θ2 = −1.5 lies π/2−1.5 ≈ 0.071 from one.
    if (sequence.axes[0] == sequence.axes[2]) return std::fmin(middle, kPiValue - middle);
    return kHalfPiValue - std::fabs(middle);
}

void CheckEuler(const ReferenceRow& row)
{
    const EulerSequence sequence = SequenceOf(row);
    const Quaternion q = QuaternionArgument(row);
    const EulerAngles result = ValueOf(EulerAnglesOf(q, sequence, AngleUnit::Radians));
    // The expected words are θ1, θ2, θ3 and then the lock flag, where "1" means locked.
    const bool locked = row.expected.at(3) == "1";
    EXPECT_EQ(result.gimbalLock, locked);
    ExpectWithinTable(result.angles[1], Expected(row, 1), "theta2");
    if (locked) {
        EXPECT_EQ(result.angles[2], 0.0) << "theta3 of a locked rotation";
    }
    // The table's θ2 chooses the case, not the computed one. Locked rows compare θ1 and θ3
    // directly because θ3 = 0 fixes them.
    if (locked || DistanceFromBounds(sequence, Expected(row, 1)) >= kWellConditioned) {
        ExpectWithinTable(result.angles[0], Expected(row, 0), "theta1");
        ExpectWithinTable(result.angles[2], Expected(row, 2), "theta3");
        return;
    }
    // Between the lock tolerance and 1e-3, only the rotation the angles describe is checked. It is
    // compared up to sign with the normalised input.
    const Quaternion rebuilt = FromEulerAngles(result.angles, sequence, AngleUnit::Radians);
    EXPECT_LE(DistanceUpToSign(rebuilt, ValueOf(UnitQuaternion(q))), kTolerance)
        << "rebuilt from " << result.angles[0] << " " << result.angles[1] << " " << result.angles[2] << ": " << rebuilt;
}

void CheckFromEuler(const ReferenceRow& row)
{
    // The sequence word is already removed, so the three angles are the first arguments.
    const std::array<double, 3> angles = {row.arguments.at(0), row.arguments.at(1), row.arguments.at(2)};
    ExpectQuaternion(FromEulerAngles(angles, SequenceOf(row), AngleUnit::Radians), row);
}

void CheckFromMatrix(const ReferenceRow& row)
{
    RotationMatrix m;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) m.rows[i][j] = row.arguments.at(3 * i + j);
    ExpectQuaternion(ValueOf(FromRotationMatrix(m)), row);
}

void CheckFromAxisAngle(const ReferenceRow& row)
{
    ExpectQuaternion(ValueOf(FromAxisAngle(VectorArgument(row, 0), row.arguments.at(3), AngleUnit::Radians)), row);
}

void CheckFromRotationVector(const ReferenceRow& row)
{
    ExpectQuaternion(FromRotationVector(VectorArgument(row, 0), AngleUnit::Radians), row);
}

void CheckSlerp(const ReferenceRow& row)
{
    // Arguments are q1 at 0..3, q2 at 4..7 and t at 8. The tolerance grows with |t|: t = 3 allows
    // 6e-15.
    const double t = row.arguments.at(8);
    const Quaternion result = ValueOf(Slerp(QuaternionArgument(row, 0), QuaternionArgument(row, 4), t));
    const auto components = Components(result);
    for (std::size_t n = 0; n < 4; ++n)
        ExpectWithin(components[n], Expected(row, n), kTolerance * std::fmax(1, std::fabs(t)), "component " + std::to_string(n));
}

void CheckBetween(const ReferenceRow& row)
{
    const double angle = ValueOf(AngleBetween(QuaternionArgument(row, 0), QuaternionArgument(row, 4), AngleUnit::Radians));
    ExpectWithinTable(angle, Expected(row, 0), "angle");
}

void CheckVectors(const ReferenceRow& row)
{
    // The from-vector is at 0..2 and the to-vector at 3..5.
    ExpectQuaternion(ValueOf(FromVectors(VectorArgument(row, 0), VectorArgument(row, 3))), row);
}

// Pairs a test name with the table's operation word, the number of rows expected for it and the
// function that checks one row.
struct OperationCase {
    const char* name;
    const char* op;
    std::size_t rows;  // as the table holds them
    void (*check)(const ReferenceRow&);
};

// The row counts add up to 5·60 + 624 + 144 + 40 + 30 + 30 + 40 + 40 + 25 = 1273, the total
// checked below.
const OperationCase kOperations[] = {
    {"UnitQuaternion", "unit", 60, CheckUnit},
    {"AxisAndAngle", "axis_angle", 60, CheckAxisAngle},
    {"RotationVector", "rotation_vector", 60, CheckRotationVector},
    {"Matrix", "matrix", 60, CheckMatrix},
    {"RotatedVector", "rotate", 60, CheckRotate},
    {"EulerAngles", "euler", 624, CheckEuler},
    {"FromEulerAngles", "from_euler", 144, CheckFromEuler},
    {"FromMatrix", "from_matrix", 40, CheckFromMatrix},
    {"FromAxisAndAngle", "from_axis_angle", 30, CheckFromAxisAngle},
    {"FromRotationVector", "from_rotation_vector", 30, CheckFromRotationVector},
    {"Slerp", "slerp", 40, CheckSlerp},
    {"AngleBetween", "between", 40, CheckBetween},
    {"FromTwoVectors", "vectors", 25, CheckVectors},
};

class RotationReference : public testing::TestWithParam<OperationCase> {};

TEST_P(RotationReference, AgreesWithTheIndependentTable)
{
    const OperationCase& operation = GetParam();
    std::size_t checked = 0;
    // Each instance scans the whole table and keeps only its own operation's rows. The trace tags
    // any failure with the table line and sequence.
    for (const ReferenceRow& row : Table()) {
        if (row.op != operation.op) continue;
        ++checked;
        SCOPED_TRACE("table line " + std::to_string(row.line) + ": " + row.op + " " + row.sequence);
        operation.check(row);
    }
    // This catches rows lost, added or carrying a misspelled operation word, any of which would
    // make the loop pass silently on fewer rows.
    EXPECT_EQ(checked, operation.rows);
}

INSTANTIATE_TEST_SUITE_P(Operations, RotationReference, testing::ValuesIn(kOperations), NameField());

TEST(RotationReferenceTable, HoldsEveryCase)
{
    // Together with the per-operation counts, this total rejects rows whose operation word matches
    // no entry in kOperations.
    EXPECT_EQ(Table().size(), 1273u);
}

}  // namespace
