#include <cstdlib>
#include <gtest/gtest.h>

#include "test_support.h"
#include <numbers>
#include <string>
#include <vector>

#include "eval_lines.h"

using namespace quaternionen;

namespace {


// One line of --eval output read back: the value and the code, or the fault's text.
struct EvalLine {
    double value = 0;
    int code = -1;
    std::string fault;
};

EvalLine ParseLine(const std::string& line)
{
    EvalLine result;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) return result;
    const std::string head = line.substr(0, tab);
    const std::string tail = line.substr(tab + 1);
    if (head == "fault") {
        result.fault = tail;
        return result;
    }
    result.value = std::strtod(head.c_str(), nullptr);
    result.code = std::atoi(tail.c_str());
    return result;
}

// Evaluates the expressions in one fresh session, so P starts at 0 and carries over between them;
// returns the last line.
EvalLine EvaluateInFreshSession(const std::vector<std::string>& expressions)
{
    const std::vector<std::string> lines = EvaluateLines(expressions);
    return lines.empty() ? EvalLine{} : ParseLine(lines.back());
}

// setup, when given, is evaluated first in the same process (to set P with ";"). A tolerance of 0
// asks for the exact double.
struct BuiltinCase {
    const char* name;
    const char* setup;
    const char* expression;
    double value;
    double tolerance;
    int code;
};

// Ai and Bi: one routine, the first or the second of its results. The values in these tables that
// are not exact come from mpmath as reference/make_special_builtins_values.py prints them; those
// of Ai and Bi are the worked values of tests/special/special_airy_test.cpp.
constexpr BuiltinCase kAiryCases[] = {
    {"AiAtZeroIsTheConstant", nullptr, "AI(0)", 0.3550280538878172, 0, 0},
    {"BiAtZeroIsRootThreeTimesIt", nullptr, "BI(0)", 0.61492662744600073515, 0x1p-53, 0},
    {"AiOfOne", nullptr, "AI(1)", 0.1352924163, 5e-11, 0},
    {"BiOfOne", nullptr, "BI(1)", 1.2074235949, 5e-11, 0},
    {"AiOfMinusOne", nullptr, "AI(-1)", 0.5355608833, 5e-11, 0},
    {"BiOfMinusOne", nullptr, "BI(-1)", 0.1039973895, 5e-11, 0},
    {"AiOfMinusTen", nullptr, "AI(-10)", 0.0402412385, 5e-11, 0},
    {"BiOfMinusTen", nullptr, "BI(-10)", -0.3146798296, 5e-11, 0},
    {"AiOfFive", nullptr, "AI(5)", 1.0834442814e-4, 5e-15, 0},
    {"BiOfFive", nullptr, "BI(5)", 657.7920439, 5e-8, 0},
    {"AiJustInsideTheOscillatoryForm", nullptr, "AI(-2.1)", 0.1634845, 5e-8, 0},
    {"BiJustInsideTheOscillatoryForm", nullptr, "BI(-2.1)", -0.4359023, 5e-8, 0},
    {"BiFromTheSeriesBelowItsBoundary", nullptr, "BI(8.32)", 2962334.4, 0.05, 0},
    {"BiFromItsAsymptoticForm", nullptr, "BI(8.33)", 3048111.0, 0.05, 0},
    {"AiAtTheCutOff", nullptr, "AI(25.77)", 1.66e-39, 0.005e-39, 0},
    // Bi(25.77) = 1.884e37 is above the interpreter's cap for a final result.
    {"BiAtTheCutOffIsCapped", nullptr, "BI(25.77)", 1e10, 0, 4},
    // Beyond the cut-off Bi is only a stand-in for a larger value (Bi(26) = 6.06e37): too large.
    {"AiBeyondTheCutOff", nullptr, "AI(26)", 0, 0, 0},
    {"BiBeyondTheCutOffIsTooLarge", nullptr, "BI(26)", 1e10, 0, 4},
    {"BiJustBeyondTheCutOffIsTooLarge", nullptr, "BI(25.770000000000003)", 1e10, 0, 4},
    {"BiOfAMillionIsTooLarge", nullptr, "BI(1000000)", 1e10, 0, 4},
    {"AiBeyondTheCutOffKeepsAnEarlierCode", nullptr, "LN(0-1)+AI(26)", 0, 0, 2},
    {"AiWithThePhaseBeyondTwoTo63", nullptr, "AI(-5800000000000)", 0, 0, 0},
};

