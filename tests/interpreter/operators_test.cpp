/*
 * Tests ApplyOperator, the routine that combines two operands with one operator character, against
 * exact results and error codes. Every test builds a fresh Session and an EvalContext bound to it,
 * so no code or P value leaks from one case into the next. One table compares each result bit for
 * bit and checks the code left in ctx.error. A second table expects a thrown FloatFault of a given
 * kind. Two sweeps compare the binomial and whole-power results with reference loops that work in
 * long double and store each step back to double.
 */
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "interpreter/grammar.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

// The operator character of the DotProduct cases, kept as one byte so it fits the char field op.
constexpr char kDot = '\xB7';

// One row of the exact-value table: apply op to a and b, then expect the value and the code.
struct OperatorCase {
    const char* name;
    char op;
    double a;
    double b;
    double expected;  // compared bit for bit, so the sign of a zero counts
    // Compared with ctx.error after the call; 0 means no code was written.
    std::uint8_t code;
    // Defaults to kEvalOk, so only rows that test whether an earlier code is kept or replaced set
    // it.
    EvalErrorCode codeBefore = kEvalOk;  // the running code from earlier in the evaluation
};

// Values worked out by hand from the operator definitions; exact binary inputs throughout.
const OperatorCase kOperatorCases[] = {
    {"SumOfBinaryFractions", '+', 1.5, 2.25, 3.75, 0},
    // 1 + 2^-53 + 2^-105 rounds to 1 + 2^-53 in 80 bits, a tie that goes to the even 1 when stored.
    {"SumRoundsThroughEightyBits", '+', 1.0, 0x1.0000000000001p-53, 1.0, 0},
    {"Difference", '-', 1.0, 3.5, -2.5, 0},
    {"ArithmeticMean", '&', 2, 8, 5, 0},
    {"ArithmeticMeanOfTheLargestDoubles", '&', DBL_MAX, DBL_MAX, DBL_MAX, 0},
    {"GeometricMean", '#', 2, 8, 4, 0},
    {"GeometricMeanOfNegativeProduct", '#', 2, -8, 0, kEvalArithmetic},
    {"GeometricMeanOfTwoNegatives", '#', -2, -8, 4, 0},
    {"Minimum", '<', 3, 5, 3, 0},
    {"MinimumOfEqualZerosIsTheLeft", '<', -0.0, 0.0, -0.0, 0},
    {"Maximum", '>', 3, 5, 5, 0},
    {"MaximumOfEqualZerosIsTheRight", '>', -0.0, 0.0, 0.0, 0},
    {"SecondOperandGivesTheLeft", ';', 1, 2, 1, 0},
    {"Product", '*', 3, 0.5, 1.5, 0},
    {"ProductAtTheLimitPasses", '*', 100000, 100000, 1e10, 0},
    {"ProductGuardTestsOperands", '*', 1e10, 1, 1e10, kEvalArithmetic},
    {"ProductGuardEvenForZero", '*', -1e10, 0, 1e10, kEvalArithmetic},
    {"DotProduct", kDot, -4, 2.5, -10, 0},
    {"DotProductGuard", kDot, 1, -1e10, 1e10, kEvalArithmetic},
    {"Quotient", '/', 7, 2, 3.5, 0},
    {"QuotientByZero", '/', 1, 0, 1e10, kEvalArithmetic},
    {"QuotientByNegativeZero", '/', 1, -0.0, 1e10, kEvalArithmetic},
    {"Remainder", '%', 7, 3, 1, 0},
    {"RemainderNegativeDivisor", '%', 7, -3, 1, 0},
    {"RemainderNegativeDividend", '%', -7, 3, -1, 0},
    {"RemainderHalfRoundsToEvenDown", '%', 2.5, 1, 0, 0},
    {"RemainderHalfRoundsToEvenUp", '%', 3.5, 2, 0, 0},
    {"RemainderNegativeHalf", '%', -3.5, 3, -1, 0},
    {"RemainderLargeDividend", '%', 0x1p62, 3, 1, 0},
    {"RemainderByZero", '%', 5, 0, 1e10, kEvalArithmetic},
    {"Binomial5Over2", '~', 5, 2, 10, 0},
    {"Binomial10Over3", '~', 10, 3, 120, 0},
    {"Binomial3Over3", '~', 3, 3, 1, 0},
    {"Binomial3Over4", '~', 3, 4, 0, 0},
    // The product turns 0 at a = 0 and then passes one negative a: the zero keeps a minus sign.
    {"Binomial3Over5IsNegativeZero", '~', 3, 5, -0.0, 0},
    // a over 0 is 1; a lower b below 0 or with a fraction has no binomial coefficient.
    {"BinomialOverZero", '~', 4, 0, 1, 0},
    {"BinomialOverMinusZero", '~', -3.5, -0.0, 1, 0},
    {"BinomialOverZeroKeepsAnEarlierCode", '~', 4, 0, 1, kEvalSyntax, kEvalSyntax},
    {"BinomialNegativeLower", '~', 5, -1, 1e10, kEvalArithmetic},
    {"BinomialFractionalLower", '~', 6, 2.5, 1e10, kEvalArithmetic},
    {"BinomialTinyLower", '~', 6, 0x1p-1074, 1e10, kEvalArithmetic},
    {"BinomialFractionalLowerAbove2To24", '~', 1, 16777216.5, 1e10, kEvalArithmetic},
    {"BinomialNegativeLowerAfterSyntaxCode", '~', 5, -2, 1e10, kEvalArithmetic, kEvalSyntax},
    {"BinomialAboveLimit", '~', 100, 10, 1e10, kEvalArithmetic},
    {"BinomialAfterEarlierCode", '~', 5, 2, 1e10, kEvalSyntax, kEvalSyntax},
    {"BinomialLargestLowerEqualUpper", '~', 16777216, 16777216, 1, 0},
    // Zero from a = 0 in round 6, then 2^24 - 6 (even) and 2^24 - 7 (odd) negative rounds.
    {"BinomialZeroThenEvenNegativeRounds", '~', 5, 16777216, 0.0, 0},
    {"BinomialZeroThenOddNegativeRounds", '~', 5, 16777215, -0.0, 0},
    {"BinomialLowerAbove2To24", '~', 1, 16777217, 1e10, kEvalArithmetic},
    {"PowerZeroToZero", '^', 0, 0, 1, 0},
    // 0 to a negative power is 1/0: a failed power; to a positive one it is 0.
    {"PowerZeroToMinusOne", '^', 0, -1, 0, kEvalArithmetic},
    {"PowerMinusZeroToMinusOne", '^', -0.0, -1, 0, kEvalArithmetic},
    {"PowerZeroToMinusHalf", '^', 0, -0.5, 0, kEvalArithmetic},
    {"PowerZeroToHalf", '^', 0, 0.5, 0, 0},
    {"PowerZeroToMinusOneAfterSyntaxCode", '^', 0, -1, 0, kEvalArithmetic, kEvalSyntax},
    {"PowerNegativeBaseCube", '^', -2, 3, -8, 0},
    {"PowerNegativeBaseMinusOne", '^', -2, -1, -0.5, 0},
    {"PowerNegativeBaseMinusTwo", '^', -2, -2, 0.25, 0},
    {"PowerNegativeBaseMinusThree", '^', -2, -3, -0.125, 0},
    {"PowerNegativeBaseHalf", '^', -1, 0.5, 0, kEvalArithmetic},
    {"PowerSquareRootOfTwo", '^', 2, 0.5, 1.4142135623730951, 0},
    {"PowerOne", '^', -7.25, 1, -7.25, 0},
    {"PowerFourth", '^', 3, 4, 81, 0},
    {"PowerWholeLoop", '^', 10, 8, 1e8, 0},
    {"PowerWholeLoopAtLimit", '^', 10, 10, 1e10, 0},
    {"PowerWholeLoopAboveLimit", '^', 10, 11, 1e10, kEvalTooLarge},
    {"PowerFractionalBeyondThreshold", '^', 10, 7.5, 0, kEvalArithmetic},
    {"PowerNegativeBeyondThreshold", '^', 10, -8, 0, kEvalArithmetic},
    {"PowerSquareHasNoCheck", '^', 1000000, 2, 1e12, 0},
    {"PowerEvenStepAboveLimit", '^', -100, 7, 1e10, kEvalTooLarge},
    {"PowerNegativePassesBelowMinusLimit", '^', -10, 11, -1e11, 0},
    {"PowerAfterArithmeticCode", '^', 2, 2, 0, kEvalArithmetic, kEvalArithmetic},
    {"PowerAfterTooLargeCode", '^', 2, 2, 0, kEvalArithmetic, kEvalTooLarge},
    {"PowerAfterSyntaxCode", '^', 2, 2, 4, kEvalSyntax, kEvalSyntax},
    {"PowerHalvesUnderflowToZero", '^', 0.5, 2147483646, 0.0, 0},
    {"PowerNegativeHalvesOddToNegativeZero", '^', -0.5, 2147483645, -0.0, 0},
    {"PowerMinusOneEven", '^', -1, 2147483646, 1, 0},
    {"PowerMinusOneOdd", '^', -1, 2147483645, -1, 0},
    // k·0.9 (0.9 slightly above 9/10) rounds to k - 1 or less until k = 5, where 4.5000…1 rounds
    // back up: the product rests at 5·2^-1074.
    {"PowerRestsOnSubnormalFixedPoint", '^', 0.9, 2147483646, 0x5p-1074, 0},
    {"PowerNegativeRestsOnSubnormalFixedPoint", '^', -0.9, 2147483645, -0x5p-1074, 0},
    {"PowerExponentAtLoopBoundGoesByLogarithm", '^', 0.5, 2147483647, 0, kEvalArithmetic},
    {"PowerMinusOneHugeWholeExponent", '^', -1, 0x1p62, 0, kEvalArithmetic},
    {"RootSquare", '\\', 9, 0.5, 81, 0},
    {"RootSquareRoot", '\\', 9, 2, 3, 0},
    {"RootOfIndexZero", '\\', 4, 0, 0, kEvalArithmetic},
    {"RootOfZero", '\\', 0, 2, 0, 0},
    {"RootOfZeroNegativeIndex", '\\', 0, -2, 0, kEvalArithmetic},
    {"RootNegativeBaseCube", '\\', -8, 3, 0, kEvalArithmetic},
    {"RootNegativeBaseMinusOne", '\\', -8, -1, -0.125, 0},
    {"RootOfIndexOne", '\\', 0x1p22, 1, 0x1p22, 0},
    // |−1 · ln 2^22| = 15.25 passes the power's limit of 16 but not the root's 15, nor the limit
    // of 15 that holds for a negative base.
    {"PowerAcceptsUpToSixteen", '^', 0x1p22, -1, 0x1p-22, 0},
    {"RootStopsAtFifteen", '\\', 0x1p22, -1, 0, kEvalArithmetic},
    {"PowerNegativeBaseStopsAtFifteen", '^', -0x1p22, -1, 0, kEvalArithmetic},
    {"NoOperator", '?', 1, 2, 0, 0},
};

