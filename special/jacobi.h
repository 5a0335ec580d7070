// The Jacobi elliptic functions sn, cn and dn, all three in one call, as the built-ins SN, CN and
// DN use them.
#pragma once

namespace quaternionen {

// Writes sn, cn and dn of u for the complementary parameter mc = 1 - m; reports no error code.
// mc = 1 gives sin u, cos u and 1. A value beyond the double range on the way (for example the
// squared cotangent of a u below about 1e-154 in the ascending recurrence) raises the overflow
// fault.
void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn);

}  // namespace quaternionen
