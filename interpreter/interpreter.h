// The expression interpreter: a field's text (Windows-1252, 1-based positions) to a real number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/cancel.h"
#include "interpreter/session.h"

namespace quaternionen {

// The interpreter's error byte; a later write replaces an earlier code.
// Code 3 is not used.
enum EvalErrorCode : std::uint8_t {
    kEvalOk = 0,        // set before parsing
    kEvalSyntax = 1,    // empty text, no valid factor, unknown operator character, unknown name,
                        // a closing bracket that ends the whole text
    kEvalArithmetic = 2,  // guarded operators, domain errors of built-ins
    kEvalTooLarge = 4,    // result above EvalLimit, runaway power, failed special function
};

inline constexpr double EvalLimit = 1e10;

// The outcome of one evaluation.
struct Evaluation {
    double value = 0;
    std::uint8_t code = kEvalOk;  // an EvalErrorCode
    // 1-based, in the text as typed (before blanks go and a "0" comes in), of the first error; one
    // past the last character for an error at the end, the cap at EvalLimit included; 0 for none
    std::int32_t position = 0;
    bool readsSession = false;    // read P or drew random numbers: another session may differ
};

// Evaluates a field's text with X = x in the session, which keeps P and the random state for the
// next evaluation. The evaluation works on its own copy of the text. A floating-point fault
// (FloatFault, core/runtime.h) or a cancel through the token (Cancelled, core/cancel.h) ends the
// evaluation; what the session took before it stays. Beyond 1000 nested expressions, user
// functions included, the whole text evaluates to 0 with kEvalSyntax.
Evaluation EvaluateExpression(Session& session, std::string_view text, double x,
                              const CancelToken* cancel = nullptr);

// What an evaluation shares with the evaluations nested in it (the user functions F1 to F5): the
// session, the cancel token, the running code, which operators read, and where the first error
// was noticed.
struct EvalContext {
    Session& session;
    const CancelToken* cancel = nullptr;
    std::uint8_t error = kEvalOk;    // a later write replaces an earlier code
    std::int32_t noticeAt = 1;       // where an error noticed now lies in the outermost text
    std::int32_t firstErrorAt = 0;   // where the first error was noticed; 0 for none
    int depth = 0;                   // expressions open, over nested evaluations too
    bool readsSession = false;

    void Fail(std::uint8_t code)
    {
        error = code;
        if (firstErrorAt == 0) firstErrorAt = noticeAt;
    }
};

// The state of one evaluation's grammar.
struct ParserState {
    EvalContext* Ctx = nullptr;
    bool Outermost = true;  // positions of errors refer to the outermost text only
    std::int32_t Pos = 1;
    std::int32_t ScanPos = 1;
    std::string_view Text;  // the preprocessed text, owned by the evaluation; zero bytes follow it
    std::int32_t Length = 0;
    char Op = 0;  // the operator character read last; 0 once the end of the text was reached
    std::uint8_t OpPrec = 0;
    std::uint8_t Level = 0;
    char PendingOp = 0;
    double Acc = 0;
    double X = 0;

    // An error noticed from now on lies at pos of this text.
    void Notice(std::int32_t pos)
    {
        if (Outermost) Ctx->noticeAt = pos;
    }
    void Fail(std::uint8_t code) { Ctx->Fail(code); }
};

// A user function's text evaluated in the middle of another evaluation, with X = x. It shares the
// running code, the nesting bound and the session with the evaluation that calls it; its errors
// count at the call.
double EvaluateNested(EvalContext& ctx, std::string_view text, double x);

// A number token: the digits, points and "é" from begin on, up to end at the latest.
struct NumberToken {
    const char* end;  // just behind the token
    double value;     // the decimal nearest to it, 0 when it is no decimal number
    bool decimal;     // digits with at most one point, which may stand first or last; no "é"
};

// Reads the number token at begin, whose first character is a digit or "."; "." alone is 0. A
// value beyond the double range raises the overflow fault.
NumberToken ReadNumberToken(const char* begin, const char* end);

// The grammar's entry for bracketed expressions and function arguments; it ends at the first
// closing bracket, unknown character or the end, with the closing bracket consumed. Beyond 1000
// nested expressions it does not return to its caller: the outermost evaluation gives 0 with
// kEvalSyntax.
double ParseExpression(ParserState& state);

// A built-in call with Pos on the first letter of its name; leaves Pos behind the call.
double EvaluateBuiltin(ParserState& state);

// One binary operator of the language; ";" writes P into the session.
double ApplyOperator(EvalContext& ctx, char op, double a, double b);

}  // namespace quaternionen
