// Airy functions Ai(x) and Bi(x), computed together.
//
// Method, by region of x:
//   x > 25.77           cut-off: Ai = 0, Bi = 1e10.
//   x < -2.09           oscillatory asymptotic form with ζ = 2·|x|^1.5/3: a rational correction in
//                       1/ζ² for each of the two phases, combined with sin and cos of π/4 + ζ.
//   x > 2.09            exponential asymptotic form for Ai, a rational function of 1/ζ; the same
//                       form gives Bi above 8.3203353 (ζ > 16).
//   everything else     the Maclaurin series f and g of the two standard solutions, summed until a
//                       term of f is at most 5e-8 relative to the sum (for 2.09 < x <= 8.3203353
//                       it supplies Bi only).
// Accuracy: the asymptotic forms are good to a few units of double rounding near their bounds;
// farther out ζ, stored as a double, carries its rounding into the phase (x < -2.09) or into e^ζ
// (x > 2.09) (measured figures above each table). The series is good to about 5e-8 relative to
// c1·|f| + c2·|g|, which dominates Ai where the two nearly cancel.
// Every named quantity is stored as a double; the expressions run in 80 bits.
// Sets no error code. Faults: ζ beyond the double range (x below about -4.2e205) is an overflow.
#include "special/airy.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/constants.h"
#include "core/runtime.h"

