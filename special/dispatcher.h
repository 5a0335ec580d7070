// The special-function dispatcher behind GAMMALN, BESSJ0, BESSJ1 and DIGAMMA, and its routines.
// These report failure through a flag owned by the caller, not through an error code.
#pragma once

#include <cstdint>

// The numbers that select a routine of the dispatcher.
enum SpecialFunctionNumber : std::uint8_t {
    kSpecialLogGamma = 2,
    kSpecialBesselJ0 = 4,
    kSpecialBesselJ1 = 5,
    kSpecialDigamma = 16,
};

// Clears the flag, then computes the selected function of x (0 for an unknown number); EvalError
// is left as it was. The flag comes back set when the routine failed; the value is then 0. second
// is unused.
double EvalSpecialFunction(std::uint8_t number, bool& failed, double x, double second);

// ln Γ(x) for -4.5 < x <= 20.5 where Γ(x) > 0; otherwise sets failed and returns 0.
double LogGamma(double x, bool& failed);

// Bessel functions of the first kind of orders 0 and 1; every finite argument is accepted.
double BesselJ0(double x);
double BesselJ1(double x);

// ψ(x) = Γ'(x)/Γ(x); sets failed and returns 0 at 0 and near the negative whole numbers.
double Digamma(double x, bool& failed);
