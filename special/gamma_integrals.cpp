#include "special/gamma_integrals.h"

#include "interpreter/interpreter.h"

double Gamma(double) { EvalError = kEvalTooLarge; return 0; }
double SineIntegral(double) { EvalError = kEvalArithmetic; return 0; }
double CosineIntegral(double) { EvalError = kEvalArithmetic; return 0; }
double ExponentialIntegral(double) { EvalError = kEvalArithmetic; return 0; }
double EulerPhi(double) { EvalError = kEvalSyntax; return 0; }
std::int32_t Gcd(std::int32_t a, std::int32_t) { return a; }
