// The text of rotations. Reading form: the group's largest magnitude, rounded to 12 significant
// digits, fixes the last decimal place kept for all numbers of the group; each number is then the
// exact decimal value of its double rounded at that place, ties to even (from the exact expansion,
// so that no double rounding creeps in, also left of the point for groups above 1e11).
#include "calculator/rotation_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#include "calculator/decimal_digits.h"
#include "calculator/format.h"

namespace quaternionen {

namespace {

// Twelve significant digits, counted from the largest magnitude of a group. RoundedExponent asks
// for 11 digits after the point, which makes 12 in all.
constexpr int kReadingDigits = 12;

constexpr char kNumberSeparator[] = " ";
constexpr char kMatrixRowSeparator[] = "; ";
constexpr char kNoAxisText[] = "beliebig";
constexpr char kNoAxisRaw[] = "none";
constexpr char kLockNote[] = " (kardanische Blockade)";
constexpr char kDegreesSuffix[] = " \xB0";
constexpr char kRadiansSuffix[] = " rad";

constexpr char kUnitLabel[] = "Einheitsquaternion";
constexpr char kAngleLabel[] = "Drehwinkel";
constexpr char kAxisLabel[] = "Drehachse";
constexpr char kRotationVectorLabel[] = "Drehvektor";
constexpr char kMatrixLabel[] = "Drehmatrix";
constexpr char kEulerLabel[] = "Euler-Winkel ";
constexpr char kIntrinsicNote[] = " (intrinsisch)";
constexpr char kExtrinsicNote[] = " (extrinsisch)";
constexpr char kRotatedLabel[] = "Gedrehter Vektor";
constexpr char kBetweenAngleLabel[] = "Winkel";
constexpr char kRelativeLabel[] = "Relative Drehung";
constexpr char kComposedLabel[] = "Erst Q1, dann Q2";

// The decimal exponent of |x| once rounded to 12 significant digits: 9.9999999999996 counts as 10.
int RoundedExponent(double magnitude)
{
    char buffer[40];
    // The scientific form already carries the rounding to 12 digits: 9.9999999999996 becomes
    // "1.00000000000e+01", so the exponent read back is 1, not 0.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                   kReadingDigits - 1).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    int exponent = 0;
    const std::string_view digits = text.substr(text.find('e') + 1);
    // from_chars accepts a leading "-" but not a "+", so a plus sign is skipped first.
    std::from_chars(digits.data() + (digits.front() == '+' ? 1 : 0), digits.data() + digits.size(), exponent);
    return exponent;
}

// x rounded to `decimals` decimals (a negative count rounds to tens, hundreds, ...), fixed
// notation, decimal comma, no trailing zeros, no "-0".
std::string ReadingNumberText(double x, int decimals)
{
    DecimalDigits d = ExactMagnitude(x);
    // As used here, the digits hold pointPos places before the point, so cutting at pointPos +
    // decimals keeps `decimals` places after it. A negative count cuts left of the point.
    RoundDigits(d, d.pointPos + decimals, Rounding::NearestEven);
    std::string integer = d.digits.substr(0, static_cast<std::size_t>(d.pointPos));
    std::string fraction = d.digits.substr(static_cast<std::size_t>(d.pointPos));
    // Leading zeros go, but at least one character stays: "000" keeps "0". For an empty integer
    // part the count is clamped by erase, and the next line supplies "0".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    if (integer.empty()) integer = "0";
    // When every fraction digit is zero, find_last_not_of gives npos, npos + 1 wraps to 0, and the
    // whole fraction is erased.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    std::string text = integer;
    if (!fraction.empty()) text += ',' + fraction;
    // A negative value that rounds to zero, such as -1e-17 with 11 decimals, is written "0" and
    // not "-0".
    const bool zero = integer == "0" && fraction.empty();
    return x < 0 && !zero ? '-' + text : text;
}

std::string Joined(const std::vector<std::string>& texts, std::string_view separator)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += separator;
        joined += text;
    }
    return joined;
}

// The numbers of one group in the form asked for, each a text.
std::vector<std::string> NumberTexts(std::span<const double> group, RotationTextForm form)
{
    // The reading form rounds relative to the whole group, so the group goes in as one span. The
    // raw form writes each number on its own.
    if (form == RotationTextForm::Reading) return ReadingNumberTexts(group);
    std::vector<std::string> texts;
    for (const double x : group) texts.push_back(ShortestText(x));
    return texts;
}

std::string GroupText(std::span<const double> group, RotationTextForm form)
{
    return Joined(NumberTexts(group, form), kNumberSeparator);
}

std::string QuaternionGroupText(const Quaternion& q, RotationTextForm form)
{
    const std::array<double, 4> group = {q.a, q.b, q.c, q.d};
    return GroupText(group, form);
}

std::string VectorGroupText(const Vector3& v, RotationTextForm form)
{
    const std::array<double, 3> group = {v.x, v.y, v.z};
    return GroupText(group, form);
}

const char* UnitSuffix(AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? kDegreesSuffix : kRadiansSuffix;
}

// An angle or angle triple; the reading form adds the unit.
std::string AngleGroupText(std::span<const double> group, AngleUnit unit, RotationTextForm form)
{
    std::string text = GroupText(group, form);
    if (form == RotationTextForm::Reading) text += UnitSuffix(unit);
    return text;
}

