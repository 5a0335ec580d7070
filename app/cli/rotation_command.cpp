// The rotation forms at work: each value read like a field on a fresh session, the rotation
// computed, and its rows written as text, raw or one JSON document. A value that is refused and
// an input the conventions exclude are usage errors. The engine's one fault here, a rotated vector
// beyond the double range, cannot happen from the command line: a value read like a field is at
// most 1e10 in magnitude, and R·v is no longer than v. Should the engine ever raise a fault, the
// run still ends as every other form's does, with its message and status 3.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/cli/output.h"
#include "app/cli/rotation_command.h"
#include "calculator/calculation.h"
#include "calculator/rotation_text.h"
#include "core/encoding.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

using Json = nlohmann::ordered_json;

// The outcome of a form: its rows and its JSON document, or the usage error the conventions give.
struct RotationOutcome {
    std::vector<RotationRow> rows{};
    Json document{};
    std::string problem{};
};

struct ReadValues {
    std::vector<double> values;
    std::string problem;  // why a value is refused; values is then incomplete
};

// Each value like a field on its own fresh session: upper-cased, decimal comma, X = 1.
ReadValues ReadValuesOf(const RotationOptions& options)
{
    const std::span<const std::string_view> names = ValueNamesOf(options.mode, options.kind);
    ReadValues read;
    for (std::size_t n = 0; n < options.values.size(); ++n) {
        const std::variant<double, UsageProblem> value = ReadValueLikeAField(Session{}, options.values[n]);
        if (const auto* why = std::get_if<UsageProblem>(&value)) {
            read.problem = std::string(names[n]) + " \"" + std::string(options.values[n]) + "\" is no value: " + why->message;
            return read;
        }
        read.values.push_back(std::get<double>(value));
    }
    return read;
}

Quaternion QuaternionAt(const std::vector<double>& values, std::size_t first)
{
    return {values[first], values[first + 1], values[first + 2], values[first + 3]};
}

Vector3 VectorAt(const std::vector<double>& values, std::size_t first)
{
    return {values[first], values[first + 1], values[first + 2]};
}

std::string ValueList(const RotationOptions& options, std::size_t first, std::size_t count)
{
    const std::span<const std::string_view> names = ValueNamesOf(options.mode, options.kind);
    std::string list;
    for (std::size_t n = first; n < first + count; ++n) list += (list.empty() ? "" : " ") + std::string(names[n]);
    return list;
}

// The message of an input the conventions exclude, naming the values concerned.
std::string ProblemMessage(const RotationOptions& options, const RotationProblem& problem)
{
    char amount[40];
    std::snprintf(amount, sizeof amount, "%.6Lg", problem.amount);
    switch (problem.kind) {
    case RotationError::ZeroQuaternion: {
        const std::size_t first = problem.argument == 2 ? 4 : 0;
        return ValueList(options, first, 4) + " is the zero quaternion, which is no rotation";
    }
    case RotationError::ZeroAxis: return "the axis X Y Z is zero while the angle is not, which is no rotation";
    case RotationError::ZeroVector: {
        const std::size_t first = problem.argument == 2 ? 3 : 0;
        return "the vector " + ValueList(options, first, 3) + " is zero and has no direction";
    }
    case RotationError::MatrixDeterminant:
        return "the matrix is no rotation: its determinant " + std::string(amount) + " is not positive";
    case RotationError::MatrixNotOrthogonal:
        return "the matrix is no rotation: the largest entry of M^T M - I is " + std::string(amount) + ", more than 0.001 from 0";
    default: return "the sequence is no Euler sequence";
    }
}

const char* UnitName(AngleUnit unit)
{
    return unit == AngleUnit::Degrees ? "deg" : "rad";
}

RotationTextForm TextForm(const RotationOptions& options)
{
    return options.output == RotationOutput::Raw ? RotationTextForm::Raw : RotationTextForm::Reading;
}

Json QuaternionJson(const Quaternion& q)
{
    return Json::array({q.a, q.b, q.c, q.d});
}

Json VectorJson(const Vector3& v)
{
    return Json::array({v.x, v.y, v.z});
}

// Rows and document of the unit quaternion, or the problem that stands for it.
RotationOutcome UnitOutcome(const RotationOptions& options, const RotationResult<Quaternion>& unit)
{
    if (!unit.Ok()) return {.problem = ProblemMessage(options, unit.problem)};
    return {UnitQuaternionRows(unit.value, TextForm(options)), Json{{"unit", QuaternionJson(unit.value)}}, {}};
}

