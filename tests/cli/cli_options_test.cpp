// quaternionen-cli as scripts meet it: help, version, usage errors, exit statuses when standard
// output cannot be written, and the forms of --x.
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

// A test's name and the arguments passed to quaternionen-cli.
struct ArgsCase {
    const char* name;
    std::vector<std::string> args;
};

// ---------------------------------------------------------------------------------------------
// Help and version.

class CliHelp : public testing::TestWithParam<ArgsCase> {};

TEST_P(CliHelp, PrintsTheUsageOnStandardOutput)
{
    // Help goes to standard output with status 0 and nothing on standard error. It always starts
    // with the calculation mode's usage line, even when asked for in evaluation mode.
    const CliOutput run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out.starts_with("usage: quaternionen-cli [--raw | --json] [--strict] [TEXT1 ... TEXT8]\n")) << run.out;
    for (const char* option : {"--raw", "--json", "--strict", "--eval", "--stdin", "--x VALUE", "--x=VALUE", "-h, --help",
                               "--version", "--  "})
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    // Each exit status from 0 to 4 opens an indented line of the help.
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  ", "3 not used"})
        EXPECT_NE(run.out.find(status), std::string::npos) << status;
}

// -h is honoured after a field text and after --x with its value, in both modes. Only after "--"
// is it a field text.
const ArgsCase kHelpCases[] = {
    {"LongOption", {"--help"}},
    {"ShortOption", {"-h"}},
    {"AfterAFieldText", {"5", "-h"}},
    {"InEvaluationMode", {"--eval", "--help"}},
    {"ShortInEvaluationMode", {"--eval", "--x", "2", "-h"}},
};
INSTANTIATE_TEST_SUITE_P(Forms, CliHelp, testing::ValuesIn(kHelpCases), NameField());

TEST(CliHelp, AfterTheEndOfOptionsIsAFieldText)
{
    // After "--", "-h" is Q1's real-part text, not a request for help.
    const CliOutput run = RunCli({"--", "-h"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).at(1), "Quaternion 1\t-2 ·i -1 ·j +4 ·k");  // "-H" is no value: 0
}

TEST(CliVersion, PrintsNameAndVersionInBothModes)
{
    // Both modes print "quaternionen-cli " and a version of digits and dots with at least one
    // inner dot. "1.2" and "1.2.3" pass, while "12", ".1" and "1." fail.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"}, {"--eval", "--version"}}) {
        const CliOutput run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::string prefix = "quaternionen-cli ";
        ASSERT_TRUE(run.out.starts_with(prefix) && run.out.ends_with("\n")) << run.out;
        const std::string version = run.out.substr(prefix.size(), run.out.size() - prefix.size() - 1);
        EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
        EXPECT_TRUE(version.find('.') != std::string::npos && version.front() != '.' && version.back() != '.')
            << version;
    }
}

// ---------------------------------------------------------------------------------------------
// Usage errors: the message and the usage on standard error, nothing on standard output.

class CliUsage : public testing::TestWithParam<ArgsCase> {};

TEST_P(CliUsage, ExitsWithStatusTwoAndTheUsage)
{
    // Status 2 and nothing on standard output. Standard error holds a message after the program
    // prefix, followed by the usage on a line of its own.
    const CliOutput run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("quaternionen-cli: ")) << run.err;
    EXPECT_NE(run.err.find("\nusage: quaternionen-cli"), std::string::npos) << run.err;
}

