// quaternionen-cli in calculation mode, run as a separate process: the list as users and scripts
// see it (UTF-8), the --raw contract, faults and usage errors.
#include <gtest/gtest.h>

#include "test_support.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli_runner.h"

namespace {


// The first line that starts with label + TAB, or "" if there is none.
std::string LineOf(const std::string& out, const std::string& label)
{
    // rfind from position 0 matches only at the start, so it tests for the prefix. The first match
    // wins, so a label found in both Q1 and Q2 sections gives the Q1 row.
    for (const std::string& line : Lines(out))
        if (line.rfind(label + "\t", 0) == 0) return line;
    // "" is returned when no row matches; it never equals an expected row, so a missing row fails
    // the comparison.
    return "";
}

// The list of the window's default fields, Q1 = 1 - 2i - j + 4k and Q2 = 3 + i - j + k.
const std::vector<std::string> kDefaultList = {
    "",
    "Quaternion 1\t1 -2 ·i -1 ·j +4 ·k",
    "Quaternion 2\t3 +1 ·i -1 ·j +1 ·k",
    "",
    "Summe Q1+Q2\t4 -1 ·i -2 ·j +5 ·k",
    "Differenz Q1-Q2\t-2 -3 ·i +3 ·k",
    "Differenz Q2-Q1\t2 +3 ·i -3 ·k",
    "Produkt Q1·Q2\t-8 ·i -10 ·j +10 ·k",
    "Produkt Q2·Q1\t-2 ·i +2 ·j +16 ·k",
    "Quotient Q2/Q1\t-0,9333 +2,5333 ·i -1,8667 ·j -4,6667 ·k",
    "Potenz Q1^Q2\t82 -64 ·i +10 ·j +28 ·k",
    "Potenz Q2^Q1\t3 +1 ·i -1 ·j +1 ·k",
    "",
    "Quaternion Q1",
    "Betrag\t4,6904",
    "Quadrat\t-20 -4 ·i -2 ·j +8 ·k",
    "Quadratwurzel\t1,5177 -1,0627 ·i -0,8402 ·j +0,7294 ·k",
    "Potenz e^Q\t40,0693 -62,4462 ·i +62,4392 ·j +40,1186 ·k",
    "Logarithmus ln Q\t1,5371 -1,2768 ·i -1,0794 ·j +0,0919 ·k",
    "Sinus\t-1,4502 +4,7921 ·i +5,1255 ·j -0,0295 ·k",
    "Kosinus\t-4,7646 -1,2703 ·i -0,1434 ·j +5,2023 ·k",
    "Tangens\t-0,0924 -1,118 ·i +0,1227 ·j -0,0937 ·k",
    "Sinus hyperbolicus\t25,0049 -31,9331 ·i +30,5124 ·j +15,0873 ·k",
    "Kosinus hyperbolicus\t15,0644 -30,5131 ·i +31,9268 ·j +25,0314 ·k",
    "Tangens hyperbolicus\t0,0024 +0,0006 ·i +0,0007 ·j +0,9976 ·k",
    "",
    "Quaternion Q2",
    "Betrag\t3,4641",
    "Quadrat\t6 +6 ·i -6 ·j +6 ·k",
    "Quadratwurzel\t1,7362 +0,2429 ·i -0,2429 ·j +0,322 ·k",
    "Potenz e^Q\t-7,6659 +24,823 ·i -24,823 ·j -15,055 ·k",
    "Logarithmus ln Q\t1,0955 +0,2318 ·i -0,2318 ·j +0,4024 ·k",
    "Sinus\t-0,969 -1,1853 ·i +1,1853 ·j -1,8783 ·k",
    "Kosinus\t-1,4376 +1,3724 ·i -1,3724 ·j -1,0215 ·k",
    "Tangens\t-1,0743 +0,5023 ·i -0,5023 ·j +1,1107 ·k",
    "Sinus hyperbolicus\t-3,8649 +12,4157 ·i -12,4157 ·j -7,4917 ·k",
    "Kosinus hyperbolicus\t-3,801 +12,4073 ·i -12,4073 ·j -7,5632 ·k",
    "Tangens hyperbolicus\t0,9822 -0,0003 ·i +0,0003 ·j +0,0182 ·k",
};

TEST(CliCalculation, DefaultFieldsPrintTheDefaultList)
{
    // No arguments leave every field at its default text.
    const CliOutput run = RunCli({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Lines(run.out), kDefaultList);
}

TEST(CliCalculation, GivenDefaultTextsPrintTheSameList)
{
    // Passing the default texts explicitly must give byte for byte the same list.
    const CliOutput run = RunCli({"1", "-2", "-1", "4", "3", "1", "-1", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out), kDefaultList);
}

// ---------------------------------------------------------------------------------------------
// Rows selected by label (the first one: section Q1 comes before section Q2).

struct RowCase {
    const char* name;
    std::vector<std::string> args;
    // The full expected row; the part before the tab is the label used to find it.
    const char* line;  // UTF-8
};

// Lets gtest print the case by its name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const RowCase& c) { return out << c.name; }

class CliCalculationRow : public testing::TestWithParam<RowCase> {};

TEST_P(CliCalculationRow, PrintsTheRow)
{
    const RowCase& c = GetParam();
    const CliOutput run = RunCli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string line = c.line;
    // The label is taken from the expected row itself, so each case states its row only once.
    EXPECT_EQ(LineOf(run.out, line.substr(0, line.find('\t'))), line);
}

// A rejected field counts as zero, and zero terms are left out: "2+" drops the real part. int(2.7)
// is 2 and heaviside(-3) is 0, so the i term vanishes. "--raw" after "--" is a rejected field
// text. A near-zero part such as the 1,22e-16 of i² is printed as "+0" and kept.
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
};
INSTANTIATE_TEST_SUITE_P(Texts, CliCalculationRow, testing::ValuesIn(kTextRows), NameField());

// --raw: every digit of each component.
const RowCase kRawRows[] = {
    {"Input", {"--raw"}, "Quaternion 1\t1 -2 -1 4"},
    {"RealValueAsQuaternion", {"--raw"}, "Betrag\t4.69041575982343 0 0 0"},
    {"ExpOfK", {"--raw", "0", "0", "0", "1"}, "Potenz e^Q\t1.5430806348152437 0 0 1.1752011936438014"},
    {"ExpOfJ", {"--raw", "0", "0", "1", "0"}, "Potenz e^Q\t0.5403023058681398 0 0.8414709848078965 0"},
    {"ExpOfI", {"--raw", "0", "1", "0", "0"}, "Potenz e^Q\t0.5403023058681398 0.8414709848078965 0 0"},
    {"SineOfK", {"--raw", "0", "0", "0", "1"}, "Sinus\t0 0 0 0.8414709848078965"},
    {"TanhOfK", {"--raw", "0", "0", "0", "1"}, "Tangens hyperbolicus\t0 0 0 0.7615941559557649"},
    {"SinhOfOne", {"--raw", "1", "0", "0", "0"}, "Sinus hyperbolicus\t1.1752011936438014 0 0 0"},
    {"CoshOfI", {"--raw", "0", "1", "0", "0"}, "Kosinus hyperbolicus\t0.5403023058681398 0 0 0"},
    {"TanOfOne", {"--raw", "1", "0", "0", "0"}, "Tangens\t1.5574077246549023 0 0 0"},
    {"RootOfMinusOne", {"--raw", "-1", "0", "0", "0"}, "Quadratwurzel\t6.123233995736766e-17 1 0 0"},
    {"RootOfFour", {"--raw", "4", "0", "0", "0"}, "Quadratwurzel\t2 0 0 0"},
    {"LogOfMinusOne", {"--raw", "-1", "0", "0", "0"}, "Logarithmus ln Q\t0 3.141592653589793 0 0"},
    {"ISquared", {"--raw", "0", "1", "0", "0", "2", "0", "0", "0"}, "Potenz Q1^Q2\t-1 1.2246467991473532e-16 0 0"},
    {"RootOfTwoAsPower", {"--raw", "2", "0", "0", "0", "0,5", "0", "0", "0"}, "Potenz Q1^Q2\t1.4142135623730951 0 0 0"},
};
// The same row test with --raw: full digits, a decimal point and all four components, zeros
// included.
INSTANTIATE_TEST_SUITE_P(Raw, CliCalculationRow, testing::ValuesIn(kRawRows), NameField());

TEST(CliCalculation, RawLeavesEmptyAndHeadingRowsAsTheyAre)
{
    const std::vector<std::string> lines = Lines(RunCli({"--raw"}).out);
    // --raw must keep the row count of the text list.
    ASSERT_EQ(lines.size(), kDefaultList.size());
    EXPECT_EQ(lines[0], "");
    // Counting the default list, index 13 is the "Quaternion Q1" heading after the first eight
    // result rows and two blanks.
    EXPECT_EQ(lines[13], "Quaternion Q1");
}

// ---------------------------------------------------------------------------------------------
// Faults and usage errors.

struct FaultCase {
    const char* name;
    std::vector<std::string> args;
    // The number of rows printed before the fault; 0 when the fault comes while the fields are
    // read.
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
    // A calculation fault exits with status 3, apart from usage errors (2) and write failures.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, c.message);
    // The rows already computed stay on standard output; only the rows from the fault on are
    // missing.
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), c.lineCount);
    if (!lines.empty()) {
        EXPECT_EQ(lines.back(), c.lastLine);
    }
}

