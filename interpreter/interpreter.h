// The expression interpreter: a field's text (Windows-1252, 1-based positions) to a real number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/cancel.h"
#include "interpreter/session.h"

// The interpreter's error byte; a later write replaces an earlier code.
// Code 3 is not used.
enum EvalErrorCode : std::uint8_t {
    kEvalOk = 0,        // set before parsing
    kEvalSyntax = 1,    // empty text, no valid factor, unknown operator character, unknown name,
                        // a closing bracket that ends the whole text
    kEvalArithmetic = 2,  // guarded operators, domain errors of built-ins
    kEvalTooLarge = 4,    // result above EvalLimit, runaway power, failed special function
};

// Process-wide interpreter state, shared by nested evaluations.
extern std::uint8_t EvalError;
extern double P, Q, R, K1, K2, K3, K4, K5;

inline constexpr double EvalLimit = 1e10;

struct SavedLevel;

// The state of one evaluation.
struct ParserState {
    SavedLevel* SavedLevels = nullptr;
    std::int32_t Pos = 1;
    std::int32_t ScanPos = 1;
    std::string_view Text;  // the preprocessed text, owned by the evaluation
    std::int32_t Length = 0;
    char Op = 0;  // the operator character read last; 0 once the end of the text was reached
    std::uint8_t OpPrec = 0;
    std::uint8_t Level = 0;
    char PendingOp = 0;
    double Acc = 0;
    double X = 0;
    int Depth = 0;  // nested expressions opened so far, bounded to protect the stack
};

// Evaluates a field's text with X = x; read EvalError after the call. The evaluation works on
// its own copy of the text. A floating-point fault (FloatFault, core/runtime.h) ends the
// evaluation; what was stored before it stays.
double EvaluateExpression(std::string_view text, double x);

// The outcome of one evaluation.
struct Evaluation {
    double value = 0;
    std::uint8_t code = 0;       // an EvalErrorCode
    std::int32_t position = 0;   // 1-based, in the text as typed, of the first error; 0 for none
    bool readsSession = false;   // read P or drew random numbers: another session may differ
};

// Evaluates a field's text with X = x in the session, which keeps P and the random state for the
// next evaluation. A fault (FloatFault) or a cancel through the token (Cancelled) ends the
// evaluation; what the session took before it stays.
Evaluation EvaluateExpression(quaternionen::Session& session, std::string_view text, double x,
                              const quaternionen::CancelToken* cancel = nullptr);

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
// nested expressions it does not return: the whole text then evaluates to 0 with kEvalSyntax.
double ParseExpression(ParserState& state);

// A built-in call with Pos on the first letter of its name; leaves Pos behind the call.
double EvaluateBuiltin(ParserState& state);

// One binary operator of the language.
double ApplyOperator(char op, double a, double b);