// Parameterised over kOperatorCases, giving one test per row.
class OperatorTable : public testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorTable, GivesTheExactValueAndCode)
{
    const OperatorCase& c = GetParam();
    Session session;
    EvalContext ctx{session};
    // Presets the running code before the call, so rows can check which operators keep an earlier
    // code and which overwrite it.
    ctx.error = c.codeBefore;
    const double v = ApplyOperator(ctx, c.op, c.a, c.b);
    // Bit-level comparison, so -0.0 and 0.0 differ; hexfloat prints the exact binary value when a
    // row fails.
    EXPECT_TRUE(SameBits(v, c.expected)) << std::hexfloat << v << " expected " << c.expected;
    EXPECT_EQ(ctx.error, c.code);
}

INSTANTIATE_TEST_SUITE_P(ApplyOperatorCases, OperatorTable, testing::ValuesIn(kOperatorCases),
                         NameField());

// The ';' operator yields its left operand and stores the right one in session.p; other operators
// must leave p as it was.
TEST(ApplyOperatorSecondOperand, AssignsPAndNothingElse)
{
    Session session;
    EvalContext ctx{session};
    EXPECT_EQ(ApplyOperator(ctx, ';', 1, 2), 1);
    EXPECT_EQ(session.p, 2);
    EXPECT_EQ(ctx.error, kEvalOk);
    // A later operator leaves p at 2, so only ';' writes it.
    ApplyOperator(ctx, '+', 5, 6);
    EXPECT_EQ(session.p, 2);
}

