// Jacobi elliptic functions sn, cn and dn of u for the complementary parameter mc = 1 - k².
//
// Method: the descending Landen transformation through the arithmetic-geometric mean.
//   mc = 0      sn = tanh u, cn = dn = 1/cosh u.
//   mc < 0      first the reciprocal-modulus transformation to 0 < mc < 1, undone at the end.
//   otherwise   at most 13 AGM steps, stopping once |a - g| <= 0.0003·a; sin and cos of the scaled
//               argument, then the ascending recurrence back through the stored AGM terms.
// Accuracy: with the early stop the values agree with a fully converged AGM to about 1e-10; for
// mc = 1 they are sin u, cos u and exactly 1, up to rounding.
// Every named quantity is stored as a double; the expressions run in 80 bits.
// Sets no error code. Faults: a stored value beyond the double range is an overflow (cosh u for
// mc = 0 and |u| above about 11356, the scaled argument, or the squared cotangent of a u below
// about 1e-154 in the ascending recurrence).
#include "special/jacobi.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr int kMaxAgmSteps = 13;
constexpr long double kAgmTolerance = 0.0003L;

void ParameterOne(double u, double& sn, double& cn, double& dn)
{
    cn = Store(Divide(1.0L, Checked(coshl(u))));
    dn = cn;
    sn = Store(tanhl(u));
}

}  // namespace

void JacobiElliptic(double u, double mc, double& sn, double& cn, double& dn)
{
    if (mc == 0) {  // k = 1
        ParameterOne(u, sn, cn, dn);
        return;
    }
    const bool reciprocalModulus = mc < 0;
    double d = 0;
    // k² > 1: to the reciprocal modulus; mc is divided by d, not multiplied by 1/d (rounding).
    if (reciprocalModulus) {
        d = Store(1.0L - mc);
        mc = Store(-static_cast<long double>(mc) / d);
        d = Store(Sqrt(d));
        u = Store(static_cast<long double>(d) * u);
    }

    // Descending AGM; am[i] and gm[i] keep step i (1-based) for the way back.
    std::array<double, kMaxAgmSteps + 1> am{};
    std::array<double, kMaxAgmSteps + 1> gm{};
    double a = 1;
    dn = 1;
    double c = 0;
    int l = 0;
    for (int i = 1; i <= kMaxAgmSteps; ++i) {
        l = i;
        am[i] = a;
        mc = Store(Sqrt(mc));
        gm[i] = mc;
        c = Store(0.5L * (static_cast<long double>(a) + mc));
        if (std::fabs(static_cast<long double>(a) - mc) <= kAgmTolerance * a) break;
        mc = Store(static_cast<long double>(a) * mc);
        a = c;
    }

    u = Store(static_cast<long double>(c) * u);
    sn = Store(Sin(u));
    cn = Store(Cos(u));
    if (sn != 0) {
        const bool sineNegative = sn < 0;
        a = Store(static_cast<long double>(cn) / sn);
        c = Store(static_cast<long double>(a) * c);
        for (int ii = l; ii >= 1; --ii) {
            const double b = am[ii];
            a = Store(static_cast<long double>(a) * c);
            c = Store(static_cast<long double>(c) * dn);
            dn = Store(Divide(static_cast<long double>(gm[ii]) + a,
                              static_cast<long double>(b) + a));
            a = Store(static_cast<long double>(c) / b);
        }
        a = Store(1.0L / Sqrt(static_cast<long double>(c) * c + 1.0L));
        sn = sineNegative ? -a : a;
        cn = Store(static_cast<long double>(c) * sn);
    }

    if (reciprocalModulus) {
        std::swap(cn, dn);
        sn = Store(sn / static_cast<long double>(d));
    }
}

}  // namespace quaternionen
