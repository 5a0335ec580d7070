// The rotation forms of quaternionen-cli, each named by its mode option, which comes first:
//   --rotation [--euler SEQ] [--radians] [--json | --raw] [--] A B C D
//   --from KIND [--euler SEQ] [--radians] [--json | --raw] [--] VALUES...
//   --rotate [--json | --raw] [--] A B C D VX VY VZ
//   --slerp [--json | --raw] [--] A B C D E F G H T
//   --between [--radians] [--json | --raw] [--] A B C D E F G H
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "rotation/rotation.h"

namespace quaternionen {

enum class RotationMode : std::uint8_t { Readings, From, Rotate, Slerp, Between };

// What --from converts from.
enum class FromKind : std::uint8_t { AxisAngle, RotationVector, Euler, Matrix, Vectors };

enum class RotationOutput : std::uint8_t { Text, Raw, Json };

struct RotationOptions {
    RotationMode mode = RotationMode::Readings;
    FromKind kind = FromKind::AxisAngle;
    EulerSequence sequence;  // ZYX unless --euler gives another
    AngleUnit unit = AngleUnit::Degrees;
    RotationOutput output = RotationOutput::Text;
    std::vector<std::string_view> values;  // UTF-8, as given
};

// The names of the values a form takes, in order, as the usage writes them ("A", "B", ...).
std::span<const std::string_view> ValueNamesOf(RotationMode mode, FromKind kind);

// Whether the argument names one of the rotation forms ("--rotation", "--from", "--from=KIND", ...).
bool IsRotationMode(std::string_view arg);

// The arguments from the mode option on.
ParsedOptions<RotationOptions> ParseRotationOptions(int argc, char** argv);

// The arguments from the mode option on; returns the exit status.
int RunRotationCommand(int argc, char** argv);

}  // namespace quaternionen