// One row of the fault table: the operands must make ApplyOperator throw a FloatFault of this kind
// rather than return.
struct FaultCase {
    const char* name;
    char op;
    double a;
    double b;
    FaultKind kind;
};

const FaultCase kFaultCases[] = {
    {"SumBeyondDoubleRange", '+', DBL_MAX, DBL_MAX, FaultKind::Overflow},
    {"DifferenceBeyondDoubleRange", '-', -DBL_MAX, DBL_MAX, FaultKind::Overflow},
    {"QuotientByTinyDivisor", '/', 1e300, 1e-300, FaultKind::Overflow},
    {"RemainderDivisorRoundsToZero", '%', 5, 0.3, FaultKind::IntegerZeroDivide},
    {"RemainderNegativeDivisorRoundsToZero", '%', 5, -0.5, FaultKind::IntegerZeroDivide},
    {"RemainderDividendFrom2To63", '%', 0x1p63, 3, FaultKind::InvalidOperation},
    {"RemainderDividendMinus2To63", '%', -0x1p63, 3, FaultKind::InvalidOperation},
    {"RemainderDivisorFrom2To63", '%', 3, -0x1p63, FaultKind::InvalidOperation},
    // A negative upper a keeps the product below the guard, which tests only for > 1e10.
    {"BinomialRoundBeyondDoubleRange", '~', -1e300, 2, FaultKind::Overflow},
    {"SquareOfHugeBase", '^', 1e200, 2, FaultKind::Overflow},
    {"CubeOfHugeBase", '^', 1e103, 3, FaultKind::Overflow},
    {"FourthPowerOfHugeBase", '^', -1e80, 4, FaultKind::Overflow},
    {"WholePowerJumpsPastDoubleRange", '^', 1e200, 5, FaultKind::Overflow},
    {"MinusOneToExponentFrom2To63", '^', -1, 1e19, FaultKind::InvalidOperation},
    {"MinusOneToExponentMinus2To63", '^', -1, -0x1p63, FaultKind::InvalidOperation},
    {"RootIndexBeyondDoubleRange", '\\', 2, 1e-310, FaultKind::Overflow},
};