// sn, cn and dn with mc = 1 - Q·Q = 1: sin, cos and 1.
constexpr BuiltinCase kJacobiCases[] = {
    {"SnOfOneIsSineOne", nullptr, "SN(1)", 0.8414709848078965, 0, 0},
    {"CnOfOneIsCosineOne", nullptr, "CN(1)", 0.5403023058681398, 0, 0},
    {"DnOfOneIsOne", nullptr, "DN(1)", 1, 0, 0},
    {"SnOfMinusOne", nullptr, "SN(-1)", -0.8414709848078965, 0, 0},
    {"SnOfZero", nullptr, "SN(0)", 0, 0, 0},
    {"CnOfZero", nullptr, "CN(0)", 1, 0, 0},
    {"DnOfZero", nullptr, "DN(0)", 1, 0, 0},
    // From 2^63 on the sine and cosine of u are reduced exactly: sin 2^63 and cos 2^63 (from
    // mpmath at 600 digits) up to the few roundings of the ascending recurrence.
    {"SnOfTwoTo63", nullptr, "SN(9223372036854775808)", 0.9999303766734422, 0x1p-50, 0},
    {"CnOfTwoTo63", nullptr, "CN(9223372036854775808)", 0.011800076512800236, 0x1p-56, 0},
    {"DnOfTwoTo63", nullptr, "DN(9223372036854775808)", 1, 0, 0},
    {"SnOfATinyArgument", nullptr, "SN(0.0000000001)", 1e-10, 0x1p-86, 0},
    // Below 2^-500 sin u, cos u and 1 are u, 1 and 1 to double precision; the recurrence, which
    // would overflow on the squared cotangent, is not run.
    {"SnBelowTwoToMinus500", nullptr, "SN(0.5^520)", 0x1p-520, 0, 0},
    {"SnOfANegativeArgumentBelowTwoToMinus500", nullptr, "SN(0-0.5^520)", -0x1p-520, 0, 0},
    {"CnBelowTwoToMinus500", nullptr, "CN(0.5^520)", 1, 0, 0},
    {"DnBelowTwoToMinus500", nullptr, "DN(0.5^520)", 1, 0, 0},
    {"SnOfTwoToMinus664", nullptr, "SN(0.5^664)", 0x1p-664, 0, 0},
    {"SnOfTheSmallestSubnormal", nullptr, "SN(0.5^1074)", 0x1p-1074, 0, 0},
    {"SnJustBelowTwoToMinus500", nullptr, "SN(0.5^510)", 0x1p-510, 0, 0},
    {"SnAtTwoToMinus500", nullptr, "SN(0.5^500)", 0x1p-500, 0, 0},
    {"CnAtTwoToMinus500", nullptr, "CN(0.5^500)", 1, 0, 0},
};

// Γ has a relative error of at most 3e-7, so a quotient of three values about 1e-6.
constexpr BuiltinCase kGammaFamilyCases[] = {
    {"GammaOfFive", nullptr, "GAMMA(5)", 24, 24 * 3e-7, 0},
    {"GammaAtItsPole", nullptr, "GAMMA(0)", 0, 0, 4},
    {"BetaOfTwoAndThree", nullptr, "BETA(2;3)", 1.0 / 12, 1e-6 / 12, 0},
    {"BetaWithPStillZeroHitsThePoleOfGammaP", nullptr, "BETA(2)", 0, 0, 4},
    {"BetaAboveTheGammaLimit", nullptr, "BETA(30;20)", 0, 0, 4},
    {"BetaWithAPoleInGammaX", nullptr, "BETA(0;1)", 0, 0, 4},
    {"BetaReadsPFromAnEarlierExpression", "LOG(8;2)", "BETA(2)", 1.0 / 6, 1e-6 / 6, 0},
    {"SineIntegralOutsideItsRange", nullptr, "SI(0)", 0, 0, 2},
    // Beyond 30 the cancelling sums of Si and Ci have lost their digits; up to 30 they hold
    // 1e-4 (Si(30) and Ci(30) from mpmath).
    {"SineIntegralAtThirty", nullptr, "SI(30)", 1.566756540030351111, 1e-4, 0},
    {"CosineIntegralAtThirty", nullptr, "CI(30)", -0.033032417282071143779, 1e-4, 0},
    {"SineIntegralBeyondThirty", nullptr, "SI(45)", 0, 0, 2},
    {"CosineIntegralBeyondThirty", nullptr, "CI(45)", 0, 0, 2},
    {"SineIntegralJustBeyondThirty", nullptr, "SI(30.000000000000004)", 0, 0, 2},
    {"TotientOfTen", nullptr, "EULERPHI(10)", 4, 0, 0},
    {"TotientOutsideItsRange", nullptr, "EULERPHI(0.5)", 0, 0, 1},
};

