// What the parts of «Drehung – Quaternionen» share: the Euler sequence and angle unit chosen, one of
// the main window's quaternions as its field previews read it, and the German texts of the
// sequences, of the conventions' errors and of gimbal lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <QString>

#include "quaternion/quaternion.h"
#include "rotation/rotation.h"

namespace quaternionen {

// The sequence and unit that the readings, the Euler angles typed in and the angle between Q1 and
// Q2 use.
struct RotationChoice {
    std::string sequenceText = "ZYX";  // as written, upper case intrinsic
    EulerSequence sequence{};
    AngleUnit unit = AngleUnit::Degrees;
};

// One of the main window's quaternions as the previews of its four fields read it.
struct PreviewedQuaternion {
    enum class State : std::uint8_t {
        Reading,  // a field is still being read
        Ready,    // every field has a value: value holds them
        Failed,   // a field's text is in error or stopped by a fault: problem says which and why
    };
    State state = State::Reading;
    Quaternion value;
    bool readsSession = false;  // a field reads P or draws random numbers
    QString problem;
};

// "Q1" or "Q2" for the first or second quaternion.
QString QuaternionName(int quaternion);

// The entry of the sequence chooser: «ZYX intrinsisch (Gieren, Nicken, Rollen)», «xzx extrinsisch».
QString SequenceName(std::string_view sequenceText);
// What intrinsic and extrinsic mean, for the chooser's tooltip.
QString SequenceExplanation();

// The axis of each Euler angle in the sequence as written: "Z", "Y", "X" for "ZYX".
std::array<QString, 3> EulerAxisNames(std::string_view sequenceText);

// Why the conventions exclude an input, in German; the vectors are u and v, the quaternions Q1 and
// Q2.
QString ProblemNote(const RotationProblem& problem);

// The problem of a function of one quaternion, with a zero quaternion named after the quaternion
// meant (0 for Q1, 1 for Q2).
RotationProblem NamedAfter(RotationProblem problem, int quaternion);

// What gimbal lock means for the angles shown: where θ2 lies and what the rotation then
// determines of θ1 and θ3.
QString GimbalLockNote(const GimbalLockReading& lock, AngleUnit unit);

// Said when a reading rests on a field that reads P or draws random numbers.
QString SessionCaveat();

}  // namespace quaternionen
