// quaternionen-cli in calculation mode, run as a separate process: the list as users and scripts
// see it (UTF-8), the --raw contract, faults and usage errors.
#include <gtest/gtest.h>

#include "test_support.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli_runner.h"

using namespace quaternionen;

namespace {


// The first line that starts with label + TAB, or "" if there is none.
std::string LineOf(const std::string& out, const std::string& label)
{
    for (const std::string& line : Lines(out))
        if (line.rfind(label + "\t", 0) == 0) return line;
    return "";
}

// The list of the window's default fields (tests/data/default-list.txt).
const std::vector<std::string> kDefaultList = ReadDefaultList();

TEST(CliCalculation, DefaultFieldsPrintTheDefaultList)
{
    const CliOutput run = RunCli({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), kDefaultList);
}

TEST(CliCalculation, GivenDefaultTextsPrintTheSameList)
{
    const CliOutput run = RunCli({"1", "-2", "-1", "4", "3", "1", "-1", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out), kDefaultList);
}

// ---------------------------------------------------------------------------------------------
// Rows selected by label (the first one: section Q1 comes before section Q2).

struct RowCase {
    const char* name;
    std::vector<std::string> args;
    const char* line;  // UTF-8
};

std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.name; }

class CliCalculationRow : public testing::TestWithParam<RowCase> {};

TEST_P(CliCalculationRow, PrintsTheRow)
{
    const RowCase& c = GetParam();
    const CliOutput run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string line = c.line;
    EXPECT_EQ(LineOf(run.out, line.substr(0, line.find('\t'))), line);
}

const RowCase kTextRows[] = {
    {"MissingFieldsKeepTheirDefaults", {"5"}, "Quaternion 1\t5 -2 ·i -1 ·j +4 ·k"},
    {"DecimalComma", {"2,5"}, "Quaternion 1\t2,5 -2 ·i -1 ·j +4 ·k"},
    {"MultiplicationDotArrivesAsItsByte", {"2·3"}, "Quaternion 1\t6 -2 ·i -1 ·j +4 ·k"},
    {"LowerCaseFunctionName", {"sqrt(4)"}, "Quaternion 1\t2 -2 ·i -1 ·j +4 ·k"},
    {"RejectedFieldIsZero", {"2+"}, "Quaternion 1\t-2 ·i -1 ·j +4 ·k"},
    {"RoundedDownFieldIsItsValue", {"int(2.7)", "heaviside(-3)"}, "Quaternion 1\t2 -1 ·j +4 ·k"},
    {"TextsAfterEndOfOptionsAreFields", {"--", "--raw"}, "Quaternion 1\t-2 ·i -1 ·j +4 ·k"},
    {"RootOfMinusOneShowsAZeroRealPart", {"-1", "0", "0", "0"}, "Quadratwurzel\t0 +1 ·i"},
    {"SquareOfIAsAPowerLeavesPlusZero", {"0", "1", "0", "0", "2", "0", "0", "0"}, "Potenz Q1^Q2\t-1 +0 ·i"},
    // A negative real number takes the plane of i.
    {"RootOfMinusFourIsTwoI", {"-4", "0", "0", "0"}, "Quadratwurzel\t0 +2 ·i"},
    {"LogOfMinusOneIsPiI", {"-1", "0", "0", "0"}, "Logarithmus ln Q\t+3,1416 ·i"},
    {"IToThePowerJIsK", {"0", "1", "0", "0", "0", "0", "1", "0"}, "Potenz Q1^Q2\t0 +1 ·k"},
    {"SixOverTwo", {"6", "0", "0", "0", "2", "0", "0", "0"}, "Quotient Q1/Q2\t3"},
};
INSTANTIATE_TEST_SUITE_P(Texts, CliCalculationRow, testing::ValuesIn(kTextRows), NameField());

