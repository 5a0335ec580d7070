// The fifteen special-function built-ins: GAMMA, BETA, SI, CI, EI, EULERPHI, GAMMALN, BESSJ0,
// BESSJ1, DIGAMMA, AI, BI, SN, CN, DN.
#pragma once

#include <cstdint>

// code is the built-in's FunctionCode, x its evaluated argument; the result is the call's value.
// Reads P and Q, writes EvalError.
double EvaluateSpecialBuiltin(std::int32_t code, double x);
