// The built-in functions as a user reaches them: expressions evaluated as lines of
// quaternionen-cli --eval, the value (shortest text that reads back as the same double) and the
// error code.
//
// Each case runs in a fresh session, so P is 0 and the random generator is at its start; a
// sequence shares one session, as the fields of one window do.
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

#include "test_support.h"
#include <string>
#include <vector>

#include "eval_lines.h"

using namespace quaternionen;

namespace {

const std::string kOverflow = "fault\tGleitkomma\xC3\xBC" "berlauf";
const std::string kInvalid = "fault\tUng\xC3\xBCltige Gleitkommaoperation";

std::vector<std::string> Evaluate(const std::vector<std::string>& expressions)
{
    return EvaluateLines(expressions);
}

struct SequenceCase {
    const char* name;
    std::vector<std::string> expressions;
    std::vector<std::string> lines;
};

std::ostream& operator<<(std::ostream& out, const SequenceCase& c)
{
    return out << c.name;
}

class BuiltinsAsTyped : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(BuiltinsAsTyped, PrintsTheValuesAndCodes)
{
    EXPECT_EQ(Evaluate(GetParam().expressions), GetParam().lines);
}


// A typed number: a decimal point followed by zeros and a 1, that is 10^-digits.
std::string TinyNumber(int digits)
{
    return "0." + std::string(static_cast<std::size_t>(digits) - 1, '0') + "1";
}

const SequenceCase kLookup[] = {
    // A leading part of a name selects the first entry that begins with it.
    {"SSelectsSquare", {"S(3)"}, {"9\t0"}},
    {"SqSelectsSquare", {"SQ(3)"}, {"9\t0"}},
    {"WSelectsSquareRoot", {"W(9)"}, {"3\t0"}},
    {"WurzeSelectsSquareRoot", {"WURZE(9)"}, {"3\t0"}},
    {"ESelectsExp", {"E(1)"}, {"2.718281828459045\t0"}},
    {"ExSelectsExp", {"EX(1)"}, {"2.718281828459045\t0"}},
    {"LSelectsLn", {"L(1)"}, {"0\t0"}},
    {"CoSelectsCos", {"CO(0)"}, {"1\t0"}},
    {"CSelectsCos", {"C(0)"}, {"1\t0"}},
    {"ASelectsAbs", {"A(-2)"}, {"2\t0"}},
    {"ArSelectsArccos", {"AR(-1)"}, {"3.141592653589793\t0"}},
    {"ArccSelectsArccos", {"ARCC(-1)"}, {"3.141592653589793\t0"}},
    {"TaSelectsTan", {"TA(1)"}, {"1.5574077246549023\t0"}},
    {"TiSelectsTime", {"TI(25.5)"}, {"1.5\t0"}},
    {"VSelectsSign", {"V(-3)"}, {"-1\t0"}},
    {"HeaSelectsHeaviside", {"HEA(2)"}, {"1\t0"}},
    {"FrSelectsFrac", {"FR(-2.25)"}, {"-0.25\t0"}},
    {"FSelectsAnEmptyUserFunction", {"F(2)"}, {"0\t1"}},
    {"McSelectsMcarlo", {"MC(0)"}, {"2.3283064365386963e-10\t0"}},
    // A text whose first occurrence lies inside an entry selects nothing.
    {"BInsideAbs", {"B(1)"}, {"0\t1"}},
    {"TInsideSqrt", {"T(1)"}, {"0\t1"}},
    {"IInsideSi", {"I(1)"}, {"0\t1"}},
    {"InInsideSin", {"IN(1)"}, {"0\t1"}},
    {"GInsideLg", {"G(1)"}, {"0\t1"}},
    {"DInsideLd", {"D(1)"}, {"0\t1"}},
    {"HInsideSinh", {"H(1)"}, {"0\t1"}},
    {"MInsideGamma", {"M(1)"}, {"0\t1"}},
    {"NInsideLn", {"N(1)"}, {"0\t1"}},
    {"OInsideCos", {"O(1)"}, {"0\t1"}},
    {"JInsideBessj0", {"J(1)"}, {"0\t1"}},
    {"LoInsideMcarlo", {"LO(8)"}, {"0\t1"}},
    {"CsInsideArcsin", {"CS(1)"}, {"0\t1"}},
    {"HeInsideVorzeichen", {"HE(1)"}, {"0\t1"}},
    // The name runs up to the next "(": digits and operators belong to it.
    {"UnknownName", {"SINX(1)"}, {"0\t1"}},
    {"DigitInName", {"SIN2(1)"}, {"0\t1"}},
    {"OperatorInName", {"A+SIN(1)"}, {"0\t1"}},
    // Without a bracket the argument is read beyond the end: 0 with code 1, and SIN(0) = 0.
    {"NoBracket", {"1+SIN"}, {"1\t1"}},
    // The argument of an unknown name is not evaluated, so its ";" does not reach P.
    {"UnknownNameLeavesPAlone", {"B(1;5)", "P"}, {"0\t1", "0\t0"}},
    {"KnownNameSetsP", {"S(1;5)", "P"}, {"1\t0", "5\t0"}},
    // The aliases share one computation.
    {"Aliases",
     {"WURZEL(2)", "SQRT(2)", "EHOCH(1)", "EXP(1)", "VORZEICHEN(-3)", "SGN(-3)", "WURZEL3(27)",
      "W3(27)", "WURZEL4(16)", "W4(16)"},
     {"1.4142135623730951\t0", "1.4142135623730951\t0", "2.718281828459045\t0",
      "2.718281828459045\t0", "-1\t0", "-1\t0", "3\t0", "3\t0", "2\t0", "2\t0"}},
};
INSTANTIATE_TEST_SUITE_P(Lookup, BuiltinsAsTyped, ::testing::ValuesIn(kLookup), NameField());

const SequenceCase kSecondOperand[] = {
    {"LogWithBaseThroughP", {"LOG(8;2)"}, {"3\t0"}},
    // P keeps the base for later evaluations.
    {"PCarriesOver", {"LOG(8;2)", "LOG(16)"}, {"3\t0", "4\t0"}},
    {"LogBeforeAnySecondOperand", {"LOG(16)"}, {"0\t2"}},
    // ";" binds like "+": the "+" applies to the result of ";".
    {"SumAfterTheSecondOperand", {"LOG(8;1+1)"}, {"0\t2"}},
    {"BracketedSecondOperand", {"LOG(8;(1+1))"}, {"3\t0"}},
    {"LogToBaseOne", {"LOG(8;1)"}, {"0\t2"}},
    {"LogToBaseZero", {"LOG(8;0)"}, {"0\t2"}},
    {"RootOfDegreeP", {"WP(8;3)"}, {"2\t0"}},
    {"RootOfDegreeZero", {"WP(8;0)"}, {"0\t2"}},
    {"RootOfZero", {"WP(0;3)"}, {"0\t2"}},
    {"PowerOfP", {"EXPP(3;2)"}, {"8\t0"}},
    {"PowerOfPTooLarge", {"EXPP(100;2)"}, {"0\t2"}},
    {"PowerOfPAfterLog", {"LOG(8;2)", "EXPP(10)"}, {"3\t0", "1024\t0"}},
    // Right after start P is 0, and the power is 0^x.
    {"PowerOfPZeroAtStartUp", {"EXPP(2)"}, {"0\t0"}},
    {"PowerOfPZeroToZero", {"EXPP(0)"}, {"1\t0"}},
    {"PowerOfPZeroToNegative", {"EXPP(0-1)"}, {"0\t2"}},
    {"PowerOfPSetToZero", {"1;2", "EXPP(3;0)", "P"}, {"1\t0", "0\t0", "0\t0"}},
    {"PowerOfPZeroKeepsTheDraw",
     {"MCARLO(0)+EXPP(2)", "MCARLO(0)"},
     {"2.3283064365386963e-10\t0", "0.031379939522594213\t0"}},
};
INSTANTIATE_TEST_SUITE_P(SecondOperand, BuiltinsAsTyped, ::testing::ValuesIn(kSecondOperand),
                         NameField());

const SequenceCase kElementary[] = {
    {"SquareOfZero", {"SQR(0)"}, {"0\t0"}},
    {"SquareOfNegative", {"SQR(-3)"}, {"9\t0"}},
    {"SquareJustBelowTheLimit", {"SQR(99999)"}, {"9999800001\t0"}},
    {"SquareAtTheLimit", {"SQR(10000000000)"}, {"1e+10\t2"}},
    {"SquareRootOfNegative", {"SQRT(-1)", "WURZEL(-1)"}, {"0\t2", "0\t2"}},
    {"SquareRootOfZero", {"WURZEL(0)"}, {"0\t0"}},
    {"CubeRootOfNegative", {"W3(-8)"}, {"-2\t0"}},
    {"FourthRootOfNegative", {"W4(-16)"}, {"0\t2"}},
    {"RootsOfZero", {"W3(0)", "W4(0)"}, {"0\t0", "0\t0"}},
    // The whole text would be capped at 1e10; the negated call shows the call's own value.
    {"ExpAtTheClamp", {"-EXP(50)"}, {"-5.184705528587072e+21\t0"}},
    {"ExpAtTheClampCapped", {"EXP(50)"}, {"1e+10\t4"}},
    {"ExpClampedAbove", {"-EXP(50.5)"}, {"-5.184705528587072e+21\t4"}},
    {"ExpClampedBelow", {"EXP(-60)"}, {"1.9287498479639178e-22\t4"}},
    {"DecimalLogarithmOfTen", {"LG(10)"}, {"1.000000000000111\t0"}},
    {"DecimalLogarithmOfThousand", {"LG(1000)"}, {"3.0000000000003326\t0"}},
    {"BinaryLogarithmOfTwo", {"LD(2)"}, {"1.0000000000000253\t0"}},
    {"LnOfNegative", {"LN(-1)"}, {"0\t2"}},
    {"IntOfNegativeWhole", {"INT(-2)"}, {"-2\t0"}},
    {"IntOfMinusHalf", {"INT(-0.5)"}, {"-1\t0"}},
    {"IntOfThree", {"INT(3)"}, {"3\t0"}},
    {"IntOfTwoAndAHalf", {"INT(2.5)"}, {"2\t0"}},
    {"IntOfTwoPointSeven", {"INT(2.7)"}, {"2\t0"}},
    {"FloorBracketsAgree", {"[2.7]"}, {"2\t0"}},
    // Without a code of INT the power goes on.
    {"PowerOfInt", {"INT(2)^2"}, {"4\t0"}},
    {"FracAtTheLimit", {"FRAC(10000000000)"}, {"0\t2"}},
    {"FracKeepsTheSign", {"FRAC(-2.25)"}, {"-0.25\t0"}},
    {"SignOfNegative", {"SGN(-5)"}, {"-1\t0"}},
    {"SignOfZero", {"SGN(0)"}, {"0\t0"}},
    {"SignOfDifference", {"SGN(0-3)"}, {"-1\t0"}},
    // The sign keeps the code of the failed division before it and of its own argument.
    {"SignKeepsAnEarlierCode", {"1/0+SGN(-5)"}, {"9999999999\t2"}},
    {"SignKeepsTheCodeOfALogarithmBeforeIt", {"LN(0-1)+SGN(1)"}, {"1\t2"}},
    {"SignKeepsItsArgumentsCode", {"SGN(LN(0-1))"}, {"0\t2"}},
    {"VorzeichenKeepsItsArgumentsCode", {"VORZEICHEN(SQRT(0-1))"}, {"0\t2"}},
    {"IntAndSignWriteNoCode", {"INT(2)+SGN(1)"}, {"3\t0"}},
    {"HeavisideAtZero", {"HEAVISIDE(0)"}, {"0.5\t0"}},
    {"HeavisideOfNegative", {"HEAVISIDE(-3)"}, {"0\t0"}},
    {"HeavisideOfPositive", {"HEAVISIDE(2)"}, {"1\t0"}},
    {"HeavisideKeepsAnEarlierCode", {"1/0-HEAVISIDE(2)"}, {"9999999999\t2"}},
};
INSTANTIATE_TEST_SUITE_P(Elementary, BuiltinsAsTyped, ::testing::ValuesIn(kElementary), NameField());

const SequenceCase kTrigonometric[] = {
    // The poles of the cotangent are domain errors, like those of the cosecant.
    {"CotOfZero", {"COT(0)"}, {"0\t2"}},
    {"CotwOfZero", {"COTW(0)"}, {"0\t2"}},
    {"CscOfZero", {"CSC(0)"}, {"0\t2"}},
    {"SecOfZero", {"SEC(0)"}, {"1\t0"}},
    {"SinOfZero", {"SIN(0)"}, {"0\t0"}},
    {"TanOfZero", {"TAN(0)"}, {"0\t0"}},
    // 2^63: the exact sine, cosine and their quotients of 2^63 from mpmath at 600 digits, rounded
    // to doubles (reference/make_builtins_values.py).
    {"SinOfTwoTo63", {"SIN(9223372036854775808)"}, {"0.9999303766734422\t0"}},
    {"CosOfTwoTo63", {"COS(9223372036854775808)"}, {"0.011800076512800236\t0"}},
    {"TanOfTwoTo63", {"TAN(9223372036854775808)"}, {"84.73931296875567\t0"}},
    {"CotOfTwoTo63", {"COT(9223372036854775808)"}, {"0.011800898130584457\t0"}},
    {"SecOfTwoTo63", {"SEC(9223372036854775808)"}, {"84.74521321240937\t0"}},
    {"CscOfTwoTo63", {"CSC(9223372036854775808)"}, {"1.000069628174303\t0"}},
    {"TanwOfNinety", {"-TANW(90)"}, {"-16331239353195370\t0"}},
    {"TanwOfFortyFive", {"TANW(45)"}, {"0.9999999999999999\t0"}},
    {"ArcsinOfOne", {"ARCSIN(1)"}, {"1.5707963267948966\t0"}},
    {"ArcsinOfMinusOne", {"ARCSIN(-1)"}, {"-1.5707963267948966\t0"}},
    {"ArcsinJustAboveOne", {"ARCSIN(1.0000001)"}, {"0\t2"}},
    {"ArccosOfMinusOne", {"ARCCOS(-1)"}, {"3.141592653589793\t0"}},
    {"ArccosOfOne", {"ARCCOS(1)"}, {"0\t0"}},
    {"ArccotOfZero", {"ARCCOT(0)"}, {"1.5707963267948966\t0"}},
    {"ArccotOfMinusOne", {"ARCCOT(-1)"}, {"-0.7853981633974483\t0"}},
    {"ArccotOfOne", {"ARCCOT(1)"}, {"0.7853981633974483\t0"}},
    {"ArcsecOfMinusOne", {"ARCSEC(-1)"}, {"3.141592653589793\t0"}},
    {"ArcsecOfTwo", {"ARCSEC(2)"}, {"1.0471975511965979\t0"}},
    {"ArcsecOfHalf", {"ARCSEC(0.5)"}, {"0\t2"}},
    {"ArccscOfTwo", {"ARCCSC(2)"}, {"0.5235987755982989\t0"}},
    {"ArccscOfHalf", {"ARCCSC(0.5)"}, {"0\t2"}},
    {"ArctanwOfMinusOne", {"ARCTANW(-1)"}, {"2.356194490192345\t0"}},
    {"ArctanwOfOne", {"ARCTANW(1)"}, {"0.7853981633974483\t0"}},
    {"ArcsinwOfMinusHalf", {"ARCSINW(-0.5)"}, {"2.0943951023931957\t0"}},
    {"ArcsinwOfHalf", {"ARCSINW(0.5)"}, {"0.5235987755982989\t0"}},
    {"ArcsinwOfMinusOne", {"ARCSINW(-1)"}, {"1.5707963267948966\t0"}},
    {"SinhOfMinusSixty", {"SINH(-60)"}, {"1e+10\t2"}},
    {"CoshOfSixty", {"COSH(60)"}, {"1e+10\t2"}},
    {"TanhOfSixty", {"TANH(60)"}, {"1\t0"}},
    {"TanhOfMinusSixty", {"TANH(0-60)"}, {"-1\t0"}},
    {"TanhOfFortyNine", {"TANH(49)"}, {"1\t0"}},
    // asinh(10^9) and asinh(2^32) from mpmath, negated and rounded to doubles (the same script).
    {"ArsinhOfMinusTenTo9", {"ARSINH(0-1000000000)"}, {"-21.416413017506358\t0"}},
    {"ArsinhOfMinusTwoTo32", {"ARSINH(-4294967296)"}, {"-22.873856958478196\t0"}},
    {"ArsinhOfOne", {"ARSINH(1)"}, {"0.881373587019543\t0"}},
    {"ArcoshOfOne", {"ARCOSH(1)"}, {"0\t0"}},
    {"ArtanhOfOne", {"ARTANH(1)"}, {"0\t2"}},
};
INSTANTIATE_TEST_SUITE_P(Trigonometric, BuiltinsAsTyped, ::testing::ValuesIn(kTrigonometric),
                         NameField());

const SequenceCase kStatisticalAndTime[] = {
    {"RealDrawsFromStartUp",
     {"MCARLO(0)", "MCARLO(0)", "MCARLO(0)"},
     {"2.3283064365386963e-10\t0", "0.031379939522594213\t0", "0.8610484672244638\t0"}},
    {"IntegerDrawsFromStartUp",
     {"MCARLO(10)", "MCARLO(10)", "MCARLO(10)", "MCARLO(10)", "MCARLO(10)", "MCARLO(10)"},
     {"0\t0", "0\t0", "8\t0", "2\t0", "2\t0", "6\t0"}},
    // A range of 0 still takes a step of the generator.
    {"HalfAdvancesTheState", {"MCARLO(0.5)", "MCARLO(0)"}, {"0\t0", "0.031379939522594213\t0"}},
    {"MinusHalfAdvancesTheState", {"MCARLO(-0.5)", "MCARLO(0)"}, {"0\t0", "0.031379939522594213\t0"}},
    {"GaussOfZero", {"GAUSS(0)"}, {"0.39894228040143276\t0"}},
    {"GaussOfOne", {"GAUSS(1)"}, {"0.2419707245191434\t0"}},
    {"GaussClamped", {"GAUSS(60)"}, {"0\t4"}},
    {"GsummeOfZero", {"GSUMME(0)"}, {"0.5\t0"}},
    {"GsummeOfOne", {"GSUMME(1)"}, {"0.8413638207713371\t0"}},
    {"GsummeOfMinusOne", {"GSUMME(-1)"}, {"0.1586361792286629\t0"}},
    {"GsummeOfTwo", {"GSUMME(2)"}, {"0.9772359811320197\t0"}},
    {"TimeAboveOneDay", {"TIME(25.5)"}, {"1.5\t0"}},
    {"TimeOfTwoDays", {"TIME(48)"}, {"24\t0"}},
    {"TimeOfOneDay", {"TIME(24)"}, {"24\t0"}},
    {"TimeOfZero", {"TIME(0)"}, {"0\t0"}},
    {"TimeOfMinusOne", {"TIME(-1)"}, {"23\t0"}},
    {"TimeOfMinusOneDay", {"TIME(-24)"}, {"0\t0"}},
    {"TimeOfMinusTwoDays", {"TIME(-48)"}, {"0\t0"}},
    {"TimeOfExpFifty", {"TIME(EXP(50))"}, {"16\t0"}},
    // The double nearest 10^300 is a whole multiple of 24.
    {"TimeOfTenTo300", {"TIME(1" + std::string(300, '0') + ")"}, {"24\t0"}},
    {"TimeOfMinusTenTo300", {"TIME(-1" + std::string(300, '0') + ")"}, {"0\t0"}},
    {"EmptyUserFunctions", {"F1(2)", "F5(2)"}, {"0\t1", "0\t1"}},
};
INSTANTIATE_TEST_SUITE_P(StatisticalAndTime, BuiltinsAsTyped,
                         ::testing::ValuesIn(kStatisticalAndTime), NameField());

// The unguarded operations end the evaluation; what happened before the fault stays.
const SequenceCase kFaults[] = {
    {"CotOfTinyArgument", {"COT(" + TinyNumber(310) + ")"}, {kOverflow}},
    {"CotKeepsTheSecondOperand", {"COT(" + TinyNumber(310) + ";7)", "P"}, {kOverflow, "7\t0"}},
    {"CscOfTinyArgument", {"CSC(-" + TinyNumber(310) + ")"}, {kOverflow}},
    {"CotJustAboveTheTinyRange", {"-COT(" + TinyNumber(300) + ")"}, {"-9.999999999999999e+299\t0"}},
    {"McarloBeyondTheIntegerRange", {"MCARLO(100000000000000000000)"}, {kInvalid}},
    // The first draw happened; the faulting one did not advance the generator.
    {"McarloKeepsTheEarlierDraw",
     {"MCARLO(0)+MCARLO(10000000000000000000)", "MCARLO(0)"},
     {kInvalid, "0.031379939522594213\t0"}},
    {"EvaluationGoesOnAfterAFault", {"COT(" + TinyNumber(310) + ")", "SQR(3)"}, {kOverflow, "9\t0"}},
};
INSTANTIATE_TEST_SUITE_P(Faults, BuiltinsAsTyped, ::testing::ValuesIn(kFaults), NameField());

// Special functions reached through the table: their values are approximations, so these check the
// selection and the codes, and the value only to within the routines' accuracy.
struct ApproximateCase {
    const char* name;
    const char* expression;
    double value;
    double tolerance;
    const char* code;
};

std::ostream& operator<<(std::ostream& out, const ApproximateCase& c)
{
    return out << c.name;
}

class BuiltinsAsTypedApproximate : public ::testing::TestWithParam<ApproximateCase> {};

TEST_P(BuiltinsAsTypedApproximate, SelectsTheSpecialFunction)
{
    const ApproximateCase& c = GetParam();
    const std::vector<std::string> lines = Evaluate({c.expression});
    ASSERT_EQ(lines.size(), 1u);
    const auto tab = lines[0].find('\t');
    ASSERT_NE(tab, std::string::npos) << lines[0];
    EXPECT_NEAR(std::strtod(lines[0].substr(0, tab).c_str(), nullptr), c.value, c.tolerance);
    EXPECT_EQ(lines[0].substr(tab + 1), c.code);
}

const ApproximateCase kSpecial[] = {
    {"SiIsTheSineIntegral", "SI(1)", 0.94608307036718301494, 1e-6, "0"},  // not sin 1 = 0.84
    // The special-function dispatcher keeps the code of the logarithm before it.
    {"BesselKeepsAnEarlierCode", "LN(-1)+BESSJ0(1)", 0.76519768655796655145, 1e-7, "2"},
    {"GaSelectsGamma", "GA(5)", 24, 1e-6, "0"},
    {"GammSelectsGamma", "GAMM(5)", 24, 1e-6, "0"},
    {"GammalSelectsLogGamma", "GAMMAL(5)", 3.1780538303479456196, 1e-7, "0"},  // ln 24
    {"BeSelectsBeta", "BE(2;3)", 1.0 / 12, 1e-8, "0"},
    {"BesSelectsBesselJ0", "BES(1)", 0.76519768655796655145, 1e-7, "0"},
    {"BessjSelectsBesselJ0", "BESSJ(1)", 0.76519768655796655145, 1e-7, "0"},
    {"DiSelectsDigamma", "DI(1)", -0.57721566490153286061, 1e-7, "0"},  // minus Euler's constant
};
INSTANTIATE_TEST_SUITE_P(Special, BuiltinsAsTypedApproximate, ::testing::ValuesIn(kSpecial),
                         NameField());

// A built-in call opens a nested expression like a bracket does, so a deep chain of calls meets
// the nesting bound instead of exhausting the stack.
TEST(BuiltinsAsTypedNesting, DeepChainOfCallsIsASyntaxError)
{
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "ABS(";
    text += "1";
    EXPECT_EQ(Evaluate({text}), std::vector<std::string>{"0\t1"});
}

}  // namespace