// The four built-ins behind the dispatcher: a code written before them stays, and only the
// failure flag of their own routine becomes code 4.
constexpr BuiltinCase kDispatcherCases[] = {
    {"LogGammaKeepsTheDomainErrorBeforeIt", nullptr, "LN(-1)+GAMMALN(3)",
     std::numbers::ln2, 5e-10, 2},
    {"BesselKeepsTheDomainErrorBeforeIt", nullptr, "LN(-1)+BESSJ0(1)", 0.7651977, 5e-8, 2},
    {"BesselJ1KeepsTheDomainErrorOfItsArgument", nullptr, "BESSJ1(LN(0-1))", 0, 0, 2},
    {"DigammaKeepsASyntaxErrorBeforeIt", nullptr, "0*+DIGAMMA(1)", -0.5772156649015329, 0, 1},
    {"BesselAfterIntWritesNoCode", nullptr, "INT(2.5)+BESSJ1(0)", 2, 0, 0},
    {"ADomainErrorAfterTheCallStays", nullptr, "BESSJ0(1)+LN(-1)", 0.7651977, 5e-8, 2},
    {"FailedLogGammaReplacesAnEarlierCode", nullptr, "LN(0-1)+GAMMALN(0)", 0, 0, 4},
    {"FailedLogGammaIsCodeFour", nullptr, "GAMMALN(20.50000001)", 0, 0, 4},
    {"FailedDigammaIsCodeFour", nullptr, "DIGAMMA(0)", 0, 0, 4},
    {"DigammaOfOne", nullptr, "DIGAMMA(1)", -0.5772156649015329, 0, 0},
};

class SpecialBuiltinCall : public testing::TestWithParam<BuiltinCase> {};

TEST_P(SpecialBuiltinCall, GivesItsValueAndCode)
{
    const BuiltinCase& c = GetParam();
    std::vector<std::string> expressions;
    if (c.setup != nullptr) expressions.emplace_back(c.setup);
    expressions.emplace_back(c.expression);
    const EvalLine line = EvaluateInFreshSession(expressions);
    ASSERT_EQ(line.fault, "");
    EXPECT_EQ(line.code, c.code);
    if (c.tolerance == 0) {
        EXPECT_EQ(line.value, c.value);
    } else {
        EXPECT_NEAR(line.value, c.value, c.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Airy, SpecialBuiltinCall, testing::ValuesIn(kAiryCases), NameField());
INSTANTIATE_TEST_SUITE_P(Jacobi, SpecialBuiltinCall, testing::ValuesIn(kJacobiCases), NameField());
INSTANTIATE_TEST_SUITE_P(GammaFamily, SpecialBuiltinCall, testing::ValuesIn(kGammaFamilyCases),
                         NameField());
INSTANTIATE_TEST_SUITE_P(Dispatcher, SpecialBuiltinCall, testing::ValuesIn(kDispatcherCases),
                         NameField());

// Values beyond the double range on the way end the evaluation with the overflow fault.
struct FaultCase {
    const char* name;
    std::string expression;
};

const FaultCase kFaultCases[] = {
    {"AiryZetaBeyondTheDoubleRange", "AI(-1" + std::string(300, '0') + ")"},
};

class SpecialBuiltinFault : public testing::TestWithParam<FaultCase> {};

TEST_P(SpecialBuiltinFault, IsAnOverflow)
{
    const EvalLine line = EvaluateInFreshSession({GetParam().expression});
    EXPECT_EQ(line.fault, "Gleitkomma\xC3\xBC" "berlauf");
}

INSTANTIATE_TEST_SUITE_P(Overflow, SpecialBuiltinFault, testing::ValuesIn(kFaultCases), NameField());

}  // namespace
