// Bessel functions of the first kind J0 and J1.
//
// |x| < 8: a rational function P(x²)/Q(x²) (times x for J1), both of degree 5 in x², Horner's
// rule from the highest power. |x| >= 8: the asymptotic form √(2/(π|x|))·(cos w·P1(z²) − z·sin w·
// P2(z²)) with z = 8/|x|, w = |x| − π/4 (J0) or |x| − 3π/4 (J1), P1 and P2 of degree 4 in z². The
// coefficients, 2/π and the phase shifts to nine digits are those of the routines bessj0 and
// bessj1 in Numerical Recipes; measured maximum absolute error 5.0e-9 for |x| < 8 and 2.3e-10 for
// 8 <= |x| <= 10^4 (tools/special-errors/measure.py, against mpmath). Every finite argument is
// accepted; from |x| = 2^63 on, where the phase w has no fraction left, the sine and cosine are cut
// to 0, and so are J0 and J1. Never fails.
#include <cmath>
#include <iterator>

#include "core/runtime.h"
#include "special/bessel.h"

namespace quaternionen {

namespace {

constexpr double kAsymptoticLimit = 8;
constexpr long double kTwoOverPi = 0.636619772L;

struct AsymptoticArguments {
    double a;  // |x|
    double z;  // 8/a
    double y;  // z²
};

AsymptoticArguments AsymptoticArgumentsOf(double x)
{
    AsymptoticArguments args{};
    args.a = std::fabs(x);
    args.z = Store(8 / static_cast<long double>(args.a));
    args.y = Store(static_cast<long double>(args.z) * args.z);
    return args;
}

// √(2/(πa))·(cos w·P1 − z·sin w·P2)
long double AsymptoticForm(const AsymptoticArguments& args, double w, double p1, double p2)
{
    return Sqrt(kTwoOverPi / args.a)
         * (CosBelowTwoTo63(w) * p1 - args.z * SinBelowTwoTo63(w) * p2);
}

// J0 for |x| < 8: numerator and denominator in y = x², degree 5 (bessj0, Numerical Recipes).
// Measured maximum absolute error 4.9e-9 on |x| < 8, the largest near 7.9.
constexpr long double kJ0P[] = {
    57568490574.0L, -13362590354.0L, 651619640.7L, -11214424.18L, 77392.33017L, -184.9052456L,
};
constexpr long double kJ0Q[] = {
    57568490411.0L, 1029532985.0L, 9494680.718L, 59272.64853L, 267.8532712L, 1.0L,
};
static_assert(std::size(kJ0P) == std::size(kJ0Q));

// J0 for |x| >= 8: P1 and P2 in y = (8/|x|)², degree 4 (bessj0, Numerical Recipes). Measured
// maximum absolute error 1.7e-10 on 8 <= |x| <= 10^4, the largest near 9; nearly all of it is the
// phase shift, 6.0e-10 above π/4, times the amplitude √(2/(π|x|)).
constexpr long double kJ0P1[] = {
    1.0L, -0.001098628627L, 0.00002734510407L, -0.000002073370639L, 0.0000002093887211L,
};
constexpr long double kJ0P2[] = {
    -0.01562499995L, 0.0001430488765L, -0.000006911147651L, 0.0000007621095161L, -0.0000000934945152L,
};
static_assert(std::size(kJ0P1) == std::size(kJ0P2));
constexpr long double kJ0PhaseShift = 0.785398164L;

// J1 for |x| < 8: numerator (times x) and denominator in y = x², degree 5 (bessj1, Numerical
// Recipes). Measured maximum absolute error 5.0e-9 on |x| < 8, the largest just below 8.
constexpr long double kJ1P[] = {
    72362614232.0L, -7895059235.0L, 242396853.1L, -2972611.439L, 15704.4826L, -30.16036606L,
};
constexpr long double kJ1Q[] = {
    144725228442.0L, 2300535178.0L, 18583304.74L, 99447.43394L, 376.9991397L, 1.0L,
};
static_assert(std::size(kJ1P) == std::size(kJ1Q));

// J1 for |x| >= 8: P1 and P2 in y = (8/|x|)², degree 4 (bessj1, Numerical Recipes). Measured
// maximum absolute error 2.3e-10 on 8 <= |x| <= 10^4, the largest at 8; nearly all of it is the
// phase shift, 8.1e-10 above 3π/4, times the amplitude.
constexpr long double kJ1P1[] = {
    1.0L, 0.00183105L, -0.00003516396496L, 0.000002457520174L, -0.000000240337019L,
};
constexpr long double kJ1P2[] = {
    0.04687499995L, -0.0002002690873L, 0.000008449199096L, -0.00000088228987L, 0.000000105787412L,
};
static_assert(std::size(kJ1P1) == std::size(kJ1P2));
constexpr long double kJ1PhaseShift = 2.356194491L;

// c[0] + y·(c[1] + y·(… + y·c[5])) in 80 bits.
long double Degree5(const long double (&c)[6], double y)
{
    return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * (c[4] + y * c[5]))));
}

// c[0] + y·(c[1] + y·(… + y·c[4])) in 80 bits.
long double Degree4(const long double (&c)[5], double y)
{
    return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
}

// The coefficient set of one of the two functions; J1 is odd, the rational form's numerator
// carries a factor x and the asymptotic form the sign of x.
struct BesselCoefficients {
    const long double (&p)[6];
    const long double (&q)[6];
    const long double (&p1)[5];
    const long double (&p2)[5];
    long double phaseShift;
    bool odd;
};

constexpr BesselCoefficients kJ0{kJ0P, kJ0Q, kJ0P1, kJ0P2, kJ0PhaseShift, false};
constexpr BesselCoefficients kJ1{kJ1P, kJ1Q, kJ1P1, kJ1P2, kJ1PhaseShift, true};

double BesselJ(const BesselCoefficients& c, double x)
{
    if (std::fabs(x) < kAsymptoticLimit) {
        // |x| < 8: rational form
        const double y = Store(static_cast<long double>(x) * x);
        const double p = Store(c.odd ? x * Degree5(c.p, y) : Degree5(c.p, y));
        const double q = Store(Degree5(c.q, y));
        return Store(static_cast<long double>(p) / q);
    }
    // |x| >= 8: asymptotic form
    const AsymptoticArguments args = AsymptoticArgumentsOf(x);
    const double w = Store(args.a - c.phaseShift);
    const double p1 = Store(Degree4(c.p1, args.y));
    const double p2 = Store(Degree4(c.p2, args.y));
    const long double form = AsymptoticForm(args, w, p1, p2);
    return Store(c.odd && x < 0 ? -form : form);
}

}  // namespace

double BesselJ0(double x)
{
    return BesselJ(kJ0, x);
}

double BesselJ1(double x)
{
    return BesselJ(kJ1, x);
}

}  // namespace quaternionen
