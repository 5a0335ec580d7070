#include <bit>
#include <cfloat>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

#include "core/runtime.h"
#include "interpreter/interpreter.h"
#include "eval_lines.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    text.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// "(" n times around "7": the whole text is one nested expression, so n + 1 in all.
std::string Nested(const std::string& open, const std::string& close, int times)
{
    return Repeat(open, times) + "7" + Repeat(close, times);
}

struct TokenCase {
    const char* name;
    std::string text;
    double expected;
    std::uint8_t code;
};

// Decimal tokens convert to the nearest double; the expected values are exact binary numbers.
// Large tokens stand behind "0-" to stay clear of the cap on the final result.
const TokenCase kTokenCases[] = {
    {"TiesToEvenAbove2To53", "0-9007199254740993", -0x1p53, 0},
    {"NearestToOneTenth", "0.1", 0.1, 0},
    {"LargestDouble",
     "0-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687"
     "81715404589535143824642343213268894641827684675467035375169860499105765512820762454900903893289440"
     "75868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404"
     "026184124858368",
     -DBL_MAX, 0},
    // 5e-324 and 3e-324 are nearer to 2^-1074 ≈ 4.94e-324 than to 0; 2e-324 is nearer to 0.
    {"RoundsToSmallestSubnormal", "0." + std::string(323, '0') + "5", 0x1p-1074, 0},
    {"RoundsUpToSmallestSubnormal", "0." + std::string(323, '0') + "3", 0x1p-1074, 0},
    {"RoundsDownToZero", "0." + std::string(323, '0') + "2", 0, 0},
    {"FarBelowTheRangeIsZero", "." + std::string(400, '0') + "1", 0, 0},
    {"LeadingPoint", ".5", 0.5, 0},
    {"TrailingPoint", "5.", 5, 0},
    {"PointAlone", ".", 0, 0},
    {"ManyDigits", std::string(200, '0') + "3." + std::string(200, '0'), 3, 0},
    {"SecondPointIsMalformed", "1.2.3", 0, kEvalSyntax},
    {"AccentIsMalformed", "1.5\xE9", 0, kEvalSyntax},
    {"AccentInsideIsMalformed", "2\xE9" "3", 0, kEvalSyntax},
    {"MalformedTokenIsConsumedWhole", "1.2.3+4", 4, kEvalSyntax},
};

class NumberTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(NumberTokens, ConvertToTheNearestDouble)
{
    const TokenCase& c = GetParam();
    const Evaluation result = EvaluateAlone(c.text);
    EXPECT_TRUE(SameBits(result.value, c.expected)) << std::hexfloat << result.value << " expected " << c.expected;
    EXPECT_EQ(result.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(EvaluateExpressionTokens, NumberTokens, testing::ValuesIn(kTokenCases),
                         NameField());

struct NestingCase {
    const char* name;
    std::string text;
    double expected;
    std::uint8_t code;
};

// The whole text counts as the first nested expression; 1000 are allowed.
const NestingCase kNestingCases[] = {
    {"ThousandBracketLevels", Nested("(", ")", 999), 7, 0},
    {"OneBracketLevelTooMany", Nested("(", ")", 1000), 0, kEvalSyntax},
    {"FloorAndAbsoluteBracketsCount", Nested("[|", "|]", 500), 0, kEvalSyntax},
    {"FloorAndAbsoluteWithinBound", Nested("[|", "|]", 499) + "+1", 8, 0},
    {"BuiltinArgumentsWithinBound", Nested("ABS(", ")", 999), 7, 0},
    {"BuiltinArgumentsCount", Nested("ABS(", ")", 1000), 0, kEvalSyntax},
    {"UnclosedBracketsFarBeyondBound", Repeat("(", 100000), 0, kEvalSyntax},
    {"CodeOfTheWholeTextEvenAfterOperators", "1+2*" + Repeat("(", 5000) + "3", 0, kEvalSyntax},
};

class NestingBound : public testing::TestWithParam<NestingCase> {};

TEST_P(NestingBound, GivesZeroWithSyntaxCodeBeyondIt)
{
    const NestingCase& c = GetParam();
    const Evaluation result = EvaluateAlone(c.text);
    EXPECT_TRUE(SameBits(result.value, c.expected)) << result.value;
    EXPECT_EQ(result.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(EvaluateExpressionNesting, NestingBound, testing::ValuesIn(kNestingCases),
                         NameField());

TEST(EvaluateExpressionNestingEffects, TooDeepTextEvaluatesNothingBehindTheBound)
{
    Session session;
    session.p = 3;
    const Evaluation result = EvaluateExpression(session, Nested("(", ")", 1000) + "+0;5", 1);
    EXPECT_EQ(result.value, 0);
    EXPECT_EQ(result.code, kEvalSyntax);
    EXPECT_TRUE(result.nestedTooDeeply);
    EXPECT_FALSE(EvaluateExpression(session, Nested("(", ")", 999), 1).nestedTooDeeply);
    EXPECT_EQ(session.p, 3);
}

TEST(EvaluateExpressionFaults, KeepWhatWasDoneBeforeTheFault)
{
    Session session;
    // ";" stores 9 before X / (1/X) leaves the double range.
    try {
        EvaluateExpression(session, "2;9+1/0+X/(1/X)", 1e300);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind, FaultKind::Overflow);
    }
    EXPECT_EQ(session.p, 9);
    EXPECT_EQ(EvaluateExpression(session, "P+1", 1).value, 10);
}

TEST(EvaluateExpressionFaults, NumberBeyondTheDoubleRangeIsAnOverflow)
{
    const std::string justAboveLargest = "1" + std::string(309, '0');
    try {
        EvaluateAlone("1+" + justAboveLargest);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        EXPECT_EQ(fault.kind, FaultKind::Overflow);
    }
}

// A built-in's argument is a whole expression that ends at its ")": inside it every operator
// climbs, whatever binds the call from outside, and behind it the outer climb goes on.
struct ArgumentCase {
    const char* name;
    const char* text;
    double expected;
};

const ArgumentCase kArgumentCases[] = {
    {"ArgumentInsideAProduct", "ABS(1+2*3)*4", 28},
    {"ArgumentRightOfAProduct", "4*ABS(1+2*3)", 28},
    {"ArgumentRightOfAPower", "2^ABS(1+2)*3", 24},
    {"ArgumentRightOfASumBeforeAPower", "1+ABS(0-2)^2", 5},
    {"NestedArgumentsInsidePowers", "2^ABS(1+ABS(2^2*2)-6)^2", 64},
};

class BuiltinArguments : public testing::TestWithParam<ArgumentCase> {};

TEST_P(BuiltinArguments, AreWholeExpressionsEndedByTheirBracket)
{
    const ArgumentCase& c = GetParam();
    const Evaluation result = EvaluateAlone(c.text);
    EXPECT_EQ(result.value, c.expected);
    EXPECT_EQ(result.code, kEvalOk);
    EXPECT_EQ(result.position, 0);
}

INSTANTIATE_TEST_SUITE_P(EvaluateExpressionArguments, BuiltinArguments, testing::ValuesIn(kArgumentCases), NameField());

// A user function's text is a whole text of its own: a closing bracket ending it is a syntax
// error of that evaluation, whose code the calling text then sees.
TEST(EvaluateExpressionOuterBracket, EndsAUserFunctionsTextWithASyntaxError)
{
    Session session;
    session.userFunctionTexts[0] = "X*2)+100";
    const Evaluation stray = EvaluateExpression(session, "F1(3)+1", 1);
    EXPECT_EQ(stray.value, 7);
    EXPECT_EQ(stray.code, kEvalSyntax);
    EXPECT_EQ(stray.position, 1);  // the error counts at the call
    session.userFunctionTexts[0] = "(X*2)";
    const Evaluation closed = EvaluateExpression(session, "F1(3)+1", 1);
    EXPECT_EQ(closed.value, 7);
    EXPECT_EQ(closed.code, kEvalOk);
}

TEST(EvaluateExpressionState, EveryCallStartsFromCodeZeroButAnEmptyText)
{
    Session session;
    EXPECT_EQ(EvaluateExpression(session, "4/0", 1).code, kEvalArithmetic);
    const Evaluation next = EvaluateExpression(session, "1", 1);
    EXPECT_EQ(next.value, 1);
    EXPECT_EQ(next.code, kEvalOk);
    const Evaluation empty = EvaluateExpression(session, "", 1);
    EXPECT_EQ(empty.value, 0);
    EXPECT_EQ(empty.code, kEvalSyntax);
}

// The grammar reads past the last character in several places; there the text has ended, while
// a zero byte inside the text is an unknown operator character like any other.
struct TextEndCase {
    const char* name;
    std::string_view text;
    double value;
    std::uint8_t code;
    std::int32_t position;
};

const TextEndCase kTextEndCases[] = {
    {"ZeroByteEndsTheExpression", std::string_view("1+2\0+3", 6), 3, kEvalSyntax, 4},
    {"KWithoutSecondCharacterReadsZero", "2*K", 0, kEvalOk, 0},
    {"PAtTheEndIsTheVariable", "2+P", 2, kEvalOk, 0},
    {"PHAtTheEndIsTheVariableThenH", "2+PH", 2, kEvalSyntax, 4},
    {"BuiltinWithoutBracketHasNoArgument", "1+SIN", 1, kEvalSyntax, 3},
    {"NumberRunsToTheEnd", "1+2.5", 3.5, kEvalOk, 0},
    {"SecondPointAtTheEnd", "1+2.5.", 1, kEvalSyntax, 6},
};

class TextEnd : public testing::TestWithParam<TextEndCase> {};

TEST_P(TextEnd, IsNoCharacterOfTheText)
{
    const TextEndCase& c = GetParam();
    const Evaluation result = EvaluateAlone(c.text);
    EXPECT_EQ(result.value, c.value);
    EXPECT_EQ(result.code, c.code);
    EXPECT_EQ(result.position, c.position);
}

INSTANTIATE_TEST_SUITE_P(EvaluateExpressionTextEnd, TextEnd, testing::ValuesIn(kTextEndCases),
                         NameField());

}  // namespace
