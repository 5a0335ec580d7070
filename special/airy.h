// The Airy functions Ai and Bi of one real argument, both in one call, as the built-ins AI and BI
// use them.
#pragma once

namespace quaternionen {

// Writes Ai(x) and Bi(x); reports nothing. A negative x whose ζ = 2·|x|^1.5/3 lies beyond the
// double range (x below about -4.2e205) raises the overflow fault.
void Airy(double x, double& ai, double& bi);

// Whether x lies beyond the cut-off (x > 25.77), where Airy gives Ai = 0 and the stand-in
// Bi = 1e10 instead of the true value.
bool BeyondAiryCutOff(double x);

}  // namespace quaternionen
