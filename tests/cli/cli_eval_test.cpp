/*
 * Runs quaternionen-cli in --eval mode as a separate process and checks standard output line by
 * line, one line per expression: the value, TAB and a code, or "fault", TAB and a message.
 * ExpectLines passes all its cases in one run and compares each line with ExpectedLine of its
 * case. The other tests spell out their expected lines, covering faults, standard input, very long
 * texts and usage errors. Each run's status is asserted first, so a run that fails shows its
 * stderr rather than misaligned lines.
 */
#include <array>
#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "test_support.h"

namespace {

// Runs all cases in one process and compares line by line.
void ExpectLines(const std::vector<std::string>& options, const std::vector<EvalCase>& cases)
{
    std::vector<std::string> args = {"--eval"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("--");
    for (const auto& c : cases) args.push_back(c.expression);
    const CliOutput out = RunCli(args);
    ASSERT_EQ(out.status, 0) << out.err;
    const auto lines = Lines(out.out);
    // The count is asserted before the loop indexes lines, so a missing line stops the test
    // instead of reading past the end.
    ASSERT_EQ(lines.size(), cases.size()) << out.out;
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i], ExpectedLine(cases[i])) << cases[i].name << ": «" << cases[i].expression << "»";
}

// The format of a line: the shortest decimal that reads back as the same double, negative zero
// with its sign, TAB, the code; the grammar behind the values is tested in the interpreter's tests.
const std::vector<EvalCase> kFormatCases = {
    {"ShortestDecimal", "0.1", 0.1, 0},
    {"AllDigitsWhereNeeded", "2^0.5", 1.4142135623730951, 0},
    {"SubstituteWithItsCode", "1/0", 1e10, 2},
    {"NegativeZero", "(-0.5)^2147483645", -0.0, 0},
    {"SyntaxCode", "2+", 2, 1},
    {"XFromTheOption", "X*2", 6, 0},
};

TEST(CliEvalFormat, ValueTabCodePerExpression)
{
    // X = 3 from the option makes "X*2" in kFormatCases read 6.
    ExpectLines({"--x", "3"}, kFormatCases);
}

TEST(CliEvalFaults, PrintFaultLinesAndKeepEarlierEffects)
{
    const std::string beyondRange = "1" + std::string(309, '0');
    // X is read like a field, whose final cap stops positive values at 1e10: a huge X is negative.
    const std::string minusTenTo300 = "-1" + std::string(300, '0');
    // Nine expressions give nine lines and status 0: a fault prints its line and the next text is
    // still evaluated, and what came before it stays, since "P" reads 7 after "3;7" and 8 after
    // the faulting "1;8+X/(1/X)".
    const CliOutput out = RunCli({"--eval", "--x", minusTenTo300, "3;7", beyondRange, "P", "5%0.3", "1;8+X/(1/X)",
                                  "P", "X%1", "(-1)^9223372036854775808", "2"});
    ASSERT_EQ(out.status, 0) << out.err;
    const std::vector<std::string> expected = {
        "3\t0",
        "fault\tGleitkommaüberlauf",
        "7\t0",
        "fault\tDivision durch Null",
        "fault\tGleitkommaüberlauf",
        "8\t0",
        "fault\tUngültige Gleitkommaoperation",
        "fault\tUngültige Gleitkommaoperation",
        "2\t0",
    };
    EXPECT_EQ(Lines(out.out), expected);
}

TEST(CliEvalInput, StandardInputLinesWithCrlfAndAnEmptyLine)
{
    // CRLF and LF both end a line, and the last line needs no line end; the empty line and "1,5é"
    // each read "0\t1".
    const CliOutput out = RunCli({"--eval", "--stdin", "--x", "2.5"}, "1;4\r\nP\r\n\nX\n2·3\n1,5é");
    ASSERT_EQ(out.status, 0) << out.err;
    const std::vector<std::string> expected = {"1\t0", "4\t0", "0\t1", "2.5\t0", "6\t0", "0\t1"};
    EXPECT_EQ(Lines(out.out), expected);
}

TEST(CliEvalInput, LongTextsFinishWithoutCrash)
{
    std::string sum;
    for (int i = 0; i < 500000; ++i) sum += "1+";
    sum += "1";
    // 2^20 opening brackets read "0\t1", while 999 levels still evaluate to 7.
    const std::string openings(1 << 20, '(');
    std::string nested = std::string(999, '(') + "7" + std::string(999, ')');
    const CliOutput out = RunCli({"--eval", "--stdin"}, sum + "\n" + openings + "\n" + nested + "\n");
    ASSERT_EQ(out.status, 0) << out.err;
    const std::vector<std::string> expected = {"500001\t0", "0\t1", "7\t0"};
    EXPECT_EQ(Lines(out.out), expected);

    // An expression given as an argument is handled the same way as one from standard input.
    const CliOutput args = RunCli({"--eval", std::string(100000, '(')});
    EXPECT_EQ(args.out, "0\t1\n");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

// --stdin takes no expression arguments, and the value after --x must read as a number in full, so
// "3a" fails.
const UsageCase kUsageCases[] = {
    {"NoExpression", {"--eval"}},
    {"UnknownOption", {"--eval", "--y", "1"}},
    {"XWithoutValue", {"--eval", "--x"}},
    {"XWithText", {"--eval", "--x", "drei", "1"}},
    {"XWithTrailingText", {"--eval", "--x", "3a", "1"}},
    {"StdinWithExpression", {"--eval", "--stdin", "1"}},
};

class CliEvalUsage : public testing::TestWithParam<UsageCase> {};

TEST_P(CliEvalUsage, ExitsWithStatusTwoAndAMessage)
{
    const CliOutput out = RunCli(GetParam().args);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.out, "");
    EXPECT_NE(out.err, "");
}

INSTANTIATE_TEST_SUITE_P(CliEvalUsageCases, CliEvalUsage, testing::ValuesIn(kUsageCases),
                         NameField());

}  // namespace