// 10 or 11 rows mean output stops right after the row whose computation faulted. 1 followed by 309
// zeros exceeds the double range, so the fault comes before any row is printed.
const FaultCase kFaultCases[] = {
    {"ZeroToTheMinusOne", {"0", "0", "0", "0", "-1", "2", "0", "0"}, 10, "Quotient Q1/Q2\t0",
     "Gleitkommadivision durch Null.\n"},
    {"ExponentTenBillionOverflows", {"10000000000"}, 11,
     "Potenz Q1^Q2\t1,000E+0030 -6,000E+0020 ·i -3,000E+0020 ·j + 1,200E+0021 ·k", "Gleitkommaüberlauf.\n"},
    {"RawRowsBeforeTheFault", {"--raw", "0", "0", "0", "0", "-1", "2", "0", "0"}, 10, "Quotient Q1/Q2\t0 0 0 0",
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

// Only the status and the silence on standard output are fixed; the message just has to be
// non-empty.
TEST_P(CliCalculationUsage, IsAUsageError)
{
    const CliOutput run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
}

// Nine texts are one more than the eight fields of Q1 and Q2, with or without --raw.
const UsageCase kUsageCases[] = {
    {"NineTexts", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"NineTextsWithRaw", {"--raw", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    {"UnknownOption", {"--rows"}},
};
INSTANTIATE_TEST_SUITE_P(Usage, CliCalculationUsage, testing::ValuesIn(kUsageCases), NameField());

}  // namespace
