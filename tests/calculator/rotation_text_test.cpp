// The text of rotations: the rounding for reading (12 significant digits relative to the largest
// magnitude of each group, decimal comma, no trailing zeros, noise and -0 read 0), the raw form,
// and the rows of each command form. Expected texts are worked out by hand from the exact values
// (half turns, permutation matrices) or taken from the reference table's values.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculator/rotation_text.h"
#include "rotation/rotation.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

// --- rounding for reading ---------------------------------------------------------------------------

struct GroupCase {
    const char* name;
    std::vector<double> group;
    std::vector<std::string> texts;
};

const GroupCase kGroupCases[] = {
    // 12 decimals below the largest 0,8528…: …3556|1044 rounds up, …7112|209 down.
    {"TwelveDigitsOfAUnitQuaternion",
     {0.21320071635561044, -0.4264014327112209, -0.21320071635561044, 0.8528028654224418},
     {"0,213200716356", "-0,426401432711", "-0,213200716356", "0,852802865422"}},
    {"NoiseBesideOneReadsZero", {1, 1e-17, -1e-17, 0}, {"1", "0", "0", "0"}},
    {"NoNegativeZero", {-0.0, 0.0}, {"0", "0"}},
    {"TrailingZerosDropped", {0.5, -0.25, 2}, {"0,5", "-0,25", "2"}},
    // Beside 1000 only 8 decimals remain: 0.0000123456789 becomes 0.00001235.
    {"SmallNumberBesideALargeOne", {1000, 1.23456789e-5}, {"1000", "0,00001235"}},
    // A group of its own keeps 12 digits however small it is.
    {"SmallGroupKeepsItsDigits", {2e-9}, {"0,000000002"}},
    {"TinyGroup", {-1.5e-300, 3e-300}, {"-0," + std::string(299, '0') + "15", "0," + std::string(299, '0') + "3"}},
    // The largest rounds to 10,0000000000, so the group keeps 10 decimals, not 11.
    {"LargestRoundingUpToTheNextPower", {9.9999999999996, 0.123456789012345}, {"10", "0,123456789"}},
    // Above 1e11 the last kept place lies left of the point: ties go to the even thousand.
    {"RoundedToThousandsTiesToEven", {123456789012500, 123456789013500, 1.5},
     {"123456789012000", "123456789014000", "0"}},
    {"AllZero", {0, 0, 0}, {"0", "0", "0"}},
};

class RotationTextReading : public testing::TestWithParam<GroupCase> {};

