// The grammar of the field language as tables of expression, value and code: precedence,
// associativity, brackets, the operators and the P sequence. Each table is evaluated in one
// session, one expression after the other, as a user types them.
#include <array>
#include <charconv>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "eval_lines.h"
#include "test_support.h"

namespace {

// Evaluates the cases in order in one session and compares line by line.
void ExpectLines(const std::vector<EvalCase>& cases, double x = 1)
{
    // Collect the texts in table order so that EvaluateLines runs them all in one Session;
    // evaluating each case on its own would reset P to 0 between rows, and rows such as
    // "PReadLater" depend on the row before.
    std::vector<std::string> expressions;
    for (const EvalCase& c : cases) expressions.push_back(c.expression);
    // x is the value of X for every line of the table: kCoreCases passes 3, the other tables use
    // the default 1, so "P+X" after P = 6 gives 7.
    const std::vector<std::string> lines = EvaluateLines(expressions, x);
    // EvaluateLines gives one line per text, a fault line included; asserting the count stops the
    // test before the loop indexes past the end of lines.
    ASSERT_EQ(lines.size(), cases.size());
    // Each row is checked separately, so one mismatch still lets the others run, and the message
    // names the row and quotes its text.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(lines[i], ExpectedLine(cases[i])) << cases[i].name << ": «" << cases[i].expression << "»";
}

// The examples of the evaluation core, with X = 3.
const std::vector<EvalCase> kCoreCases = {
    {"UnaryMinusInExponent", "2^-1", 0.5, 0},
    {"LeadingMinusNegatesThePower", "-2^2", -4, 0},
    {"MinusInBracketNegatesTheBase", "(-2^2)", 4, 0},
    {"MinusBeforeXPowerNegatesThePower", "(-X^2)", -9, 0},
    {"MinusAfterProductNegatesTheBase", "2*-X^2", 18, 0},
    {"PowerIsLeftAssociative", "2^3^2", 64, 0},
    {"DifferenceIsLeftAssociative", "3-2-1", 0, 0},
    {"QuotientIsLeftAssociative", "8/2/2", 2, 0},
    {"Precedence", "2+3*4^2", 50, 0},
    {"MinimumBindsLikeSum", "1+2<0", 0, 0},
    {"GeometricMeanBindsLikeSum", "1+2#8", 4.898979485566356, 0},
    {"DecimalComma", "1,5", 1.5, 0},
    {"BlanksAreRemoved", " - 5", -5, 0},
    {"LeadingPlus", "+5", 5, 0},
    {"EmptyText", "", 0, 1},
    {"OneBlank", " ", 0, 1},
    {"OpeningBracketAlone", "(", 0, 1},
    {"NoExponentNotation", "1E5", 1, 1},
    {"LowerCaseX", "x", 0, 1},
    {"AccentAlone", "é", 0, 1},
    {"PlusIsNoFactor", "2*+3", 3, 1},
    {"OuterClosingBracketIsASyntaxError", "2)+3", 2, 1},
    {"AnyClosingBracketCloses", "(1+2]", 3, 0},
    {"MissingClosingBracket", "(1+2", 3, 0},
    {"DoubleBrackets", "((2))", 2, 0},
    {"BracketedSum", "2*(3+4)", 14, 0},
    {"MinusMinus", "5--3", 8, 0},
    {"FloorOfPositive", "[2.5]", 2, 0},
    {"FloorOfNegative", "[-2.5]", -3, 0},
    {"FloorOfWhole", "[-2]", -2, 0},
    {"AbsoluteValue", "|-3|", 3, 0},
    {"Pi", "PI", 3.141592653589793, 0},
    {"GoldenRatio", "PHI", 1.618033988749895, 0},
    {"EulersNumber", "É", 2.718281828459045, 0},
    {"VariableQ", "Q", 0, 0},
    {"VariableR", "R", 0, 0},
    {"VariableK1", "K1", 0, 0},
    {"KWithOtherCharacter", "K9+1", 1, 0},
    {"FinalCapAboveLimit", "100000*100001", 1e10, 4},
    {"PowerAtLimitIsNotCapped", "10^10", 1e10, 0},
    {"BelowMinusLimitIsNotCapped", "0-100000*100001", -10000100000, 0},
    {"LeadingPoint", ".5", 0.5, 0},
    {"TrailingPoint", "5.", 5, 0},
    {"PointAlone", ".", 0, 0},
    {"MultiplicationDot", "2·X", 6, 0},
};

TEST(GrammarTable, ExamplesOfTheEvaluationCore)
{
    // X = 3 separates where a minus applies: "(-X^2)" gives -9 because the minus negates the
    // power, while "2*-X^2" gives 18 because after "*" it negates the base before squaring;
    // "2^3^2" gives (2^3)^2 = 64, not 2^9 = 512.
    ExpectLines(kCoreCases, 3);
}

// A closing bracket that ends the outermost expression is a syntax error, written after the
// value up to there has been computed and before the final cap; a missing one is not.
const std::vector<EvalCase> kOuterBracketCases = {
    {"StrayClosingBracketAtTheEnd", "2)", 2, 1},
    {"StraySquareBracket", "2]+3", 2, 1},
    {"StrayVerticalBar", "2|3", 2, 1},
    {"OneClosingBracketTooMany", "(1+2))", 3, 1},
    {"ValueUpToTheBracket", "5~2)", 10, 1},
    {"ReplacesAnEarlierCode", "1/0)", 1e10, 1},
    {"FinalCapComesAfter", "100000*100001)", 1e10, 4},
    {"SecondOperandBeforeTheBracket", "1;2)+3", 1, 1},
    {"BracketedWhole", "(2)", 2, 0},
    {"BracketsClosedByOtherKinds", "(1+2]", 3, 0},
    {"AbsoluteValueBars", "|0-3|", 3, 0},
    {"MissingBracketStaysSilent", "(1+2", 3, 0},
    {"MissingBracketsOfABuiltin", "SIN(0", 0, 0},
    {"BuiltinCall", "SIN(0)", 0, 0},
    {"BuiltinCallInASum", "1+SQR(2)", 5, 0},
};

TEST(GrammarTable, ClosingBracketAtTheOutermostLevel)
{
    // Traces: "1/0)" keeps the quotient's value 1e10 but its code 2 is replaced by the bracket's
    // code 1; "100000*100001)" is 10000100000, gets code 1 at the bracket, then the final cap
    // turns it into 1e10 with code 4. The one ";" row sets P, which no later row here reads.
    ExpectLines(kOuterBracketCases);
}

// The last character in operator position is read, and malformed numbers are refused.
const std::vector<EvalCase> kDecidedCases = {
    {"StrayLastCharacter", "5X", 5, 1},
    {"TrailingOperator", "2+", 2, 1},
    {"TrailingUnknownLetter", "1E", 1, 1},
    {"MinusAlone", "-", 0, 1},
    {"TwoVariables", "XX", 1, 1},
    {"SecondPoint", "1.2.3", 0, 1},
    {"AccentAfterDigits", "1.5é", 0, 1},
    {"AccentBetweenDigits", "2é3", 0, 1},
    {"WellFormedEndsWithBracket", "(2+3)", 5, 0},
};

TEST(GrammarTable, ReadsTheLastCharacterAndRefusesMalformedNumbers)
{
    // "XX" with X = 1 gives 1 with code 1: the first X is the value and the second stands where an
    // operator is expected; "1.2.3" gives 0, not 1.2, because a malformed number yields no value
    // at all.
    ExpectLines(kDecidedCases);
}

// The examples of the binary operators, each as an expression.
const std::vector<EvalCase> kOperatorCases = {
    {"Remainder", "7%3", 1, 0},
    {"RemainderNegativeDivisor", "7%-3", 1, 0},
    {"RemainderNegativeDividend", "(-7)%3", -1, 0},
    {"RemainderRoundsHalfDown", "2.5%1", 0, 0},
    {"RemainderRoundsHalfUp", "3.5%2", 0, 0},
    {"RemainderByZero", "5%0", 1e10, 2},
    {"Binomial5Over2", "5~2", 10, 0},
    {"Binomial10Over3", "10~3", 120, 0},
    {"Binomial3Over3", "3~3", 1, 0},
    {"Binomial3Over4", "3~4", 0, 0},
    {"BinomialOverZero", "4~0", 1, 0},
    {"BinomialNegativeLower", "5~-1", 1e10, 2},
    {"BinomialNegativeLowerInBrackets", "5~(0-1)", 1e10, 2},
    {"BinomialFractionalLower", "6~2.5", 1e10, 2},
    {"BinomialAfterSyntaxCode", "0*+5~2", 1e10, 1},
    {"BinomialLowerAbove2To24", "1~16777217", 1e10, 2},
    {"GeometricMean", "2#8", 4, 0},
    {"GeometricMeanNegative", "2#-8", 0, 2},
    {"ArithmeticMean", "2&8", 5, 0},
    {"Minimum", "3<5", 3, 0},
    {"Maximum", "3>5", 5, 0},
    {"SecondOperand", "1;2", 1, 0},
    {"ProductAtLimit", "100000*100000", 1e10, 0},
    {"ProductGuard", "10000000000*1", 1e10, 2},
    {"QuotientByZero", "1/0", 1e10, 2},
    {"ZeroToZero", "0^0", 1, 0},
    {"ZeroToMinusOne", "0^-1", 0, 2},
    {"ZeroToMinusOneInBrackets", "0^(0-1)", 0, 2},
    {"ZeroToHalf", "0^0.5", 0, 0},
    {"ZeroToFifth", "0^5", 0, 0},
    {"RootOfZeroNegativeIndex", "0\\-2", 0, 2},
    {"NegativeCube", "(-2)^3", -8, 0},
    {"NegativeToMinusOne", "(-2)^-1", -0.5, 0},
    {"NegativeToMinusTwo", "(-2)^-2", 0.25, 0},
    {"NegativeToHalf", "(-1)^0.5", 0, 2},
    {"SquareRootOfTwo", "2^0.5", 1.4142135623730951, 0},
    {"WholeLoop", "10^8", 1e8, 0},
    {"WholeLoopAtLimit", "10^10", 1e10, 0},
    {"WholeLoopAboveLimit", "10^11", 1e10, 4},
    {"FractionalBeyondThreshold", "10^7.5", 0, 2},
    {"NegativeBeyondThreshold", "10^-8", 0, 2},
    {"SquareThenFinalCap", "1000000^2", 1e10, 4},
    {"EvenStepAboveLimit", "(-100)^7", 1e10, 4},
    {"NegativeBelowMinusLimit", "(-10)^11", -1e11, 0},
    {"RootIndexHalf", "9\\0.5", 81, 0},
    {"RootIndexTwo", "9\\2", 3, 0},
    {"RootIndexZero", "4\\0", 0, 2},
    {"RootNegativeCube", "(-8)\\3", 0, 2},
    {"RootNegativeMinusOne", "(-8)\\(-1)", -0.125, 0},
    {"PowerAfterArithmeticCode", "1/0+2^2", 1e10, 2},
    {"PowerAfterSyntaxCode", "0*+2^2", 4, 1},
    {"NegativeCubeRootByPower", "(-8)^(1/3)", 0, 2},
    {"NegativeBaseExponentFrom2To31", "(-1)^2147483648", 0, 2},
    {"HalvesUnderflowPromptly", "0.5^2147483646", 0, 0},
    {"NegativeHalvesOddGiveNegativeZero", "(-0.5)^2147483645", -0.0, 0},
};

TEST(GrammarTable, ExamplesOfTheBinaryOperators)
{
    // Traces: "5~2" is 10, "2#8" is the root of 16 = 4, "2&8" is (2+8)/2 = 5, "1;2" gives 1 and
    // stores 2 in P. "100000*100000" is exactly 1e10 and keeps code 0, while "10^11" is capped to
    // 1e10 with code 4: only values above the limit are capped.
    ExpectLines(kOperatorCases);
}

// P is written only by ";" and carries over from one expression to the next in the process.
const std::vector<EvalCase> kPSequence = {
    {"PStartsAtZero", "P", 0, 0},
    {"SecondOperandStoresP", "1;2", 1, 0},
    {"PReadLater", "P", 2, 0},
    {"SemicolonBindsLikeSum", "1;2+3", 4, 0},
    {"PAfterSum", "P", 2, 0},
    {"SemicolonTakesAProduct", "5;P*4", 5, 0},
    {"PFromProduct", "P", 8, 0},
    {"FailedEvaluationStillStoresP", "1;6+", 1, 1},
    {"PAfterFailure", "P+X", 7, 0},
};

TEST(GrammarTable, PCarriesOverBetweenExpressions)
{
    // The rows must stay in this order: "1;2+3" reads as (1;2)+3 = 4 and stores 2; "5;P*4" reads
    // that P before storing 2*4 = 8; "1;6+" fails with code 1 yet has already stored 6, so "P+X"
    // gives 6+1 = 7.
    ExpectLines(kPSequence);
}

}  // namespace
