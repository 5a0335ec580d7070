// The rotation forms of quaternionen-cli: the rows of each form, how values and options are read,
// the usage errors with their messages and statuses, and the JSON documents against --raw bit for
// bit. Expected rows are worked out by hand (quarter and half turns, whose texts are exact).
#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli_runner.h"
#include "test_support.h"

namespace {

using nlohmann::json;

// The four components of a quarter turn, read for the text: √½ to 12 digits.
const std::string kQuarter = "0,707106781187";
// The row every quarter turn about z should print: half of 90° is 45°, whose cosine and sine are
// both √½, so W = Z = √½ and X = Y = 0. The forms below that reach the same rotation by other
// routes all share this expected text.
const std::string kQuarterTurnAboutZ = "Einheitsquaternion\t" + kQuarter + " 0 0 " + kQuarter;

// --- the forms ---------------------------------------------------------------------------------------

struct FormCase {
    // Passed to NameField() as gtest's name generator at instantiation, so it must be a valid test
    // name and unique within the table.
    const char* name;
    // The program's arguments, without the program name; RunCli starts the program with exactly
    // these.
    std::vector<std::string> args;
    // Every line of standard output in order, as Lines splits it, so no empty string stands for
    // the final LF.
    std::vector<std::string> lines;
};

class CliRotationForm : public testing::TestWithParam<FormCase> {};

TEST_P(CliRotationForm, PrintsTheRows)
{
    // RunCli starts the program as its own process and collects standard output, standard error
    // and the exit status.
    const CliOutput run = RunCli(GetParam().args);
    // Streaming run.err puts the program's complaint into the failure message when the status is
    // not 0.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), GetParam().lines);
}

// The expected rows are worked by hand. The half turn 0 0 0 1 has angle 180°, axis z and matrix
// diag(-1, -1, 1). With --raw, the input 0 0 0 -1 still prints the unit 0 0 0 1, since q and -q
// are the same rotation. The raw Euler row ends with a fourth number, the gimbal-lock flag, where
// the text form appends "(kardanische Blockade)" instead.
const FormCase kFormCases[] = {
    {"ReadingsOfAHalfTurnAboutZ", {"--rotation", "0", "0", "0", "1"},
     {"Einheitsquaternion\t0 0 0 1", "Drehwinkel\t180 °", "Drehachse\t0 0 1", "Drehvektor\t0 0 180",
      "Drehmatrix\t-1 0 0; 0 -1 0; 0 0 1", "Euler-Winkel ZYX (intrinsisch)\t180 0 0 °"}},
    {"ReadingsRawInRadians", {"--rotation", "--radians", "--raw", "0", "0", "0", "-1"},
     {"Einheitsquaternion\t0 0 0 1", "Drehwinkel\t3.141592653589793", "Drehachse\t0 0 1",
      "Drehvektor\t0 0 3.141592653589793", "Drehmatrix\t-1 0 0; 0 -1 0; 0 0 1",
      "Euler-Winkel ZYX (intrinsisch)\t3.141592653589793 0 0 0"}},
    {"ReadingsOfTheIdentityLockedInXZX", {"--rotation", "--euler", "XZX", "5", "0", "0", "0"},
     {"Einheitsquaternion\t1 0 0 0", "Drehwinkel\t0 °", "Drehachse\tbeliebig", "Drehvektor\t0 0 0",
      "Drehmatrix\t1 0 0; 0 1 0; 0 0 1", "Euler-Winkel XZX (intrinsisch)\t0 0 0 ° (kardanische Blockade)"}},
    // Options anywhere after the mode option, "--euler=SEQ" too; x as a value is X = 1.
    {"OptionsAfterTheValues", {"--rotation", "0", "x", "--radians", "0", "0", "--euler=zyx"},
     {"Einheitsquaternion\t0 1 0 0", "Drehwinkel\t3,14159265359 rad", "Drehachse\t1 0 0",
      "Drehvektor\t3,14159265359 0 0", "Drehmatrix\t1 0 0; 0 -1 0; 0 0 -1",
      "Euler-Winkel zyx (extrinsisch)\t0 0 3,14159265359 rad"}},
    {"FromAxisAngleInDegrees", {"--from", "axis-angle", "0", "0", "2", "180"}, {"Einheitsquaternion\t0 0 0 1"}},
    {"FromAxisAngleWithEquals", {"--from=axis-angle", "0", "0", "1", "90"}, {kQuarterTurnAboutZ}},
    {"FromRotationVector", {"--from", "rotation-vector", "0", "0", "-180"}, {"Einheitsquaternion\t0 0 0 1"}},
    // The examples of --help, the man page and the README: 90° about z, and x taken to y.
    {"FromRotationVectorOfAQuarterTurn", {"--from", "rotation-vector", "0", "0", "90"}, {kQuarterTurnAboutZ}},
    {"FromVectorsXToY", {"--from", "vectors", "1", "0", "0", "0", "1", "0"}, {kQuarterTurnAboutZ}},
    {"FromEulerZYXByDefault", {"--from", "euler", "90", "0", "0"}, {kQuarterTurnAboutZ}},
    {"FromExtrinsicEulerInRadians", {"--from", "euler", "--euler", "xyz", "--radians", "0", "0", "pi"},
     {"Einheitsquaternion\t0 0 0 1"}},
    {"FromMatrix", {"--from", "matrix", "0", "-1", "0", "1", "0", "0", "0", "0", "1"}, {kQuarterTurnAboutZ}},
    {"FromMatrixTypedWithFourDecimals",
     {"--from", "matrix", "0,7071", "-0,7071", "0", "0,7071", "0,7071", "0", "0", "0", "1"},
     {"Einheitsquaternion\t0,923879532511 0 0 0,382683432365"}},
    {"FromOppositeVectors", {"--from", "vectors", "1", "0", "0", "-2", "0", "0"}, {"Einheitsquaternion\t0 0 0 1"}},
    {"RotateXByAQuarterTurnAboutZ", {"--rotate", "1", "0", "0", "1", "1", "0", "0"}, {"Gedrehter Vektor\t0 1 0"}},
    {"SlerpHalfWayToAHalfTurn", {"--slerp", "1", "0", "0", "0", "0", "0", "0", "1", "0,5"}, {kQuarterTurnAboutZ}},
    {"SlerpAlongTheShorterArc", {"--slerp", "1", "0", "0", "0", "-1", "0", "0", "-1", "1"}, {kQuarterTurnAboutZ}},
    {"BetweenTheIdentityAndAHalfTurn", {"--between", "1", "0", "0", "0", "0", "1", "0", "0"},
     {"Winkel\t180 °", "Relative Drehung\t0 1 0 0", "Erst Q1, dann Q2\t0 1 0 0"}},
    // q1⁻¹·q2 = -k·i = -j; first q1, then q2: i·k = -j.
    {"BetweenTwoHalfTurnsInRadians", {"--between", "--radians", "0", "0", "0", "1", "0", "1", "0", "0"},
     {"Winkel\t3,14159265359 rad", "Relative Drehung\t0 0 1 0", "Erst Q1, dann Q2\t0 0 1 0"}},
};
// The fourth argument is gtest's name generator; each instance takes its name from its case.
INSTANTIATE_TEST_SUITE_P(Forms, CliRotationForm, testing::ValuesIn(kFormCases), NameField());

// --- how values are read -------------------------------------------------------------------------------

struct ValueCase {
    const char* name;
    std::vector<std::string> values;  // A B C D of --rotate, then the vector 1 0 0
    // The text after the tab of the single "Gedrehter Vektor" row.
    std::string rotated;
};

class CliRotationValue : public testing::TestWithParam<ValueCase> {};

TEST_P(CliRotationValue, IsReadLikeAField)
{
    // The values go straight after --rotate, so a "--" among them still ends the options before
    // the first value.
    std::vector<std::string> args = {"--rotate"};
    args.insert(args.end(), GetParam().values.begin(), GetParam().values.end());
    // The vector x = 1 0 0 is appended after the case's values. Every quaternion in the table
    // turns x onto y, giving "0 1 0", unless the values leave the identity.
    for (const char* component : {"1", "0", "0"}) args.push_back(component);
    const CliOutput run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    // The whole output is compared, so it must be exactly one row ended by one LF.
    EXPECT_EQ(run.out, "Gedrehter Vektor\t" + GetParam().rotated + "\n");
}

// Every quaternion here is a quarter turn about z up to scale or sign. 0,5 0 0 0,5 and sqrt(2) 0 0
// sqrt(2) are positive multiples of 1 0 0 1, and -1 0 0 -1 is its negative. After "--", the text
// --1 is read as a value, minus minus one, so it yields 1 0 0 1.
const ValueCase kValueCases[] = {
    {"DecimalComma", {"0,5", "0", "0", "0,5"}, "0 1 0"},
    {"LowerCaseIsUpperCased", {"sqrt(2)", "0", "0", "sqrt(2)"}, "0 1 0"},
    {"NegativeWithoutEndOfOptions", {"-1", "0", "0", "-1"}, "0 1 0"},
    {"DashesAfterEndOfOptions", {"--", "1", "0", "0", "--1"}, "0 1 0"},
    // Each value has a session of its own: "1;5" leaves P at 0 for the next one.
    {"EachValueOnAFreshSession", {"1;5", "P", "0", "0"}, "1 0 0"},
};
INSTANTIATE_TEST_SUITE_P(Values, CliRotationValue, testing::ValuesIn(kValueCases), NameField());

// --- usage errors ---------------------------------------------------------------------------------------

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    // Compared as a prefix of standard error followed by LF, so the message must be its first
    // line, word for word.
    std::string message;  // what standard error says after "quaternionen-cli: "
};

class CliRotationUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CliRotationUsage, ExitsWithStatusTwoAndSaysWhy)
{
    // Each case must be rejected before anything is written to standard output.
    const CliOutput run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("quaternionen-cli: " + GetParam().message + "\n")) << run.err;
    // Searching for LF plus "usage:" checks that the usage text follows the message on a line of
    // its own.
    EXPECT_NE(run.err.find("\nusage: quaternionen-cli"), std::string::npos) << run.err;
}

const UsageCase kUsageCases[] = {
    {"TooFewValues", {"--rotation", "1", "2", "3"}, "--rotation takes 4 values, A B C D, not 3"},
    {"TooManyValues", {"--from", "euler", "1", "2", "3", "4"}, "--from euler takes 3 values, A1 A2 A3, not 4"},
    {"UnknownOption", {"--rotation", "--degrees", "1", "0", "0", "0"}, "unknown option --degrees"},
    {"DashesWithoutEndOfOptions", {"--rotation", "1", "0", "0", "--1"}, "unknown option --1"},
    {"SecondModeOption", {"--rotation", "--between", "1", "0", "0", "0"},
     "only one mode option, and it comes first: --between"},
    {"ModeOptionAfterAnother", {"--json", "--rotation", "1", "0", "0", "0"}, "--rotation must come first"},
    {"FromWithKindAfterAnother", {"--raw", "--from=euler", "0", "0", "0"}, "--from=euler must come first"},
    {"RawWithJson", {"--slerp", "--raw", "--json", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
     "--raw and --json exclude each other"},
    {"EulerWithRotate", {"--rotate", "--euler", "XYZ", "1", "0", "0", "0", "1", "0", "0"}, "--euler is not used by --rotate"},
    {"EulerWithFromMatrix", {"--from", "matrix", "--euler", "XYZ", "1", "0", "0", "0", "1", "0", "0", "0", "1"},
     "--euler is not used by --from matrix"},
    {"RadiansWithSlerp", {"--slerp", "--radians", "1", "0", "0", "0", "1", "0", "0", "0", "1"}, "--radians is not used by --slerp"},
    {"RadiansWithFromVectors", {"--from", "vectors", "--radians", "1", "0", "0", "0", "1", "0"},
     "--radians is not used by --from vectors"},
    {"FromWithoutKind", {"--from"}, "--from needs a kind: axis-angle, rotation-vector, euler, matrix or vectors"},
    {"FromUnknownKind", {"--from", "quaternion", "1"},
     "--from \"quaternion\" is no kind: it is one of axis-angle, rotation-vector, euler, matrix or vectors"},
    {"EulerWithoutSequence", {"--rotation", "1", "0", "0", "0", "--euler"}, "--euler needs a sequence such as ZYX"},
    {"MixedCaseSequence", {"--rotation", "--euler", "zYx", "1", "0", "0", "0"},
     "--euler \"zYx\" is no Euler sequence: it mixes upper case (intrinsic) and lower case (extrinsic)"},
    {"RepeatedAxis", {"--rotation", "--euler", "ZZX", "1", "0", "0", "0"},
     "--euler \"ZZX\" is no Euler sequence: neighbouring letters name the same axis"},
    {"FourLetters", {"--rotation", "--euler=ZYXZ", "1", "0", "0", "0"},
     "--euler \"ZYXZ\" is no Euler sequence: it takes three letters from x, y, z"},
    {"ValueWithSyntaxError", {"--rotation", "1", "0", "2+*3", "0"}, "C \"2+*3\" is no value: error code 1 (syntax error)"},
    {"ValueWithArithmeticError", {"--rotate", "1", "0", "0", "0", "1/0", "0", "0"},
     "VX \"1/0\" is no value: error code 2 (arithmetic or domain error)"},
    {"ValueAboveTheCap", {"--slerp", "1", "0", "0", "0", "1", "0", "0", "0", "100000*100001"},
     "T \"100000*100001\" is no value: error code 4 (value too large or failed special function)"},
    {"ValueThatFaults", {"--between", "1", "0", "0", "0", "1" + std::string(309, '0'), "0", "0", "0"},
     "E \"1" + std::string(309, '0') + "\" is no value: Gleitkommaüberlauf."},
    {"ZeroQuaternion", {"--rotation", "0", "-0", "0", "0"}, "A B C D is the zero quaternion, which is no rotation"},
    {"SecondQuaternionZero", {"--between", "1", "0", "0", "0", "0", "0", "0", "0"},
     "E F G H is the zero quaternion, which is no rotation"},
    {"ZeroAxisWithAnAngle", {"--from", "axis-angle", "0", "0", "0", "45"},
     "the axis X Y Z is zero while the angle is not, which is no rotation"},
    {"ZeroFirstVector", {"--from", "vectors", "0", "0", "0", "1", "0", "0"}, "the vector UX UY UZ is zero and has no direction"},
    {"Reflection", {"--from", "matrix", "1", "0", "0", "0", "1", "0", "0", "0", "-1"},
     "the matrix is no rotation: its determinant -1 is not positive"},
    {"OneHundredthFromOrthogonal", {"--from", "matrix", "1,01", "0", "0", "0", "1", "0", "0", "0", "1"},
     "the matrix is no rotation: the largest entry of M^T M - I is 0.0201, more than 0.001 from 0"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CliRotationUsage, testing::ValuesIn(kUsageCases), NameField());

TEST(CliRotationHelp, PrintsTheUsageWithEveryForm)
{
    // Help is reached after a mode option, after a --from kind, after a bare --from and on its
    // own, with both -h and --help.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--rotation", "--help"}, {"--from", "euler", "-h"}, {"--from", "--help"}, {"--help"}}) {
        const CliOutput run = RunCli(args);
        // Help is no usage error: it exits with status 0 and writes to standard output.
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("usage: quaternionen-cli")) << run.out;
        // Each form's usage line must appear verbatim, and so must the example invocation.
        for (const char* form : {"--rotation [--euler SEQ] [--radians] [--json | --raw] [--] A B C D",
                                 "--from KIND [--euler SEQ] [--radians] [--json | --raw] [--] VALUE...",
                                 "--rotate [--json | --raw] [--] A B C D VX VY VZ",
                                 "--slerp [--json | --raw] [--] A B C D E F G H T",
                                 "--between [--radians] [--json | --raw] [--] A B C D E F G H",
                                 "quaternionen-cli --rotation 1 -2 -1 4"})
            EXPECT_NE(run.out.find(form), std::string::npos) << form;
    }
}

