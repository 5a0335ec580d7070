// Reading a built-in name: where the name ends, which code it selects and where parsing goes on.
#include <gtest/gtest.h>

#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

struct LookupCase {
    const char* name;
    const char* text;
    std::int32_t pos;       // on the first letter of the name
    FunctionCode code;
    bool selects;           // the code is the start of a name
    std::int32_t posAfter;  // just past the "(", or Length + 2 without one
    std::uint8_t error;
};

std::ostream& operator<<(std::ostream& out, const LookupCase& c)
{
    return out << c.name;
}

class BuiltinLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(BuiltinLookup, ReadsTheNameUpToTheBracket)
{
    const LookupCase& c = GetParam();
    Session session;
    EvalContext ctx{session};
    ParserState state;
    state.ctx = &ctx;
    state.text = c.text;
    state.length = static_cast<std::int32_t>(state.text.size());
    state.pos = c.pos;
    const FunctionCode code = LookupBuiltin(state);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(BeginsName(code), c.selects);
    EXPECT_EQ(state.pos, c.posAfter);
    EXPECT_EQ(ctx.error, c.error);
}

const LookupCase kLookups[] = {
    {"FullName", "SIN(1)", 1, kSin, true, 5, kEvalOk},
    {"NameInsideAnExpression", "2*COSH(1)", 3, kCosh, true, 8, kEvalOk},
    {"ContainedNameStandsFirst", "SI(1)", 1, kSi, true, 4, kEvalOk},
    {"LongerNameAfterTheShorter", "GAMMALN(3)", 1, kGammaln, true, 9, kEvalOk},
    {"LeadingPartSelectsTheFirstEntry", "WURZE(9)", 1, kWurzel, true, 7, kEvalOk},
    {"SingleLetter", "S(3)", 1, kSqr, true, 3, kEvalOk},
    {"LastName", "ARCCSC(2)", 1, kArccsc, true, 8, kEvalOk},
    // Found, but inside ABS: the position selects nothing, and the caller reports it.
    {"InsideAnEntry", "B(1)", 1, PositionOfName("ABS") + 1, false, 3, kEvalOk},
    {"InsideSqrt", "T(1)", 1, PositionOfName("SQRT") + 3, false, 3, kEvalOk},
    {"NotFound", "SINX(1)", 1, kNoFunction, false, 6, kEvalSyntax},
    {"OperatorsBelongToTheName", "A+SIN(1)", 1, kNoFunction, false, 7, kEvalSyntax},
    // Without a bracket the name runs to the end, and parsing goes on beyond it.
    {"NoBracket", "1+SIN", 3, kSin, true, 7, kEvalOk},
    {"NoBracketUnknown", "1+SINX", 3, kNoFunction, false, 8, kEvalSyntax},
    {"OnlyTheNextBracketCounts", "LOG(8;LN(2))", 1, kLog, true, 5, kEvalOk},
    // Names of up to eight letters, read a word at a time inside a longer text.
    {"ShortNameInALongText", "SIN(1)+COS(2)", 1, kSin, true, 5, kEvalOk},
    {"LeadingPartInALongText", "SQ(1)+COS(2)", 1, kSqr, true, 4, kEvalOk},
    {"SevenLetters", "ARCTANW(1)+1", 1, kArctanw, true, 9, kEvalOk},
    {"EightLetters", "EULERPHI(12)", 1, kEulerphi, true, 10, kEvalOk},
    {"TenLetters", "VORZEICHEN(2)", 1, kVorzeichen, true, 12, kEvalOk},
    {"NoBracketInALongText", "1+COSHCOSH", 3, kNoFunction, false, 12, kEvalSyntax},
};
INSTANTIATE_TEST_SUITE_P(Names, BuiltinLookup, ::testing::ValuesIn(kLookups),
                         NameField());

// A zero byte is part of the name, not its end: "SIN" followed by it is no name.
TEST(BuiltinLookupZeroByte, BelongsToTheName)
{
    for (const std::string_view text : {std::string_view("SIN\0(1)", 7), std::string_view("SIN\0(1)+2+3", 11)}) {
        Session session;
        EvalContext ctx{session};
        ParserState state;
        state.ctx = &ctx;
        state.text = text;
        state.length = static_cast<std::int32_t>(text.size());
        EXPECT_EQ(LookupBuiltin(state), kNoFunction) << text.size();
        EXPECT_EQ(state.pos, 6);
        EXPECT_EQ(ctx.error, kEvalSyntax);
    }
}

}  // namespace
