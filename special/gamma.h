// The gamma function, as GAMMA and BETA call it.
#pragma once

#include "special/status.h"

namespace quaternionen {

// Γ(x); a pole at 0 and the negative whole numbers, out of range above 43.
SpecialValue Gamma(double x);

}  // namespace quaternionen