// --raw: every digit of each component.
const RowCase kRawRows[] = {
    {"Input", {"--raw"}, "Quaternion 1\t1 -2 -1 4"},
    {"RealValueAsQuaternion", {"--raw"}, "Betrag\t4.69041575982343 0 0 0"},
    {"ProductIJ", {"--raw", "0", "1", "0", "0", "0", "0", "1", "0"}, "Produkt Q1·Q2\t0 0 0 1"},
    {"ProductJI", {"--raw", "0", "1", "0", "0", "0", "0", "1", "0"}, "Produkt Q2·Q1\t0 0 0 -1"},
    {"IToThePowerJ", {"--raw", "0", "1", "0", "0", "0", "0", "1", "0"}, "Potenz Q1^Q2\t6.123233995736766e-17 0 0 1"},
    {"QuaternionOverItself", {"--raw", "2", "3", "1", "1", "2", "3", "1", "1"}, "Quotient Q1/Q2\t1 0 0 0"},
    {"ExpOfK", {"--raw", "0", "0", "0", "1"}, "Potenz e^Q\t0.5403023058681398 0 0 0.8414709848078965"},
    {"ExpOfJ", {"--raw", "0", "0", "1", "0"}, "Potenz e^Q\t0.5403023058681398 0 0.8414709848078965 0"},
    {"ExpOfI", {"--raw", "0", "1", "0", "0"}, "Potenz e^Q\t0.5403023058681398 0.8414709848078965 0 0"},
    {"SineOfK", {"--raw", "0", "0", "0", "1"}, "Sinus\t0 0 0 1.1752011936438014"},
    {"TanhOfK", {"--raw", "0", "0", "0", "1"}, "Tangens hyperbolicus\t0 0 0 1.5574077246549023"},
    {"SinhOfOne", {"--raw", "1", "0", "0", "0"}, "Sinus hyperbolicus\t1.1752011936438014 0 0 0"},
    {"CoshOfI", {"--raw", "0", "1", "0", "0"}, "Kosinus hyperbolicus\t0.5403023058681398 0 0 0"},
    {"TanOfOne", {"--raw", "1", "0", "0", "0"}, "Tangens\t1.5574077246549023 0 0 0"},
    {"RootOfMinusOne", {"--raw", "-1", "0", "0", "0"}, "Quadratwurzel\t6.123233995736766e-17 1 0 0"},
    {"RootOfFour", {"--raw", "4", "0", "0", "0"}, "Quadratwurzel\t2 0 0 0"},
    {"LogOfMinusOne", {"--raw", "-1", "0", "0", "0"}, "Logarithmus ln Q\t0 3.141592653589793 0 0"},
    {"ISquared", {"--raw", "0", "1", "0", "0", "2", "0", "0", "0"}, "Potenz Q1^Q2\t-1 1.2246467991473532e-16 0 0"},
    {"RootOfTwoAsPower", {"--raw", "2", "0", "0", "0", "0,5", "0", "0", "0"}, "Potenz Q1^Q2\t1.4142135623730951 0 0 0"},
};
INSTANTIATE_TEST_SUITE_P(Raw, CliCalculationRow, testing::ValuesIn(kRawRows), NameField());

TEST(CliCalculation, RawLeavesEmptyAndHeadingRowsAsTheyAre)
{
    const std::vector<std::string> lines = Lines(RunCli({"--raw"}).out);
    ASSERT_EQ(lines.size(), kDefaultList.size());
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[14], "Quaternion Q1");
}

TEST(CliCalculation, UndefinedRowsSaySoInTheirPlaces)
{
    // Q1 = 0 and Q2 = 5i: Q2/0, 0^(5i) and ln 0 are undefined, without a message.
    for (const std::string format : {"", "--raw"}) {
        std::vector<std::string> args = {"0", "0", "0", "0", "0", "5", "0", "0"};
        if (!format.empty()) args.insert(args.begin(), format);
        const CliOutput run = RunCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Lines(run.out).size(), 39u);
        EXPECT_EQ(Lines(run.out)[10], "Quotient Q2/Q1\tnicht definiert") << format;
        EXPECT_EQ(Lines(run.out)[11], "Potenz Q1^Q2\tnicht definiert") << format;
        EXPECT_EQ(Lines(run.out)[19], "Logarithmus ln Q\tnicht definiert") << format;
        EXPECT_EQ(LineOf(run.out, "Potenz Q2^Q1"), format.empty() ? "Potenz Q2^Q1\t1" : "Potenz Q2^Q1\t1 0 0 0");
    }
}

TEST(CliCalculation, FieldErrorsAreReportedAndStrictMakesThemFail)
{
    const CliOutput run = RunCli({"2*", "1/0"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "field 1 (\"2*\"): syntax error at the end; counts as 0\n"
                       "field 2 (\"1/0\"): arithmetic or domain error at character 2; counts as 0\n");
    EXPECT_EQ(Lines(run.out).size(), 39u);
    const CliOutput strict = RunCli({"--strict", "π*)", "1"});
    EXPECT_EQ(strict.status, 4);
    EXPECT_EQ(strict.err, "field 1 (\"π*)\"): syntax error at character 3; counts as 0\n");
    EXPECT_EQ(Lines(strict.out).size(), 39u);  // the rows are still printed
    EXPECT_EQ(RunCli({"--strict"}).status, 0);
    // A fault's status wins over the field errors', and its message comes last.
    const CliOutput fault = RunCli({"--strict", "1000", "2*", "0", "1", "0", "0", "0", "0"});
    EXPECT_EQ(fault.status, 3);
    EXPECT_EQ(fault.err, "field 2 (\"2*\"): syntax error at the end; counts as 0\nGleitkomma\u00fcberlauf.\n");
    // A write error's status wins over the field errors' too.
    const CliOutput unwritten = RunCliWithBrokenStdout({"--strict", "2*"}, BrokenStdout::DevFull);
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_NE(unwritten.err.find("field 1 (\"2*\"): syntax error at the end; counts as 0\n"), std::string::npos)
        << unwritten.err;
    EXPECT_NE(unwritten.err.find("cannot write standard output"), std::string::npos) << unwritten.err;
}

TEST(CliCalculation, FieldNestedTooDeeplyIsReportedWithoutAPlace)
{
    // The whole text is the first of the 1000 levels the language allows: 1000 brackets are one
    // too many.
    const std::string nested = std::string(1000, '(') + "1" + std::string(1000, ')');
    const CliOutput run = RunCli({nested});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "field 1 (\"" + nested + "\"): syntax error (nested too deeply); counts as 0\n");
    const std::string deepest = std::string(999, '(') + "1" + std::string(999, ')');
    EXPECT_EQ(RunCli({deepest}).err, "");
}