class OperatorFaults : public testing::TestWithParam<FaultCase> {};

// Reaching ADD_FAILURE means the call returned normally; an exception of another type escapes the
// catch and fails the test through gtest.
TEST_P(OperatorFaults, RaiseTheirFault)
{
    const FaultCase& c = GetParam();
    Session session;
    EvalContext ctx{session};
    try {
        ApplyOperator(ctx, c.op, c.a, c.b);
        ADD_FAILURE() << "no fault";
    } catch (const FloatFault& fault) {
        // Only the kind is checked, not the message or where the fault arose.
        EXPECT_EQ(fault.kind, c.kind);
    }
}

INSTANTIATE_TEST_SUITE_P(ApplyOperatorFaultCases, OperatorFaults, testing::ValuesIn(kFaultCases),
                         NameField());

// The binomial coefficient exactly as it is defined: b = 0 gives 1, a b below 0 or with a
// fraction fails, a b above 2^24 is refused, and otherwise the loop runs round by round.
double BinomialRoundByRound(double a, double b, std::uint8_t& code)
{
    // Checked before the range test, so b = 0 and b = -0.0 both give 1 for any a and leave an
    // earlier code untouched.
    if (b == 0) return 1;
    // Rejects a negative lower value, a fractional one (trunc differs from b) and one above 2^24,
    // all with code 2 and 1e10.
    if (b < 0 || std::trunc(b) != b || b > 0x1p24) {
        code = 2;
        return 1e10;
    }
    // Each round multiplies by a and divides by b in long double and rounds once to double.
    // Example: 5 ~ 2 gives 5/2 = 2.5, then 2.5·4/1 = 10, after which b = 0 ends the loop.
    double r = 1;
    do {
        r = static_cast<double>(static_cast<long double>(r) * a / b);
        // Tests only r > 1e10, so a large negative product never trips the guard.
        if (r > 1e10) code = 2;
        // a and b step down through long double and are stored back, so near 2^53 the decrement
        // rounds just as it does in the interpreter.
        a = static_cast<double>(static_cast<long double>(a) - 1);
        b = static_cast<double>(static_cast<long double>(b) - 1);
    } while (b > 0 && code == 0);
    return code != 0 ? 1e10 : r;
}

