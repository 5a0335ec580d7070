// The options of the rotation forms: the mode option first, the others in any order before "--",
// then the values. A value may begin with "-" as long as it is no option ("-2" is a value, "--2"
// an unknown option); after "--" every argument is a value.
#include <array>
#include <string>

#include "app/cli/rotation_command.h"

namespace quaternionen {

namespace {

// Each entry pairs a mode option with its mode. kModeNames is read in both directions: ModeOf goes
// from the text to the mode, and ModeOptionOf goes from the mode back to the text that messages
// print.
struct ModeName {
    std::string_view option;
    RotationMode mode;
};

// Each of the five RotationMode values appears exactly once, so ModeOptionOf finds a name for
// every mode. The attached form "--from=KIND" is not in the table; ModeOf recognises it by its
// prefix.
constexpr ModeName kModeNames[] = {
    {"--rotation", RotationMode::Readings}, {"--from", RotationMode::From}, {"--rotate", RotationMode::Rotate},
    {"--slerp", RotationMode::Slerp},       {"--between", RotationMode::Between},
};

struct KindName {
    std::string_view name;
    FromKind kind;
};

// Kind names are compared exactly and with case, so "Euler" or "axis_angle" is no kind. Every
// FromKind has one entry, so KindNameOf never returns an empty name.
constexpr KindName kKindNames[] = {
    {"axis-angle", FromKind::AxisAngle}, {"rotation-vector", FromKind::RotationVector}, {"euler", FromKind::Euler},
    {"matrix", FromKind::Matrix},        {"vectors", FromKind::Vectors},
};

// This list is spelled out by hand for the "--from" messages and has to be kept in step with
// kKindNames.
constexpr char kKindList[] = "axis-angle, rotation-vector, euler, matrix or vectors";
// OptionValue uses the length of these names to find where an attached "=VALUE" begins.
constexpr std::string_view kFromOption = "--from";
constexpr std::string_view kEulerOption = "--euler";

// The names each form takes, in usage order. The size of each array is the number of values the
// form accepts: --rotate takes a quaternion then a vector, --slerp two quaternions then T, and
// --between two quaternions.
constexpr std::array<std::string_view, 4> kQuaternionValues = {"A", "B", "C", "D"};
constexpr std::array<std::string_view, 4> kAxisAngleValues = {"X", "Y", "Z", "ANGLE"};
constexpr std::array<std::string_view, 3> kRotationVectorValues = {"X", "Y", "Z"};
constexpr std::array<std::string_view, 3> kEulerValues = {"A1", "A2", "A3"};
constexpr std::array<std::string_view, 9> kMatrixValues = {"M11", "M12", "M13", "M21", "M22",
                                                           "M23", "M31", "M32", "M33"};
constexpr std::array<std::string_view, 6> kVectorsValues = {"UX", "UY", "UZ", "VX", "VY", "VZ"};
constexpr std::array<std::string_view, 7> kRotateValues = {"A", "B", "C", "D", "VX", "VY", "VZ"};
constexpr std::array<std::string_view, 9> kSlerpValues = {"A", "B", "C", "D", "E", "F", "G", "H", "T"};
constexpr std::array<std::string_view, 8> kBetweenValues = {"A", "B", "C", "D", "E", "F", "G", "H"};

// The "--from=" prefix is tested before the table, so "--from=matrix" is From while "--rotation=x"
// is no mode at all. An exact "--from" is found through the table.
std::optional<RotationMode> ModeOf(std::string_view arg)
{
    if (arg.starts_with("--from=")) return RotationMode::From;
    for (const ModeName& name : kModeNames)
        if (arg == name.option) return name.mode;
    return std::nullopt;
}

std::optional<FromKind> KindOf(std::string_view name)
{
    for (const KindName& kind : kKindNames)
        if (name == kind.name) return kind.kind;
    return std::nullopt;
}

std::string_view ModeOptionOf(RotationMode mode)
{
    for (const ModeName& name : kModeNames)
        if (name.mode == mode) return name.option;
    return {};
}

std::string_view KindNameOf(FromKind kind)
{
    for (const KindName& name : kKindNames)
        if (name.kind == kind) return name.name;
    return {};
}

// "--from euler", "--rotate": how messages name the form.
std::string FormName(const RotationOptions& options)
{
    // For --from the kind follows after a space, as in "--from matrix"; every other mode is named
    // by its option alone.
    std::string name(ModeOptionOf(options.mode));
    if (options.mode == RotationMode::From) name += " " + std::string(KindNameOf(options.kind));
    return name;
}

// --euler only matters where Euler angles are printed (the readings of --rotation) or read (--from
// euler).
bool UsesEuler(const RotationOptions& options)
{
    return options.mode == RotationMode::Readings || (options.mode == RotationMode::From && options.kind == FromKind::Euler);
}

// These are the forms that read or print an angle. --rotation and --between print one, and --from
// axis-angle, rotation-vector and euler read one. Matrix and vectors carry no angle, and --rotate
// and --slerp fall to the default and are refused.
bool UsesRadians(const RotationOptions& options)
{
    switch (options.mode) {
    case RotationMode::Readings:
    case RotationMode::Between: return true;
    case RotationMode::From: return options.kind != FromKind::Matrix && options.kind != FromKind::Vectors;
    default: return false;
    }
}

// Each message completes "is no Euler sequence: ". Any error kind not named here, such as a wrong
// length or letter, gets the general three-letter rule.
std::string SequenceProblem(RotationError kind)
{
    switch (kind) {
    case RotationError::SequenceMixedCase:
        return "it mixes upper case (intrinsic) and lower case (extrinsic)";
    case RotationError::SequenceRepeatedAxis: return "neighbouring letters name the same axis";
    default: return "it takes three letters from x, y, z";
    }
}

// Every refusal is returned through ParsedOptions, which accepts a UsageProblem just as it accepts
// the options or an InfoRequest.
UsageProblem Refused(std::string problem)
{
    return {std::move(problem)};
}

// The option value of "--name VALUE" or "--name=VALUE" at argv[i]; i moves past a separate value.
std::optional<std::string_view> OptionValue(std::string_view name, int argc, char** argv, int& i)
{
    // Callers reach this only with the exact name or with "name=" as a prefix. A longer argument
    // is therefore the attached form, and the substring skips the "=": "--euler=xyz" gives "xyz",
    // and "--euler=" gives an empty value that the caller then judges.
    const std::string_view arg = argv[i];
    if (arg.size() > name.size()) return arg.substr(name.size() + 1);
    // A separate value must follow. At the end of the arguments there is none, and i stays where
    // it is.
    if (i + 1 >= argc) return std::nullopt;
    // Advancing i makes the caller's loop skip the value. The next argument is taken whatever it
    // is, so "--euler --json" offers "--json" as the sequence.
    return std::string_view(argv[++i]);
}

}  // namespace

// The --from kinds are handled by the second switch. Vectors breaks out to the final return, so
// every path returns a span over one of the constexpr arrays, which live for the whole program.
std::span<const std::string_view> ValueNamesOf(RotationMode mode, FromKind kind)
{
    switch (mode) {
    case RotationMode::Readings: return kQuaternionValues;
    case RotationMode::Rotate: return kRotateValues;
    case RotationMode::Slerp: return kSlerpValues;
    case RotationMode::Between: return kBetweenValues;
    case RotationMode::From: break;
    }
    switch (kind) {
    case FromKind::AxisAngle: return kAxisAngleValues;
    case FromKind::RotationVector: return kRotationVectorValues;
    case FromKind::Euler: return kEulerValues;
    case FromKind::Matrix: return kMatrixValues;
    case FromKind::Vectors: break;
    }
    return kVectorsValues;
}

bool IsRotationMode(std::string_view arg)
{
    return ModeOf(arg).has_value();
}

// argv[0] must be a mode option, one for which IsRotationMode holds, because ModeOf's result is
// used without a check.
ParsedOptions<RotationOptions> ParseRotationOptions(int argc, char** argv)
{
    RotationOptions options;
    int i = 0;
    options.mode = *ModeOf(argv[i]);
    if (options.mode == RotationMode::From) {
        // The kind is the very next argument (or the attached part), so "--from --json" is refused
        // as no kind, while "--from --help" still gives the help.
        const std::optional<std::string_view> name = OptionValue(kFromOption, argc, argv, i);
        if (!name) return Refused("--from needs a kind: " + std::string(kKindList));
        if (const std::optional<InfoRequest> info = InfoRequestOf(*name)) return *info;
        const std::optional<FromKind> kind = KindOf(*name);
        if (!kind) return Refused("--from \"" + std::string(*name) + "\" is no kind: it is one of " + kKindList);
        options.kind = *kind;
    }

    // After "--", every argument, even "--help" or another "--", is stored as a value.
    bool optionsEnded = false;
    bool raw = false, json = false, eulerGiven = false, radiansGiven = false;
    for (++i; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded) {
            // A help or version request before "--" wins over any later problem. Problems in
            // earlier arguments have already been returned by then.
            if (const std::optional<InfoRequest> info = InfoRequestOf(arg)) return *info;
        }
        // This catches arguments like "-v" that start with a dash and a letter but do not read as
        // a field. "-2" passes this check and becomes a value.
        if (!optionsEnded && IsUnknownOption(arg)) return Refused("unknown option " + std::string(arg));
        // Only arguments starting with "--" reach the option checks. Single-dash arguments that
        // read as values, and everything after "--", are kept as text, pointing into argv, and are
        // not read as numbers here.
        if (optionsEnded || !arg.starts_with("--")) {
            options.values.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--raw") {
            raw = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--radians") {
            radiansGiven = true;
        } else if (arg == kEulerOption || arg.starts_with("--euler=")) {
            // A later --euler replaces the sequence of an earlier one.
            const std::optional<std::string_view> text = OptionValue(kEulerOption, argc, argv, i);
            if (!text) return Refused("--euler needs a sequence such as ZYX");
            const RotationResult<EulerSequence> sequence = ParseEulerSequence(*text);
            if (!sequence.Ok())
                return Refused("--euler \"" + std::string(*text) + "\" is no Euler sequence: " + SequenceProblem(sequence.problem.kind));
            options.sequence = sequence.value;
            eulerGiven = true;
        } else if (IsRotationMode(arg)) {
            return Refused("only one mode option, and it comes first: " + std::string(arg));
        } else {
            return Refused("unknown option " + std::string(arg));
        }
    }

    // These checks come after the loop, so the order of the options does not change the outcome.
    if (raw && json) return Refused("--raw and --json exclude each other");
    options.output = json ? RotationOutput::Json : raw ? RotationOutput::Raw : RotationOutput::Text;
    // The checks use the final mode and kind: "--rotate --euler xyz" gives "--euler is not used by
    // --rotate".
    if (eulerGiven && !UsesEuler(options)) return Refused("--euler is not used by " + FormName(options));
    if (radiansGiven && !UsesRadians(options)) return Refused("--radians is not used by " + FormName(options));
    if (radiansGiven) options.unit = AngleUnit::Radians;

    // The count is checked last. For example, "--from axis-angle 0 0 1" gives "--from axis-angle
    // takes 4 values, X Y Z ANGLE, not 3".
    const std::span<const std::string_view> names = ValueNamesOf(options.mode, options.kind);
    if (options.values.size() != names.size()) {
        std::string list;
        for (const std::string_view name : names) list += " " + std::string(name);
        return Refused(FormName(options) + " takes " + std::to_string(names.size()) + " values," + list + ", not "
                       + std::to_string(options.values.size()));
    }
    return options;
}

}  // namespace quaternionen