TEST(CliRotationOutput, FullDiskIsStatusOne)
{
    // Writes to standard output fail here, so the rotation rows cannot be printed.
    const CliOutput run = RunCliWithBrokenStdout({"--rotation", "1", "0", "0", "0"}, BrokenStdout::DevFull);
    // A write failure gives status 1, kept apart from usage errors (2).
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("quaternionen-cli: cannot write standard output: ")) << run.err;
}

// --- JSON against --raw, bit for bit ---------------------------------------------------------------------

double ParseDouble(const std::string& text)
{
    // The result stays 0 when parsing fails, because from_chars leaves the value unchanged on
    // error.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The raw text must be consumed whole. A decimal comma or a trailing unit stops from_chars
    // early, and that fails the check.
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

// Each occurrence of the separator ends one part, so n separators give n + 1 parts. Adjacent
// separators give empty parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The numbers of a raw row's value.
std::vector<std::string> RawNumbers(const std::string& line)
{
    // The value is everything after the first tab; at(1) throws if the row has no tab.
    std::string value = Split(line, "\t").at(1);
    // Matrix rows are joined by "; ", and turning each into one space lets the nine entries split
    // like any other list. For example, "-1 0 0; 0 -1 0; 0 0 1" becomes nine numbers. The search
    // restarts from the front, which is fine because each replacement removes its match.
    for (std::string::size_type at = value.find("; "); at != std::string::npos; at = value.find("; ")) value.replace(at, 2, " ");
    return Split(value, " ");
}

void ExpectSameNumbers(const json& numbers, const std::vector<std::string>& raw, const std::string& where)
{
    // An ASSERT failure here returns only from this helper; the calling test goes on with its next
    // comparison.
    ASSERT_TRUE(numbers.is_array()) << where;
    ASSERT_EQ(numbers.size(), raw.size()) << where;
    for (std::size_t n = 0; n < raw.size(); ++n) {
        ASSERT_TRUE(numbers[n].is_number()) << where;
        // SameBits compares the number taken from the document with the one parsed from the raw
        // text. A rounding step in the JSON writer that changes even the last bit is reported.
        EXPECT_TRUE(SameBits(numbers[n].get<double>(), ParseDouble(raw[n])))
            << where << " number " << n << ": " << numbers[n] << " against " << raw[n];
    }
}

json Flattened(const json& matrix)
{
    // Row by row, so the order matches the raw matrix row, which lists the first row's three
    // entries first.
    json flat = json::array();
    for (const json& row : matrix)
        for (const json& entry : row) flat.push_back(entry);
    return flat;
}

std::string UnitOf(const std::vector<std::string>& args)
{
    // "--radians" anywhere in the arguments makes "rad" the expected angleUnit; otherwise "deg" is
    // expected.
    return std::find(args.begin(), args.end(), "--radians") != args.end() ? "rad" : "deg";
}

struct JsonCase {
    const char* name;
    std::vector<std::string> args;  // without --json or --raw
};

// Each form's document: its keys, and every number the raw rows' number in the same place.
void ExpectDocumentMatchesRawRows(const std::vector<std::string>& args)
{
    // Options may follow the values.
    std::vector<std::string> jsonArgs = args, rawArgs = args;
    // Appended after the values, which relies on the program accepting options there.
    jsonArgs.push_back("--json");
    rawArgs.push_back("--raw");
    const CliOutput run = RunCli(jsonArgs);
    // The same arguments run twice, differing only in the output switch, so both outputs describe
    // the same rotation.
    const CliOutput raw = RunCli(rawArgs);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(raw.status, 0) << raw.err;
    ASSERT_TRUE(run.out.ends_with("}\n")) << run.out;
    // Checking with accept first turns malformed JSON into a failed assertion instead of an
    // exception thrown by parse.
    ASSERT_TRUE(json::accept(run.out)) << run.out;
    const json document = json::parse(run.out);
    const std::vector<std::string> rows = Lines(raw.out);
    // The first argument names the mode, since the program requires the mode option to come first.
    const std::string& mode = args.front();
    if (mode == "--rotation") {
        // Six rows against seven keys: the six readings plus angleUnit, which has no raw row.
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(document.size(), 7u);
        ExpectSameNumbers(document.at("unit"), RawNumbers(rows[0]), "unit");
        // The scalar angle is wrapped in a one-element array so it goes through the same array
        // comparison.
        ExpectSameNumbers(json::array({document.at("angle")}), RawNumbers(rows[1]), "angle");
        // A raw axis of "none" must appear as JSON null; any other axis must match number by
        // number.
        if (RawNumbers(rows[2]) == std::vector<std::string>{"none"})
            EXPECT_TRUE(document.at("axis").is_null());
        else
            ExpectSameNumbers(document.at("axis"), RawNumbers(rows[2]), "axis");
        ExpectSameNumbers(document.at("rotationVector"), RawNumbers(rows[3]), "rotation vector");
        ExpectSameNumbers(Flattened(document.at("matrix")), RawNumbers(rows[4]), "matrix");
        // The raw Euler row ends with the lock flag. It is split off, so only the three angles are
        // compared with "angles".
        std::vector<std::string> euler = RawNumbers(rows[5]);
        const std::string lock = euler.back();
        euler.pop_back();
        ExpectSameNumbers(document.at("euler").at("angles"), euler, "euler");
        // The flag "1" must be gimbalLock true; any other text must be false.
        EXPECT_EQ(document.at("euler").at("gimbalLock"), lock == "1");
        // "Euler-Winkel " is 13 characters, so the first 16 add the three sequence letters. The
        // document's sequence must therefore keep the letters and their case, which tell intrinsic
        // from extrinsic.
        EXPECT_EQ("Euler-Winkel " + document.at("euler").at("sequence").get<std::string>(), rows[5].substr(0, 16));
        EXPECT_EQ(document.at("angleUnit"), UnitOf(args));
    } else if (mode == "--rotate") {
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(document.size(), 1u);
        ExpectSameNumbers(document.at("vector"), RawNumbers(rows[0]), "vector");
    } else if (mode == "--between") {
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(document.size(), 4u);
        ExpectSameNumbers(json::array({document.at("angle")}), RawNumbers(rows[0]), "angle");
        ExpectSameNumbers(document.at("relative"), RawNumbers(rows[1]), "relative");
        ExpectSameNumbers(document.at("composed"), RawNumbers(rows[2]), "composed");
        EXPECT_EQ(document.at("angleUnit"), UnitOf(args));
    } else {
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(document.size(), 1u);
        ExpectSameNumbers(document.at("unit"), RawNumbers(rows[0]), "unit");
    }
}

class CliRotationJson : public testing::TestWithParam<JsonCase> {};

TEST_P(CliRotationJson, NumbersAreTheRawNumbersBitForBit)
{
    ExpectDocumentMatchesRawRows(GetParam().args);
}

// The inputs are deliberately not round, such as the unnormalised 1 -2 -1 4, fractions, PI and
// near-lock values. This leaves full-length digits whose last bits would show any difference
// between the two writers. SlerpExtrapolated uses T = -2,5, outside 0 to 1.
const JsonCase kJsonCases[] = {
    {"Readings", {"--rotation", "1", "-2", "-1", "4"}},
    {"ReadingsInRadiansExtrinsic", {"--rotation", "--radians", "--euler", "yzy", "1/3", "-2/7", "PI", "0,1"}},
    {"ReadingsOfTheIdentityLocked", {"--rotation", "--euler", "ZXZ", "2", "0", "0", "0"}},
    {"ReadingsNearTheLock", {"--rotation", "--euler", "XYZ", "0,5", "0,5", "0,5", "0,50000001"}},
    {"FromAxisAngle", {"--from", "axis-angle", "1", "2", "3", "-100"}},
    {"FromRotationVectorInRadians", {"--from", "rotation-vector", "--radians", "0,1", "-0,2", "0,3"}},
    {"FromEuler", {"--from", "euler", "--euler", "XZX", "10", "20", "30"}},
    {"FromMatrix", {"--from", "matrix", "0,36", "0,48", "-0,8", "-0,8", "0,6", "0", "0,48", "0,64", "0,6"}},
    {"FromVectors", {"--from", "vectors", "1", "2", "3", "-4", "5", "-6"}},
    {"Rotate", {"--rotate", "1", "-2", "-1", "4", "0,1", "É", "PI"}},
    {"Slerp", {"--slerp", "1", "-2", "-1", "4", "3", "1", "-1", "1", "0,3"}},
    {"SlerpExtrapolated", {"--slerp", "1", "-2", "-1", "4", "3", "1", "-1", "1", "-2,5"}},
    {"Between", {"--between", "1", "-2", "-1", "4", "3", "1", "-1", "1"}},
    {"BetweenInRadians", {"--between", "--radians", "1", "-2", "-1", "4", "3", "1", "-1", "1"}},
};
INSTANTIATE_TEST_SUITE_P(Forms, CliRotationJson, testing::ValuesIn(kJsonCases), NameField());

// The document of a half turn about z, worked out by hand.
TEST(CliRotationJson, DocumentOfAHalfTurnByHand)
{
    // With the options given before the values, --json must still take effect.
    const CliOutput run = RunCli({"--rotation", "--json", "0", "0", "0", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Every expected component here is exact in binary, so plain equality of doubles is enough.
    const json expected = {
        {"unit", {0.0, 0.0, 0.0, 1.0}},
        {"angle", 180.0},
        {"axis", {0.0, 0.0, 1.0}},
        {"rotationVector", {0.0, 0.0, 180.0}},
        {"matrix", {{-1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, 1.0}}},
        {"euler", {{"sequence", "ZYX"}, {"angles", {180.0, 0.0, 0.0}}, {"gimbalLock", false}}},
        {"angleUnit", "deg"},
    };
    // nlohmann objects compare by key and value, so the order in which the program writes the keys
    // does not matter.
    EXPECT_EQ(json::parse(run.out), expected);
    // The identity in the proper sequence xyx has middle angle 0, where the outer axes coincide.
    // That case must report gimbalLock true, and the identity's axis must be null.
    const json identity = json::parse(RunCli({"--rotation", "--json", "--euler", "xyx", "1", "0", "0", "0"}).out);
    EXPECT_TRUE(identity.at("axis").is_null());
    EXPECT_EQ(identity.at("euler").at("gimbalLock"), true);
    EXPECT_EQ(identity.at("euler").at("sequence"), "xyx");
}

}  // namespace