TEST_P(RotationTextReading, RoundsEachNumberByItsGroup)
{
    const GroupCase& c = GetParam();
    EXPECT_EQ(ReadingNumberTexts(c.group), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Groups, RotationTextReading, testing::ValuesIn(kGroupCases), NameField());

// A matrix's problem as a note gives it: six digits, a decimal comma, a power of ten far from 1.
TEST(RotationTextProblemAmount, SixDigitsForReading)
{
    EXPECT_EQ(ProblemAmountText(0.0201L), "0,0201");
    EXPECT_EQ(ProblemAmountText(kOrthogonalityTolerance), "0,001");
    EXPECT_EQ(ProblemAmountText(-1), "-1");
    EXPECT_EQ(ProblemAmountText(-0.123456789L), "-0,123457");
    EXPECT_EQ(ProblemAmountText(-1e-20L), "-1 \xB7 10^-20");
}

// --- the rows of --rotation --------------------------------------------------------------------------

struct ReadingCase {
    const char* name;
    Quaternion q;
    const char* sequence;
    AngleUnit unit;
    RotationTextForm form;
    std::vector<std::string> lines;  // label TAB value
};

// Half a turn about z: R = diag(-1, -1, 1); ZYX reads θ1 = 180°. The identity has no axis; in XYX
// its θ2 = 0 is a bound, so it is locked. (1 + i + j + k)/2 turns by 120° about (1, 1, 1)/√3 and
// permutes the axes; the reference table gives its angles in radians: ZYX π/2, 0, π/2 and XYZ
// π/2, π/2, 0 locked.
const ReadingCase kReadingCases[] = {
    {"HalfTurnAboutZInDegrees", {0, 0, 0, 1}, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading,
     {"Einheitsquaternion\t0 0 0 1", "Drehwinkel\t180 \xB0", "Drehachse\t0 0 1", "Drehvektor\t0 0 180",
      "Drehmatrix\t-1 0 0; 0 -1 0; 0 0 1", "Euler-Winkel ZYX (intrinsisch)\t180 0 0 \xB0"}},
    {"HalfTurnAboutZRaw", {0, 0, 0, -1}, "ZYX", AngleUnit::Radians, RotationTextForm::Raw,
     {"Einheitsquaternion\t0 0 0 1", "Drehwinkel\t3.141592653589793", "Drehachse\t0 0 1",
      "Drehvektor\t0 0 3.141592653589793", "Drehmatrix\t-1 0 0; 0 -1 0; 0 0 1",
      "Euler-Winkel ZYX (intrinsisch)\t3.141592653589793 0 0 0"}},
    {"IdentityHasAnyAxisAndLocksInXYX", {-2, 0, 0, 0}, "XYX", AngleUnit::Degrees, RotationTextForm::Reading,
     {"Einheitsquaternion\t1 0 0 0", "Drehwinkel\t0 \xB0", "Drehachse\tbeliebig", "Drehvektor\t0 0 0",
      "Drehmatrix\t1 0 0; 0 1 0; 0 0 1", "Euler-Winkel XYX (intrinsisch)\t0 0 0 \xB0 (kardanische Blockade)"}},
    {"IdentityRaw", {1, 0, 0, 0}, "xyx", AngleUnit::Radians, RotationTextForm::Raw,
     {"Einheitsquaternion\t1 0 0 0", "Drehwinkel\t0", "Drehachse\tnone", "Drehvektor\t0 0 0",
      "Drehmatrix\t1 0 0; 0 1 0; 0 0 1", "Euler-Winkel xyx (extrinsisch)\t0 0 0 1"}},
    {"PermutationInDegrees", {0.5, 0.5, 0.5, 0.5}, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading,
     {"Einheitsquaternion\t0,5 0,5 0,5 0,5", "Drehwinkel\t120 \xB0",
      "Drehachse\t0,57735026919 0,57735026919 0,57735026919",
      "Drehvektor\t69,2820323028 69,2820323028 69,2820323028", "Drehmatrix\t0 0 1; 1 0 0; 0 1 0",
      "Euler-Winkel ZYX (intrinsisch)\t90 0 90 \xB0"}},
    {"PermutationLockedInRadians", {0.5, 0.5, 0.5, 0.5}, "XYZ", AngleUnit::Radians, RotationTextForm::Reading,
     {"Einheitsquaternion\t0,5 0,5 0,5 0,5", "Drehwinkel\t2,09439510239 rad",
      "Drehachse\t0,57735026919 0,57735026919 0,57735026919",
      "Drehvektor\t1,20919957616 1,20919957616 1,20919957616", "Drehmatrix\t0 0 1; 1 0 0; 0 1 0",
      "Euler-Winkel XYZ (intrinsisch)\t1,57079632679 1,57079632679 0 rad (kardanische Blockade)"}},
};

std::vector<std::string> Lines(const std::vector<RotationRow>& rows)
{
    std::vector<std::string> lines;
    for (const RotationRow& row : rows) lines.push_back(row.label + '\t' + row.value);
    return lines;
}

class RotationTextRows : public testing::TestWithParam<ReadingCase> {};

TEST_P(RotationTextRows, ReadTheRotation)
{
    const ReadingCase& c = GetParam();
    const RotationText text = RotationReadingText(c.q.a, c.q.b, c.q.c, c.q.d, c.sequence, c.unit, c.form);
    ASSERT_EQ(text.problem.kind, RotationError::None);
    EXPECT_EQ(Lines(text.rows), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Readings, RotationTextRows, testing::ValuesIn(kReadingCases), NameField());

// ZYX of 1e-17 − k reads θ1 = -π + 2e-17, which rounds to -180°: it is written 180. Its w > 0
// makes the quaternion canonical as it stands.
TEST(RotationTextRows, MinusHalfTurnReadsHalfTurn)
{
    const RotationText text = RotationReadingText(1e-17, 0, 0, -1, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading);
    ASSERT_EQ(text.rows.size(), 6u);
    EXPECT_EQ(text.rows[5].value, "180 0 0 \xB0");
    EXPECT_EQ(text.rows[0].value, "0 0 0 -1");
}

TEST(RotationTextRows, ProblemsComeInsteadOfRows)
{
    const RotationText zero = RotationReadingText(0, 0, 0, 0, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading);
    EXPECT_EQ(zero.problem.kind, RotationError::ZeroQuaternion);
    EXPECT_TRUE(zero.rows.empty());
    const RotationText mixed = RotationReadingText(1, 0, 0, 0, "Zyx", AngleUnit::Degrees, RotationTextForm::Reading);
    EXPECT_EQ(mixed.problem.kind, RotationError::SequenceMixedCase);
    EXPECT_TRUE(mixed.rows.empty());
}

// --- the rows of the other forms ------------------------------------------------------------------------

TEST(RotationTextRows, OtherForms)
{
    EXPECT_EQ(Lines(UnitQuaternionRows({0.6, 0, -0.8, 1e-17}, RotationTextForm::Reading)),
              std::vector<std::string>{"Einheitsquaternion\t0,6 0 -0,8 0"});
    EXPECT_EQ(Lines(UnitQuaternionRows({0.6, 0, -0.8, 1e-17}, RotationTextForm::Raw)),
              std::vector<std::string>{"Einheitsquaternion\t0.6 0 -0.8 1e-17"});
    EXPECT_EQ(Lines(RotatedVectorRows({-1.25, 2e-16, 7}, RotationTextForm::Reading)),
              std::vector<std::string>{"Gedrehter Vektor\t-1,25 0 7"});
    EXPECT_EQ(Lines(BetweenRows(90, {0.5, -0.5, 0.5, 0.5}, {0, 0, 0, 1}, AngleUnit::Degrees, RotationTextForm::Reading)),
              (std::vector<std::string>{"Winkel\t90 \xB0", "Relative Drehung\t0,5 -0,5 0,5 0,5", "Erst Q1, dann Q2\t0 0 0 1"}));
    EXPECT_EQ(Lines(BetweenRows(1.5, {1, 0, 0, 0}, {1, 0, 0, 0}, AngleUnit::Radians, RotationTextForm::Raw)),
              (std::vector<std::string>{"Winkel\t1.5", "Relative Drehung\t1 0 0 0", "Erst Q1, dann Q2\t1 0 0 0"}));
}

TEST(RotationTextRows, AllRowsAsLines)
{
    const std::vector<RotationRow> rows = {{"Winkel", "90 \xB0"}, {"Relative Drehung", "1 0 0 0"}};
    EXPECT_EQ(RotationRowsText(rows), "Winkel\t90 \xB0\nRelative Drehung\t1 0 0 0\n");
}

}  // namespace
