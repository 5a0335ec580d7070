// The sine, cosine and exponential integrals, as SI, CI and EI call them.
#pragma once

#include "special/status.h"

namespace quaternionen {

// Si(x), Ci(x) for 0 < x <= 30 and Ei(x) for 0 < x < 40; out of range outside.
SpecialValue SineIntegral(double x);
SpecialValue CosineIntegral(double x);
SpecialValue ExponentialIntegral(double x);

}  // namespace quaternionen