TEST(CliCalculation, TypingConveniencesOfUtf8)
{
    // π reads as PI, the minus sign U+2212 as "-", × as "*".
    const CliOutput run = RunCli({"--raw", "2×π", "−1", "0", "0", "1", "0", "0", "0"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LineOf(run.out, "Quaternion 1"), "Quaternion 1\t6.283185307179586 -1 0 0");
}

// ---------------------------------------------------------------------------------------------
// Faults and usage errors.

struct FaultCase {
    const char* name;
    std::vector<std::string> args;
    std::size_t lineCount;
    const char* lastLine;  // UTF-8, ignored when there are no lines
    const char* message;   // UTF-8, with its full stop and line end
};

std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.name; }

class CliCalculationFault : public testing::TestWithParam<FaultCase> {};

TEST_P(CliCalculationFault, PrintsTheRowsBeforeItAndTheMessage)
{
    const FaultCase& c = GetParam();
    const CliOutput run = RunCli(c.args);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, c.message);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.lineCount);
    if (!lines.empty()) {
        EXPECT_EQ(lines.back(), c.lastLine);
    }
}

const FaultCase kFaultCases[] = {
    {"ZeroToTheMinusOnePlusTwoI", {"0", "0", "0", "0", "-1", "2", "0", "0"}, 11, "Quotient Q2/Q1\tnicht definiert",
     "Gleitkommadivision durch Null.\n"},
    // Q2^Q1 = exp(ln(Q2)·Q1) needs e^(1.2e10).
    {"ExponentTenBillionOverflows", {"10000000000"}, 12,
     "Potenz Q1^Q2\t-5,745E+0029 + 4,725E+0029 ·i -4,725E+0029 ·j + 4,725E+0029 ·k", "Gleitkommaüberlauf.\n"},
    {"ExpOfRealPartThousandOverflows", {"1000", "0", "0", "1", "0", "0", "0", "0"}, 18,
     "Quadratwurzel\t31,6228 +0,0158 ·k", "Gleitkommaüberlauf.\n"},
    {"RawRowsBeforeTheFault", {"--raw", "0", "0", "0", "0", "-1", "2", "0", "0"}, 11, "Quotient Q2/Q1\tnicht definiert",
     "Gleitkommadivision durch Null.\n"},
    // A number beyond the double range overflows while the field is read: the list stays as it was.
    {"FaultWhileAFieldIsReadPrintsNoRows", {"1", "-2", "1" + std::string(309, '0')}, 0, "", "Gleitkommaüberlauf.\n"},
};
INSTANTIATE_TEST_SUITE_P(Faults, CliCalculationFault, testing::ValuesIn(kFaultCases), NameField());

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

std::ostream& operator<<(std::ostream& out, const UsageCase& c) { return out << c.name; }

class CliCalculationUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CliCalculationUsage, IsAUsageError)
{
    const CliOutput run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
}

const UsageCase kUsageCases[] = {
    {"NineTexts", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"NineTextsWithRaw", {"--raw", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"UnknownOption", {"--rows"}},
    // A letter behind a single "-" is an option when the text does not read as a field.
    {"ShortUnknownOption", {"-v"}},
    {"CapitalShortUnknownOption", {"-V"}},
    {"SingleDashHelp", {"-help"}},
    {"FieldTextThatFailsBeforeTheDoubleDash", {"1", "-LN(0)"}},
};
INSTANTIATE_TEST_SUITE_P(Usage, CliCalculationUsage, testing::ValuesIn(kUsageCases), NameField());

TEST(CliCalculation, SignedTextsStayFieldTexts)
{
    // "-2" and "-SIN(1)" read as fields; after "--" even a text that fails is one.
    const CliOutput run = RunCli({"--raw", "-2", "-SIN(0)", "-X", "1", "3", "1", "-1", "1"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(LineOf(run.out, "Quaternion 1"), "Quaternion 1\t-2 0 -1 1");  // a leading "-" is "0-"
    const CliOutput afterDashes = RunCli({"--raw", "--", "-LN(0)"});
    EXPECT_EQ(afterDashes.status, 0);
    EXPECT_EQ(LineOf(afterDashes.out, "Quaternion 1"), "Quaternion 1\t0 -2 -1 4");
}

}  // namespace
