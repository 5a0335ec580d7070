// The special-function dispatcher behind GAMMALN, BESSJ0, BESSJ1 and DIGAMMA, and its routines
// ln Γ and ψ.
#pragma once

#include <cstdint>

#include "special/status.h"

namespace quaternionen {

// The numbers that select a routine of the dispatcher.
enum SpecialFunctionNumber : std::uint8_t {
    kSpecialLogGamma = 2,
    kSpecialBesselJ0 = 4,
    kSpecialBesselJ1 = 5,
    kSpecialDigamma = 16,
};

// The selected function of x, with the routine's status.
SpecialValue EvalSpecialFunction(SpecialFunctionNumber number, double x);

// ln Γ(x) for -4.5 < x <= 20.5 where Γ(x) > 0; fails elsewhere.
SpecialValue LogGamma(double x);

// ψ(x) = Γ'(x)/Γ(x); fails at 0 and near the negative whole numbers.
SpecialValue Digamma(double x);

}  // namespace quaternionen