// --raw and --json exclude each other in either order, even with a field between them. --raw is
// refused with --eval. A --x value that is empty, unreadable, divides by zero, exceeds the cap or
// overflows is refused. --x2 is not --x with the value 2.
const ArgsCase kUsageCases[] = {
    {"RawWithJson", {"--raw", "--json"}},
    {"JsonWithRaw", {"--json", "1", "--raw"}},
    {"RawInEvaluationMode", {"--eval", "--raw", "1"}},
    {"XEmpty", {"--eval", "--x=", "1"}},
    {"XSyntaxError", {"--eval", "--x=2+*3", "1"}},
    {"XDivisionByZero", {"--eval", "--x", "1/0", "1"}},
    {"XAboveTheCap", {"--eval", "--x", "100000*100001", "1"}},
    {"XOverflowFault", {"--eval", "--x", "1" + std::string(309, '0'), "1"}},
    {"XOptionWithoutEquals", {"--eval", "--x2", "1"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, CliUsage, testing::ValuesIn(kUsageCases), NameField());

// The message says why VALUE is refused: its error code or its fault.
TEST(CliUsage, RefusedXValueSaysWhy)
{
    // 1/0 gives code 2 and the word drei gives code 1. 100000·100001 = 10000100000 gives code 4,
    // and 10^309 gives the overflow fault's message instead of a code.
    EXPECT_NE(RunCli({"--eval", "--x", "1/0", "1"}).err.find("error code 2"), std::string::npos);
    EXPECT_NE(RunCli({"--eval", "--x", "drei", "1"}).err.find("error code 1"), std::string::npos);
    EXPECT_NE(RunCli({"--eval", "--x", "100000*100001", "1"}).err.find("error code 4"), std::string::npos);
    EXPECT_NE(RunCli({"--eval", "--x", "1" + std::string(309, '0'), "1"}).err.find("Gleitkommaüberlauf."),
              std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// --x: VALUE is read like a field, and leaves P and the random state as they were.

struct XCase {
    const char* name;
    std::vector<std::string> args;  // after --eval
    // The lines expected on standard output, each "value\tcode".
    std::vector<std::string> lines;
};

class CliXValue : public testing::TestWithParam<XCase> {};

TEST_P(CliXValue, GivesTheValueOfX)
{
    std::vector<std::string> args = {"--eval"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const CliOutput run = RunCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), GetParam().lines);
}

// sqr(3) is upper-cased and gives 9. Inside the value X stands for 1, so x+x is 2. The last --x
// wins. With "1;5", P still prints 0 while X is 1. After "--x=", even "--2" is taken as the value.
const XCase kXCases[] = {
    {"SeparateValue", {"--x", "2.5", "X"}, {"2.5\t0"}},
    {"DecimalComma", {"--x", "2,5", "X"}, {"2.5\t0"}},
    {"WithEquals", {"--x=2,5", "X"}, {"2.5\t0"}},
    {"Negative", {"--x=-0,25", "X"}, {"-0.25\t0"}},
    {"LowerCaseIsUpperCased", {"--x", "sqr(3)", "X"}, {"9\t0"}},
    {"ConstantPi", {"--x=pi", "X"}, {"3.141592653589793\t0"}},
    {"XInsideValueIsOne", {"--x", "x+x", "X"}, {"2\t0"}},
    {"MultiplicationDot", {"--x", "2·3", "X"}, {"6\t0"}},
    {"LastOneCounts", {"--x", "2", "--x=3", "X"}, {"3\t0"}},
    {"SemicolonLeavesPAsItWas", {"--x", "1;5", "P", "X"}, {"0\t0", "1\t0"}},
    {"EqualsValueMayBeginWithDashes", {"--x=--2", "X"}, {"2\t0"}},
};
INSTANTIATE_TEST_SUITE_P(Forms, CliXValue, testing::ValuesIn(kXCases), NameField());

TEST(CliXValue, LeavesTheRandomSequenceAsItWas)
{
    // Three draws must print the same with and without an --x value that itself draws, so
    // evaluating VALUE leaves the random state where it was.
    const std::vector<std::string> draws = {"MCARLO(1000)", "MCARLO(1000)", "MCARLO(1000)"};
    std::vector<std::string> withX = {"--eval", "--x=MCARLO(1000)+1"};
    withX.insert(withX.end(), draws.begin(), draws.end());
    std::vector<std::string> withoutX = {"--eval"};
    withoutX.insert(withoutX.end(), draws.begin(), draws.end());
    const CliOutput with = RunCli(withX);
    EXPECT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(with.out, RunCli(withoutX).out);
}

TEST(CliXValue, AppliesToStandardInput)
{
    // X is 0.5 for lines from standard input as well: 0.5·4 = 2.
    const CliOutput run = RunCli({"--eval", "--stdin", "--x=0,5"}, "X*4\n");
    EXPECT_EQ(run.out, "2\t0\n");
}

// ---------------------------------------------------------------------------------------------
// Standard output that cannot be written: status 1 and a message, in every mode.

struct BrokenCase {
    const char* name;
    std::vector<std::string> args;
    // How standard output is broken: a full device, a closed descriptor, or a closed pipe with
    // SIGPIPE ignored or left at its default.
    BrokenStdout where;
};

class CliWriteError : public testing::TestWithParam<BrokenCase> {};

TEST_P(CliWriteError, ExitsWithStatusOneAndSaysSo)
{
    // A signal of 0 means the process exited rather than being killed. With SIGPIPE ignored, the
    // failed write must therefore be seen and reported.
    const CliOutput run = RunCliWithBrokenStdout(GetParam().args, GetParam().where);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("quaternionen-cli: cannot write standard output: ")) << run.err;
}

// Every mode must notice a failed write, help and version included. Calculation and --eval are
// also run against a closed descriptor and a closed pipe.
const BrokenCase kBrokenCases[] = {
    {"CalculationToFullDisk", {}, BrokenStdout::DevFull},
    {"RawToFullDisk", {"--raw"}, BrokenStdout::DevFull},
    {"JsonToFullDisk", {"--json"}, BrokenStdout::DevFull},
    {"EvaluationToFullDisk", {"--eval", "1"}, BrokenStdout::DevFull},
    {"HelpToFullDisk", {"--help"}, BrokenStdout::DevFull},
    {"VersionToFullDisk", {"--version"}, BrokenStdout::DevFull},
    {"CalculationToClosedDescriptor", {}, BrokenStdout::Closed},
    {"EvaluationToClosedDescriptor", {"--eval", "1"}, BrokenStdout::Closed},
    {"CalculationToClosedPipe", {}, BrokenStdout::ClosedPipeSigpipeIgnored},
    {"EvaluationToClosedPipe", {"--eval", "--json", "1"}, BrokenStdout::ClosedPipeSigpipeIgnored},
};
INSTANTIATE_TEST_SUITE_P(Cases, CliWriteError, testing::ValuesIn(kBrokenCases), NameField());

TEST(CliWriteError, WinsOverAFaultAndBothAreReported)
{
    // These fields fault, which gives status 3 when output works. On a full device status 1 wins,
    // yet the fault's message still reaches standard error.
    const CliOutput run = RunCliWithBrokenStdout({"0", "0", "0", "0", "-1", "2", "0", "0"}, BrokenStdout::DevFull);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("cannot write standard output"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Gleitkommadivision durch Null.\n"), std::string::npos) << run.err;
}

TEST(CliWriteError, ClosedPipeWithDefaultHandlingEndsThroughSigpipe)
{
    // With SIGPIPE at its default, the process ends by that signal and prints nothing on standard
    // error.
    const CliOutput run = RunCliWithBrokenStdout({}, BrokenStdout::ClosedPipe);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
}

TEST(CliWriteError, StandardOutputThatWorksGivesTheFaultStatus)
{
    // A fault in the calculation gives status 3. In --eval the code 2 of 1/0 and the fault of X%0
    // are reported line by line, and the status stays 0.
    EXPECT_EQ(RunCli({"0", "0", "0", "0", "-1", "2", "0", "0"}).status, 3);
    EXPECT_EQ(RunCli({"--eval", "1/0", "X%0"}).status, 0);
}

}  // namespace
