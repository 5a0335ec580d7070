// The session the language keeps between evaluations, the outcome each evaluation returns (value,
// code, position of the reported (last) error, whether it read the session) and the cancel token.
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "core/cancel.h"
#include "interpreter/interpreter.h"
#include "eval_lines.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

TEST(Session, ACopyEvaluatesWithoutTouchingTheOriginal)
{
    Session original;
    EvaluateExpression(original, "P;2", 1);
    EvaluateExpression(original, "MCARLO(0)", 1);
    const Session before = original;

    Session copy = original;
    EXPECT_EQ(EvaluateExpression(copy, "P;5", 1).value, 2);
    EvaluateExpression(copy, "MCARLO(6)", 1);
    EXPECT_EQ(copy.p, 5);
    EXPECT_NE(copy.randomState, before.randomState);

    EXPECT_EQ(original.p, 2);
    EXPECT_EQ(original.randomState, before.randomState);
    // The original's next draw is the one it would have made without the copy.
    Session replay = before;
    EXPECT_EQ(EvaluateExpression(original, "MCARLO(0)", 1).value, EvaluateExpression(replay, "MCARLO(0)", 1).value);
}

TEST(Session, PCarriesOverBetweenEvaluations)
{
    Session session;
    EXPECT_EQ(EvaluateExpression(session, "1;7", 1).value, 1);
    EXPECT_EQ(EvaluateExpression(session, "P*2", 1).value, 14);
}

TEST(Session, ConstantsOfTheLanguage)
{
    // (1 + √5)/2 and e, worked out in 80 bits and rounded once.
    EXPECT_EQ(EvaluateAlone("PHI").value, static_cast<double>((1.0L + std::sqrt(5.0L)) / 2.0L));
    EXPECT_EQ(EvaluateAlone("\xC9").value, static_cast<double>(std::exp(1.0L)));
}

struct PositionCase {
    std::string name;
    std::string text;
    EvalErrorCode code;
    std::int32_t position;
};

class ErrorPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(ErrorPosition, PointsIntoTheTextAsTyped)
{
    const Evaluation result = EvaluateAlone(GetParam().text);
    EXPECT_EQ(result.code, GetParam().code);
    EXPECT_EQ(result.position, GetParam().position);
}

const PositionCase kPositions[] = {
    {"NoErrorNoPosition", "1+2*3", kEvalOk, 0},
    {"OperatorWithoutOperand", "2+*3", kEvalSyntax, 3},
    {"BlanksCountAsTyped", " 2 + * 3", kEvalSyntax, 6},
    {"MalformedNumberAtItsSecondPoint", "1+1.000.5", kEvalSyntax, 8},
    {"UnknownNameAtItsFirstLetter", "2*SINN", kEvalSyntax, 3},
    // The unknown name is not called, so its argument's first character stands where an operator
    // should: that later error is the one reported.
    {"ArgumentOfAnUnknownNameIsNoOperator", "2*SINN(1)", kEvalSyntax, 8},
    {"UnknownOperatorCharacter", "2$3", kEvalSyntax, 2},
    {"StrayClosingBracket", "2)+3", kEvalSyntax, 2},
    {"DomainErrorAtTheName", "1+LN(0-1)", kEvalArithmetic, 3},
    {"DivisionByZeroAtTheOperator", "4/0-1", kEvalArithmetic, 2},
    {"TheCapReplacesAnEarlierErrorsPlace", "1+4/0", kEvalTooLarge, 6},
    {"LastErrorCountsNotTheFirst", "LN(0-1)+4/0", kEvalArithmetic, 10},
    {"EqualCodesTakeTheLastPlace", "2+*3+*4", kEvalSyntax, 6},
    // The table of the review that found the first error reported for a later one's code.
    {"StrayBracketAfterADivisionByZero", "1/0)", kEvalSyntax, 4},
    {"CapAfterASyntaxErrorAtTheEnd", "4/0+2+", kEvalTooLarge, 7},
    {"SecondPointOfATwoPointNumber", "2..5", kEvalSyntax, 3},
    {"SecondDecimalComma", "1,5,3", kEvalSyntax, 4},
    {"NameWithoutItsCallAtTheEnd", "2+E", kEvalSyntax, 3},
    {"BuiltinWithoutItsCallAtTheEnd", "1+SIN", kEvalSyntax, 3},
    {"UnknownNameRunningToTheEnd", "E*2", kEvalSyntax, 1},
    {"AccentInANumber", "12\xE9" "5", kEvalSyntax, 3},
    {"LeadingSignKeepsPositions", "-2+*3", kEvalSyntax, 4},
    {"InsertedZeroOfMinusXPower", "(-X^2)*/2", kEvalSyntax, 8},
    {"CapAtTheEnd", "20000000000", kEvalTooLarge, 12},
    {"MissingOperandAtTheEnd", "2+ ", kEvalSyntax, 4},
    {"EmptyText", "", kEvalSyntax, 1},
};
INSTANTIATE_TEST_SUITE_P(Texts, ErrorPosition, testing::ValuesIn(kPositions), NameField());

TEST(ReadsSession, WhenTheValueDependsOnPOrTheRandomState)
{
    EXPECT_TRUE(EvaluateAlone("P+1").readsSession);
    EXPECT_TRUE(EvaluateAlone("MCARLO(0)").readsSession);
    EXPECT_TRUE(EvaluateAlone("BETA(2)").readsSession);
    EXPECT_TRUE(EvaluateAlone("LOG(8)").readsSession);
    EXPECT_FALSE(EvaluateAlone("PI+PHI").readsSession);
    EXPECT_FALSE(EvaluateAlone("2;3").readsSession);  // writes P, but its value does not depend on it
}

TEST(Nesting, AUserFunctionCallingItselfMeetsTheBound)
{
    Session session;
    session.userFunctionTexts[0] = "F1(X)+1";
    const Evaluation result = EvaluateExpression(session, "F1(1)", 1);
    EXPECT_EQ(result.value, 0);
    EXPECT_EQ(result.code, kEvalSyntax);
}

TEST(Nesting, AUserFunctionSeesItsArgumentAsX)
{
    Session session;
    session.userFunctionTexts[1] = "X*X+P";
    session.p = 1;
    EXPECT_EQ(EvaluateExpression(session, "F2(3)", 1).value, 10);
}

class Cancel : public testing::TestWithParam<const char*> {};

TEST_P(Cancel, StopsALongLoopWithinItsFirstLook)
{
    CancelToken token;
    token.Cancel();
    Session session;
    EXPECT_THROW(EvaluateExpression(session, GetParam(), 1, &token), Cancelled);
}

// 2^31 rounded multiplications, and 2^24 rounds of the binomial.
INSTANTIATE_TEST_SUITE_P(LongLoops, Cancel, testing::Values("0.9999999^2147483646", "16777216~16777215"));

TEST(Cancel, AnUnsetTokenChangesNothing)
{
    CancelToken token;
    Session session;
    const Evaluation result = EvaluateExpression(session, "0.5^40", 1, &token);
    EXPECT_EQ(result.value, 0x1p-40);
    EXPECT_EQ(result.code, kEvalOk);
}

}  // namespace
