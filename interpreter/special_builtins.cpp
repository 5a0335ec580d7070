#include "interpreter/special_builtins.h"

#include "interpreter/interpreter.h"

// Placeholder until the special functions exist.
double EvaluateSpecialBuiltin(std::int32_t, double)
{
    EvalError = kEvalSyntax;
    return 0;
}