std::string AxisText(const std::optional<Vector3>& axis, RotationTextForm form)
{
    if (axis) return VectorGroupText(*axis, form);
    return form == RotationTextForm::Reading ? kNoAxisText : kNoAxisRaw;
}

// The matrix as one group, row by row.
std::string MatrixText(const RotationMatrix& m, RotationTextForm form)
{
    // All nine entries form one group, so the largest entry of the whole matrix fixes the decimal
    // place. The texts are split into rows only afterwards.
    std::array<double, 9> entries;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) entries[3 * i + j] = m.rows[i][j];
    const std::vector<std::string> texts = NumberTexts(entries, form);
    std::vector<std::string> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(Joined({texts[3 * i], texts[3 * i + 1], texts[3 * i + 2]}, kNumberSeparator));
    return Joined(rows, kMatrixRowSeparator);
}

std::string EulerLabel(const EulerSequence& sequence)
{
    return kEulerLabel + EulerSequenceText(sequence) + (sequence.intrinsic ? kIntrinsicNote : kExtrinsicNote);
}

std::string EulerText(const EulerAngles& euler, AngleUnit unit, RotationTextForm form)
{
    std::string text = AngleGroupText(euler.angles, unit, form);
    // The raw form adds no note; the lock follows the three angles as a fourth number, 1 or 0.
    if (form == RotationTextForm::Raw) return text + (euler.gimbalLock ? " 1" : " 0");
    return euler.gimbalLock ? text + kLockNote : text;
}

}  // namespace

std::vector<std::string> ReadingNumberTexts(std::span<const double> group)
{
    // Starting from 0 with fabs, largest is the group's greatest magnitude. An empty group leaves
    // it at 0.
    double largest = 0;
    for (const double x : group) largest = std::max(largest, std::fabs(x));
    std::vector<std::string> texts;
    // An all-zero group gives "0" for each number without calling RoundedExponent, which has no
    // exponent to find for 0.
    if (largest == 0) {
        texts.assign(group.size(), "0");
        return texts;
    }
    // For example, a largest value of 0.7071067811865476 has exponent -1, giving 12 decimals and
    // "0,707106781187". A largest value of 1 gives 11 decimals, so 1e-17 beside it reads "0". A
    // value near 1e12 gives -1, so rounding is to tens.
    const int decimals = kReadingDigits - 1 - RoundedExponent(largest);
    for (const double x : group) texts.push_back(ReadingNumberText(x, decimals));
    return texts;
}

std::vector<RotationRow> ReadingRows(const RotationReadings& readings, const EulerSequence& sequence,
                                     AngleUnit unit, RotationTextForm form)
{
    // The angle alone is a group of one, so it is rounded relative to itself.
    const std::array<double, 1> angle = {readings.axisAngle.angle};
    return {
        {kUnitLabel, QuaternionGroupText(readings.unit, form)},
        {kAngleLabel, AngleGroupText(angle, unit, form)},
        {kAxisLabel, AxisText(readings.axisAngle.axis, form)},
        {kRotationVectorLabel, VectorGroupText(readings.rotationVector, form)},
        {kMatrixLabel, MatrixText(readings.matrix, form)},
        {EulerLabel(sequence), EulerText(readings.euler, unit, form)},
    };
}

std::vector<RotationRow> UnitQuaternionRows(const Quaternion& unit, RotationTextForm form)
{
    return {{kUnitLabel, QuaternionGroupText(unit, form)}};
}

std::vector<RotationRow> RotatedVectorRows(const Vector3& rotated, RotationTextForm form)
{
    return {{kRotatedLabel, VectorGroupText(rotated, form)}};
}

std::vector<RotationRow> BetweenRows(double angle, const Quaternion& relative, const Quaternion& composed,
                                     AngleUnit unit, RotationTextForm form)
{
    const std::array<double, 1> group = {angle};
    return {
        {kBetweenAngleLabel, AngleGroupText(group, unit, form)},
        {kRelativeLabel, QuaternionGroupText(relative, form)},
        {kComposedLabel, QuaternionGroupText(composed, form)},
    };
}

std::string ProblemAmountText(long double amount)
{
    char digits[40];
    // "%.5Le" keeps one digit before the point and five after, six significant digits in all.
    // Reading that text back with strtod leaves a double carrying only those digits for
    // ReadableDecimal.
    std::snprintf(digits, sizeof digits, "%.5Le", amount);
    return ReadableDecimal(std::strtod(digits, nullptr));
}

std::string RotationRowsText(const std::vector<RotationRow>& rows)
{
    std::string text;
    // Each row ends with its own line feed, so the last row is terminated as well.
    for (const RotationRow& row : rows) text += row.label + '\t' + row.value + '\n';
    return text;
}

RotationText RotationReadingText(double w, double x, double y, double z, std::string_view sequence,
                                 AngleUnit unit, RotationTextForm form)
{
    // The sequence is checked before any reading is computed. A malformed sequence returns its
    // problem with no rows.
    const RotationResult<EulerSequence> parsed = ParseEulerSequence(sequence);
    if (!parsed.Ok()) return {.problem = parsed.problem};
    const RotationResult<RotationReadings> readings = ReadingsOf({w, x, y, z}, parsed.value, unit);
    // Reading failures such as the zero quaternion likewise return no rows, since the designated
    // initializer leaves rows empty.
    if (!readings.Ok()) return {.problem = readings.problem};
    return {.rows = ReadingRows(readings.value, parsed.value, unit, form)};
}

}  // namespace quaternionen
