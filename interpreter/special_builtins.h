// The fifteen special-function built-ins: GAMMA, BETA, SI, CI, EI, EULERPHI, GAMMALN, BESSJ0,
// BESSJ1, DIGAMMA, AI, BI, SN, CN, DN.
#pragma once

#include <cstdint>

#include "interpreter/grammar.h"

namespace quaternionen {

// code is the built-in's FunctionCode, x its evaluated argument; the result is the call's value.
// Reads P and Q; turns the routines' statuses into codes.
double EvaluateSpecialBuiltin(EvalContext& ctx, std::int32_t code, double x);

}  // namespace quaternionen