namespace quaternionen {

namespace {

constexpr long double kCutOff = 25.77L;
constexpr long double kOscillatoryBelow = -2.09L;
constexpr long double kExponentialAbove = 2.09L;
constexpr long double kBiAsymptoticAbove = 8.3203353L;
// Beyond the cut-off Bi is far beyond any value a field can hold; it reads as this stand-in.
constexpr double kBiCutOffValue = 1e10;
constexpr long double kSeriesTolerance = 5e-8L;

constexpr double kAiAtZero = 0.3550280538878172;          // c1 = Ai(0)
constexpr double kMinusAiSlopeAtZero = 0.2588194037928068;  // c2 = -Ai'(0)
constexpr double kSqrt3 = 1.7320508075688772;
constexpr double kInvSqrtPi = 0.5641895835477563;

// Horner's rule from the highest power down, in 80 bits, stored once complete.
template <std::size_t N>
double Polynomial(const std::array<long double, N>& highestFirst, double x)
{
    long double p = highestFirst[0];
    for (std::size_t i = 1; i < N; ++i) p = p * x + highestFirst[i];
    return Store(p);
}

// The rational approximations below have the coefficients of the Airy tables of the Cephes Math
// Library (airy.c), given to about 20 digits; their errors are measured against mpmath
// (tools/special-errors/measure.py).
//
// Oscillatory phase correction F for x < -2.09, in zz = 1/ζ²: numerator degree 8.
constexpr std::array<long double, 9> kFNumerator = {
    -0.13169632341833179532L,   -0.6264565444319123698L,   -0.6931580360369335423L,
    -0.27977998154511912496L,   -0.0491900132609500318L,   -0.004062659235948854044L,
    -0.00015927649623926209633L, -2.7764910815523292083e-6L, -1.6778769848911463378e-8L,
};
// Oscillatory phase correction F for x < -2.09, in zz: monic denominator degree 9.
constexpr std::array<long double, 10> kFDenominator = {
    1.0L,
    13.356042070655324375L,   32.682503279522461394L,   26.73670409414995548L,
    9.187074029072596257L,    1.4752914677166641458L,   0.115687173795188044125L,
    0.004402916416152112038L, 7.547203482874142966e-5L, 4.518500929705803785e-7L,
};
static_assert(kFDenominator.size() == kFNumerator.size() + 1);

// Oscillatory phase correction G for x < -2.09, in zz: numerator degree 10.
constexpr std::array<long double, 11> kGNumerator = {
    0.019733993209168567919L,   0.39110302961568827726L,    1.0657989759959559112L,
    0.93916922981665023007L,    0.35146565610554761922L,    0.063388891962892549085L,
    0.0058580411304838845854L,  0.00028285160083673701977L, 6.987936699972609673e-6L,
    8.117892395543892933e-8L,   3.415517847659236185e-10L,
};
// Oscillatory phase correction G for x < -2.09, in zz: monic denominator degree 10.
// With F: measured maximum absolute error of Ai and Bi 7.0e-16 on -5 <= x < -2.09, 4.4e-15 on
// -30 <= x < -5 and 7.3e-12 on -10^4 <= x < -30, where ζ's rounding shifts the phase.
constexpr std::array<long double, 11> kGDenominator = {
    1.0L,
    9.308929080774419749L,      19.83529287183121404L,     15.564662893286461295L,
    5.4768606942297549797L,     0.95429361161896188404L,   0.086458082635239219304L,
    0.004126565238242226072L,   0.00010125908511650913551L, 1.1716673321441352188e-6L,
    4.9183457006293001566e-9L,
};
static_assert(kGDenominator.size() == kGNumerator.size());

void OscillatoryForm(double x, double& ai, double& bi)
{
    double t = Store(Sqrt(-static_cast<long double>(x)));
    const double zeta = Store(-2.0L * x * t / 3.0L);
    t = Store(Sqrt(t));
    const double k = Store(static_cast<long double>(kInvSqrtPi) / t);
    const double z = Store(1.0L / zeta);
    const double zz = Store(static_cast<long double>(z) * z);
    const double fNum = Polynomial(kFNumerator, zz);
    const double fDen = Polynomial(kFDenominator, zz);
    const double u = Store(static_cast<long double>(zz) * fNum / fDen + 1.0L);
    const double gNum = Polynomial(kGNumerator, zz);
    const double gDen = Polynomial(kGDenominator, zz);
    const double v = Store(static_cast<long double>(z) * gNum / gDen);
    // From 2^63 on the phase keeps no fraction; the sine and cosine are cut to 0 there.
    const double theta = Store(kQuarterPi + zeta);
    const double f = Store(SinBelowTwoTo63(theta));
    const double g = Store(CosBelowTwoTo63(theta));
    ai = Store((static_cast<long double>(f) * u - static_cast<long double>(g) * v) * k);
    bi = Store((static_cast<long double>(g) * u + static_cast<long double>(f) * v) * k);
}

// Ai for x > 2.09, in z = 1/ζ: numerator degree 7.
constexpr std::array<long double, 8> kAiNumerator = {
    0.34653810152562903248L, 12.007595273964580554L, 76.27960536152345165L,
    168.08922493463057628L,  159.75639135016441365L, 70.53609068404441831L,
    14.026469116338966887L,  0.9999999999999999953L,
};
// Ai for x > 2.09, in z: denominator degree 7 (the constant term is not exactly 1). Measured
// maximum relative error of Ai 1.4e-15 on 2.09 < x <= 5 and 1.5e-14 on 5 < x <= 25.77, where e^ζ
// carries ζ's rounding.
constexpr std::array<long double, 8> kAiDenominator = {
    0.5675945326387702128L,  14.756256258484720317L, 84.51389701414746266L,
    177.31808814540045952L,  164.23469287152970182L, 71.47784008255756953L,
    14.09591356078340296L,   1.0000000000000000048L,
};
static_assert(kAiDenominator.size() == kAiNumerator.size());

// Bi for x > 8.3203353, in z: numerator degree 4.
constexpr std::array<long double, 5> kBiNumerator = {
    -0.2532407958693641527L, 0.57528516733246738425L, -0.32990703687322537165L,
    0.06444040689481999517L, -0.003825195466413367344L,
};
// Bi for x > 8.3203353, in z: monic denominator degree 5. Measured maximum relative error of Bi
// 3.2e-15 on 8.3203353 < x <= 10 and 1.5e-14 on 10 < x <= 25.77, where e^ζ carries ζ's rounding.
constexpr std::array<long double, 6> kBiDenominator = {
    1.0L, -7.156850950540352379L, 10.603958071566469429L, -5.232466364712515009L,
    0.9573958643783838332L, -0.055082814716354961115L,
};
static_assert(kBiDenominator.size() == kBiNumerator.size() + 1);

// Ai for x > 2.09, and Bi too when x > 8.3203353; returns whether Bi is done.
bool ExponentialForm(double x, double& ai, double& bi)
{
    double t = Store(Sqrt(x));
    const double zeta = Store(2.0L * x * t / 3.0L);
    const double g = Store(Exp(zeta));
    t = Store(Sqrt(t));
    double k = Store(2.0L * t * g);
    const double z = Store(1.0L / zeta);
    double f = Store(static_cast<long double>(Polynomial(kAiNumerator, z)) /
                     Polynomial(kAiDenominator, z));
    ai = Store(static_cast<long double>(kInvSqrtPi) * f / k);
    if (!(x > kBiAsymptoticAbove)) return false;
    f = Store(static_cast<long double>(z) * Polynomial(kBiNumerator, z) /
              Polynomial(kBiDenominator, z));
    k = Store(static_cast<long double>(kInvSqrtPi) * g);
    bi = Store((1.0L + f) * k / t);
    return true;
}

// f and g summed term by term in this exact order; Ai only when aiDone is false.
void MaclaurinSeries(double x, bool aiDone, double& ai, double& bi)
{
    double f = 1;
    double g = x;
    double t = 1;
    double u = 1;
    double v = x;
    double k = 1;
    const double z = Store(static_cast<long double>(x) * x * x);
    while (t > kSeriesTolerance) {
        u = Store(static_cast<long double>(u) * z);
        k = Store(k + 1.0L);
        u = Store(u / static_cast<long double>(k));
        v = Store(static_cast<long double>(v) * z);
        k = Store(k + 1.0L);
        v = Store(v / static_cast<long double>(k));
        u = Store(u / static_cast<long double>(k));
        f = Store(static_cast<long double>(f) + u);
        k = Store(k + 1.0L);
        v = Store(v / static_cast<long double>(k));
        g = Store(static_cast<long double>(g) + v);
        t = Store(std::fabs(Divide(u, f)));
    }
    u = Store(static_cast<long double>(kAiAtZero) * f);
    v = Store(static_cast<long double>(kMinusAiSlopeAtZero) * g);
    if (!aiDone) ai = Store(static_cast<long double>(u) - v);
    bi = Store(kSqrt3 * (static_cast<long double>(u) + v));
}

}  // namespace

bool BeyondAiryCutOff(double x)
{
    return x > kCutOff;
}

void Airy(double x, double& ai, double& bi)
{
    if (BeyondAiryCutOff(x)) {
        ai = 0;
        bi = kBiCutOffValue;
        return;
    }
    if (x < kOscillatoryBelow) {  // x < -2.09: oscillatory form
        OscillatoryForm(x, ai, bi);
        return;
    }
    bool aiDone = false;
    if (x > kExponentialAbove) {  // x > 2.09: exponential form for Ai, above 8.3203353 for Bi too
        if (ExponentialForm(x, ai, bi)) return;
        aiDone = true;
    }
    // -2.09 <= x <= 8.3203353: the series, for Bi only above 2.09
    MaclaurinSeries(x, aiDone, ai, bi);
}

}  // namespace quaternionen
