// The text of rotations: the rows quaternionen-cli prints for --rotation, --from, --rotate, --slerp
// and --between, which the rotation window shows and copies as they are. A row is a label and a
// value; texts are Windows-1252.
//
// Values are numbers separated by one blank, a matrix row by row with "; " between its rows. In the
// reading form every number is rounded to 12 significant digits relative to the largest magnitude
// of its group (the quaternion, the axis, the vector, the matrix, the Euler triple, an angle
// alone), in fixed notation with a decimal comma and without trailing zeros, so that 1e-17 beside
// 1 reads 0; an angle or the Euler triple is followed by " °" or " rad", no axis reads
// "beliebig", and a locked Euler triple ends " (kardanische Blockade)". In the raw form every
// number is the shortest decimal that reads back as the same double, with ".", without unit or
// note; no axis reads "none", and the Euler row ends with the lock as 0 or 1.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quaternion/quaternion.h"
#include "rotation/rotation.h"

namespace quaternionen {

enum class RotationTextForm : std::uint8_t {
    Reading,  // rounded for reading, decimal comma, units and notes
    Raw,      // shortest round-trip decimals with "."
};

struct RotationRow {
    std::string label;
    std::string value;
};

// The numbers of one group rounded for reading, each a text of its own ("0,707106781187", "-1", "0").
std::vector<std::string> ReadingNumberTexts(std::span<const double> group);

// The amount a note gives for a matrix that is no rotation (its determinant, its deviation from
// orthogonal), to six significant digits, written for reading ("0,0201", "-1 \xB7 10^-20").
std::string ProblemAmountText(long double amount);

// The rows of each command form.
// --rotation: Einheitsquaternion, Drehwinkel, Drehachse, Drehvektor, Drehmatrix and
// "Euler-Winkel SEQ (intrinsisch)" or "(extrinsisch)", SEQ as the sequence is written.
std::vector<RotationRow> ReadingRows(const RotationReadings& readings, const EulerSequence& sequence,
                                     AngleUnit unit, RotationTextForm form);
// --from and --slerp: Einheitsquaternion.
std::vector<RotationRow> UnitQuaternionRows(const Quaternion& unit, RotationTextForm form);
// --rotate: Gedrehter Vektor.
std::vector<RotationRow> RotatedVectorRows(const Vector3& rotated, RotationTextForm form);
// --between: Winkel, Relative Drehung, "Erst Q1, dann Q2".
std::vector<RotationRow> BetweenRows(double angle, const Quaternion& relative, const Quaternion& composed,
                                     AngleUnit unit, RotationTextForm form);

// The rows as quaternionen-cli writes them: label, TAB, value and a line feed each.
std::string RotationRowsText(const std::vector<RotationRow>& rows);

struct RotationText {
    std::vector<RotationRow> rows{};
    RotationProblem problem{};  // why there are no rows: the zero quaternion or a malformed sequence
};

// What quaternionen-cli --rotation [--euler SEQUENCE] [--radians] [--raw] W X Y Z prints, from the
// four components, the sequence as typed ("ZYX", "xzx") and the unit.
RotationText RotationReadingText(double w, double x, double y, double z, std::string_view sequence,
                                 AngleUnit unit, RotationTextForm form);

}  // namespace quaternionen
