// Inside the interpreter: the state of one evaluation's grammar and what its parts share. Nothing
// outside interpreter/ includes this header; the interpreter's own tests may, and so does the
// peer benchmark, whose floor reads numbers with the grammar's own number token.
#pragma once

#include <cstdint>
#include <string_view>

#include "interpreter/interpreter.h"

namespace quaternionen {

// What an evaluation shares with the evaluations nested in it (the user functions F1 to F5): the
// session, the cancel token, the running code, which operators read, and where the error it holds
// was noticed.
struct EvalContext {
    Session& session;
    const CancelToken* cancel = nullptr;
    EvalErrorCode error = kEvalOk;   // a later write replaces an earlier code and its place
    std::int32_t noticeAt = 1;       // where an error noticed now lies in the outermost text
    std::int32_t errorAt = 0;        // where the error of the code was noticed; 0 for none
    int depth = 0;                   // expressions open, over nested evaluations too
    bool readsSession = false;

    void Fail(EvalErrorCode code)
    {
        error = code;
        errorAt = noticeAt;
    }
};

// The state of one evaluation's grammar: where it reads and the operator it read last.
struct ParserState {
    EvalContext* ctx = nullptr;
    bool outermost = true;  // positions of errors refer to the outermost text only
    std::int32_t pos = 1;
    std::string_view text;  // the preprocessed text, owned by the evaluation; zero bytes follow it
    std::int32_t length = 0;
    char op = 0;  // the operator character read last; 0 once the end of the text was reached
    std::uint8_t opPrec = 0;
    double x = 0;

    // An error noticed from now on lies at pos of this text.
    void Notice(std::int32_t at)
    {
        if (outermost) ctx->noticeAt = at;
    }
    void Fail(EvalErrorCode code) { ctx->Fail(code); }
};

// A user function's text evaluated in the middle of another evaluation, with X = x. It shares the
// running code, the nesting bound and the session with the evaluation that calls it; its errors
// count at the call.
double EvaluateNested(EvalContext& ctx, std::string_view text, double x);

// A number token: the digits, points and "é" from begin on, up to end at the latest.
struct NumberToken {
    const char* end;          // just behind the token
    double value;             // the decimal nearest to it, 0 when it is no decimal number
    bool decimal;             // digits with at most one point, which may stand first or last; no "é"
    const char* malformedAt;  // the second point or the "é" that makes it no decimal; else nothing
};

// Reads the number token at begin, whose first character is a digit or "."; "." alone is 0. A
// value beyond the double range raises the overflow fault.
NumberToken ReadNumberToken(const char* begin, const char* end);

// The grammar's entry for bracketed expressions and function arguments; it ends at the first
// closing bracket, unknown character or the end, with the closing bracket consumed. Beyond 1000
// nested expressions it does not return to its caller: the outermost evaluation gives 0 with
// kEvalSyntax.
double ParseExpression(ParserState& state);

// A built-in call with pos on the first letter of its name; leaves pos behind the call.
double EvaluateBuiltin(ParserState& state);

// One binary operator of the language; ";" writes P into the session.
double ApplyOperator(EvalContext& ctx, char op, double a, double b);

}  // namespace quaternionen
