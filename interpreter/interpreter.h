// The expression interpreter: a field's text (Windows-1252, 1-based positions) to a real number.
#pragma once

#include <cstdint>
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
    kEvalTooLarge = 4,    // result above kEvalLimit, runaway power, failed special function
};

// The substitute value of overflow cases and the cap of a final result.
inline constexpr double kEvalLimit = 1e10;

// The outcome of one evaluation.
struct Evaluation {
    double value = 0;
    EvalErrorCode code = kEvalOk;
    // Where the error of the code lies, 1-based in the text as given (before blanks go and a "0"
    // comes in): a later error replaces an earlier one's code and place. One past the last
    // character for an error at the end, the cap at kEvalLimit included; 0 for none.
    std::int32_t position = 0;
    bool readsSession = false;     // read P or drew random numbers: another session may differ
    bool nestedTooDeeply = false;  // beyond the nesting bound: the whole text gives 0, code 1
};

// Evaluates a field's text with X = x in the session, which keeps P and the random state for the
// next evaluation. The evaluation works on its own copy of the text. A floating-point fault
// (FloatFault, core/runtime.h) or a cancel through the token (Cancelled, core/cancel.h) ends the
// evaluation; what the session took before it stays. Beyond 1000 nested expressions, user
// functions included, the whole text evaluates to 0 with kEvalSyntax.
Evaluation EvaluateExpression(Session& session, std::string_view text, double x,
                              const CancelToken* cancel = nullptr);

}  // namespace quaternionen