// The whole power as y − 1 stored multiplications.
double PowerRoundByRound(double a, std::int64_t y, std::uint8_t& code)
{
    // Starts from a itself, so y - 1 multiplications follow and any y below 2 returns a unchanged.
    double r = a;
    for (std::int64_t k = 2; k <= y; ++k) {
        // Each product is rounded once from long double to double, step by step, without any
        // shortcut.
        r = static_cast<double>(static_cast<long double>(r) * a);
        // As in the binomial, only positive values above 1e10 are refused. Example: 10 ^ 11
        // reaches 1e11 at k = 11, giving code 4 and 1e10; a negative base leaves the guard
        // untouched on odd steps.
        if (r > 1e10) {
            code = 4;
            return 1e10;
        }
    }
    return r;
}

// Inclusive range from from to to by repeated addition. With the binary steps used here (0.25,
// 0.5) every value is exact, so to itself is reached. Example: Grid(-2, 40, 0.5) has 85 values.
std::vector<double> Grid(double from, double to, double step)
{
    std::vector<double> values;
    for (double v = from; v <= to; v += step) values.push_back(v);
    return values;
}

TEST(ApplyOperatorShortcuts, BinomialMatchesTheRoundByRoundLoop)
{
    // Uppers in steps of 0.25 cover negative, fractional and whole values; the extras add -0.0,
    // tiny values of both signs, a value that is not a binary fraction, and values at and above
    // 2^53.
    std::vector<double> uppers = Grid(-7.5, 30, 0.25);
    for (double extra : {-0.0, 1e-300, -1e-300, 1e-160, 0.1, 2.0 / 3.0, 1e9, 0x1p53, 0x1p60})
        uppers.push_back(extra);
    // Lowers in steps of 0.5 mix whole and half values, so both the loop and the rejection of
    // fractions are exercised; the extras add further fractions and 33.125.
    std::vector<double> lowers = Grid(-2, 40, 0.5);
    for (double extra : {0.1, 0.3, 1e-3, 7.75, 33.125}) lowers.push_back(extra);
    for (double a : uppers) {
        for (double b : lowers) {
            // Starts at 0 because the interpreter's context starts with no code.
            std::uint8_t code = 0;
            const double expected = BinomialRoundByRound(a, b, code);
            Session session;
            EvalContext ctx{session};
            const double v = ApplyOperator(ctx, '~', a, b);
            // ASSERT stops at the first mismatch, so a single fault does not flood the output
            // across thousands of pairs.
            ASSERT_TRUE(SameBits(v, expected)) << a << " ~ " << b << ": " << v << " expected " << expected;
            ASSERT_EQ(ctx.error, code) << a << " ~ " << b;
        }
    }
}

TEST(ApplyOperatorShortcuts, WholePowerMatchesTheRoundByRoundLoop)
{
    // Bases of both signs include ±0, ±1, values on both sides of 1, and values whose powers
    // underflow to subnormals or zero, so signs of zero and rounding during repeated products are
    // compared.
    const double bases[] = {-1, 1, -0.0, 0.0, 0.5, -0.5, 0.9, -0.9, 2, -2, -3, 1.1, -1.1, 1e-160, -1e-100,
                            0x1.0000000000001p0, -0x1.fffffffffffffp-1, 0.999, -0.999, 0.9999999};
    std::vector<std::int64_t> exponents;
    // Three bands of exponents, each holding both even and odd values, so the sign of a negative
    // base's result alternates within every band.
    for (std::int64_t y = 5; y <= 60; ++y) exponents.push_back(y);
    for (std::int64_t y = 6995; y <= 7010; ++y) exponents.push_back(y);
    exponents.push_back(75000);
    exponents.push_back(75001);
    for (double a : bases) {
        for (std::int64_t y : exponents) {
            std::uint8_t code = 0;
            const double expected = PowerRoundByRound(a, y, code);
            Session session;
            EvalContext ctx{session};
            // The integer exponent is passed as a double, as the interpreter receives it; every
            // value here converts exactly.
            const double v = ApplyOperator(ctx, '^', a, static_cast<double>(y));
            ASSERT_TRUE(SameBits(v, expected)) << a << " ^ " << y << ": " << v << " expected " << expected;
            // The code must match too: 4 where the reference loop refused a product above 1e10,
            // otherwise 0.
            ASSERT_EQ(ctx.error, code) << a << " ^ " << y;
        }
    }
}

}  // namespace
