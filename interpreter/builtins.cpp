#include "interpreter/interpreter.h"

// Placeholder until the built-in table exists: every name is unknown.
double EvaluateBuiltin(ParserState&)
{
    EvalError = kEvalSyntax;
    return 0;
}