RotationOutcome Readings(const RotationOptions& options, const std::vector<double>& values)
{
    const RotationResult<RotationReadings> result = ReadingsOf(QuaternionAt(values, 0), options.sequence, options.unit);
    if (!result.Ok()) return {.problem = ProblemMessage(options, result.problem)};
    const RotationReadings& r = result.value;
    Json matrix = Json::array();
    for (const auto& row : r.matrix.rows) matrix.push_back(Json::array({row[0], row[1], row[2]}));
    const Json axis = r.axisAngle.axis ? VectorJson(*r.axisAngle.axis) : Json(nullptr);
    Json document = {
        {"unit", QuaternionJson(r.unit)},
        {"angle", r.axisAngle.angle},
        {"axis", axis},
        {"rotationVector", VectorJson(r.rotationVector)},
        {"matrix", matrix},
        {"euler",
         {{"sequence", EulerSequenceText(options.sequence)},
          {"angles", Json::array({r.euler.angles[0], r.euler.angles[1], r.euler.angles[2]})},
          {"gimbalLock", r.euler.gimbalLock}}},
        {"angleUnit", UnitName(options.unit)},
    };
    return {ReadingRows(r, options.sequence, options.unit, TextForm(options)), std::move(document), {}};
}

RotationOutcome From(const RotationOptions& options, const std::vector<double>& values)
{
    switch (options.kind) {
    case FromKind::AxisAngle: return UnitOutcome(options, FromAxisAngle(VectorAt(values, 0), values[3], options.unit));
    case FromKind::RotationVector:
        return UnitOutcome(options, {.value = FromRotationVector(VectorAt(values, 0), options.unit)});
    case FromKind::Euler:
        return UnitOutcome(options, {.value = FromEulerAngles({values[0], values[1], values[2]}, options.sequence, options.unit)});
    case FromKind::Matrix: {
        RotationMatrix m;
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j) m.rows[i][j] = values[3 * i + j];
        return UnitOutcome(options, FromRotationMatrix(m));
    }
    case FromKind::Vectors: break;
    }
    return UnitOutcome(options, FromVectors(VectorAt(values, 0), VectorAt(values, 3)));
}

RotationOutcome Rotate(const RotationOptions& options, const std::vector<double>& values)
{
    const RotationResult<Vector3> result = RotateVector(QuaternionAt(values, 0), VectorAt(values, 4));
    if (!result.Ok()) return {.problem = ProblemMessage(options, result.problem)};
    return {RotatedVectorRows(result.value, TextForm(options)), Json{{"vector", VectorJson(result.value)}}, {}};
}

RotationOutcome Between(const RotationOptions& options, const std::vector<double>& values)
{
    const Quaternion q1 = QuaternionAt(values, 0), q2 = QuaternionAt(values, 4);
    const RotationResult<double> angle = AngleBetween(q1, q2, options.unit);
    if (!angle.Ok()) return {.problem = ProblemMessage(options, angle.problem)};
    const Quaternion relative = RelativeRotation(q1, q2).value;
    const Quaternion composed = ComposeRotations(q1, q2).value;
    Json document = {
        {"angle", angle.value},
        {"relative", QuaternionJson(relative)},
        {"composed", QuaternionJson(composed)},
        {"angleUnit", UnitName(options.unit)},
    };
    return {BetweenRows(angle.value, relative, composed, options.unit, TextForm(options)), std::move(document), {}};
}

RotationOutcome Compute(const RotationOptions& options, const std::vector<double>& values)
{
    switch (options.mode) {
    case RotationMode::Readings: return Readings(options, values);
    case RotationMode::From: return From(options, values);
    case RotationMode::Rotate: return Rotate(options, values);
    case RotationMode::Slerp: return UnitOutcome(options, Slerp(QuaternionAt(values, 0), QuaternionAt(values, 4), values[8]));
    case RotationMode::Between: break;
    }
    return Between(options, values);
}

int RunRotationForm(const RotationOptions& options)
{
    const ReadValues read = ReadValuesOf(options);
    if (!read.problem.empty()) return UsageError(read.problem);
    RotationOutcome outcome;
    try {
        outcome = Compute(options, read.values);
    } catch (const FloatFault& fault) {  // not reached from the command line, see above
        std::fprintf(stderr, "%s\n", FaultMessageUtf8(fault.kind).c_str());
        return kExitFault;
    }
    if (!outcome.problem.empty()) return UsageError(outcome.problem);

    Output& out = StandardOutput();
    if (options.output == RotationOutput::Json)
        Write(out, outcome.document.dump() + '\n');
    else
        Write(out, Cp1252ToUtf8(RotationRowsText(outcome.rows)));
    return Finish(out, kExitOk);
}

}  // namespace

int RunRotationCommand(int argc, char** argv)
{
    return RunParsed(ParseRotationOptions(argc, argv), RunRotationForm);
}

}  // namespace quaternionen
