#include "special/dispatcher.h"

#include "interpreter/interpreter.h"

double EvalSpecialFunction(std::uint8_t, bool& failed, double, double)
{
    EvalError = kEvalOk;
    failed = true;
    return 0;
}
double LogGamma(double, bool& failed) { failed = true; return 0; }
double BesselJ0(double) { return 0; }
double BesselJ1(double) { return 0; }
double Digamma(double, bool& failed) { failed = true; return 0; }
