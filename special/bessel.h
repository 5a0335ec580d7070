// Bessel functions of the first kind of orders 0 and 1, as BESSJ0 and BESSJ1 reach them through
// the dispatcher.
#pragma once

namespace quaternionen {

// Every finite argument is accepted; these never fail.
double BesselJ0(double x);
double BesselJ1(double x);

}  // namespace quaternionen
