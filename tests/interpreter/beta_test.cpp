// BETA(x) = B(x, P) as the program evaluates it: Γ(x)·Γ(P)/Γ(x + P) from three gamma values, and
// code 4 when Γ(x + P) lies out of the gamma routine's range.
#include <cstdint>

#include <gtest/gtest.h>

#include "test_support.h"

#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

struct BetaCase {
    const char* name;
    const char* expression;
    double p;  // BETA's second argument
    double expected;
    double tolerance;  // 0: exactly
    std::uint8_t code;
};

constexpr BetaCase kBetaCases[] = {
    // Γ(2)·Γ(3)/Γ(5) = 1·2/24, all three exact.
    {"two and three give one twelfth", "BETA(2)", 3, 1.0 / 12, 0x1p-53, kEvalOk},
    // Γ(1/2)²/Γ(1) = π, as close as the gamma approximation comes.
    {"one half and one half give about pi", "BETA(0.5)", 0.5, 3.1415932, 0.5e-7, kEvalOk},
    {"forty and four fail since Gamma of 44 is out of range", "BETA(40)", 4, 0, 0, kEvalTooLarge},
};

class BetaBuiltin : public testing::TestWithParam<BetaCase> {};

TEST_P(BetaBuiltin, CombinesThreeGammaValues)
{
    const BetaCase& c = GetParam();
    Session session;
    session.p = c.p;
    const Evaluation r = EvaluateExpression(session, c.expression, 1.0);
    if (c.tolerance == 0) {
        EXPECT_EQ(r.value, c.expected);
    } else {
        EXPECT_NEAR(r.value, c.expected, c.tolerance);
    }
    EXPECT_EQ(r.code, c.code);
}

INSTANTIATE_TEST_SUITE_P(Cases, BetaBuiltin, testing::ValuesIn(kBetaCases),
                         NameField());

}  // namespace
