// Trigonometric and hyperbolic built-ins. Angles are in radians except for the argument of the
// degree variants. Arithmetic runs in 80 bits; a value is rounded to a double where it is stored.
#include <cmath>

#include "core/constants.h"
#include "core/runtime.h"
#include "interpreter/builtins.h"

namespace quaternionen {

namespace {

constexpr long double kDegreesPerHalfTurn = 180;

// Within this distance of 0 the arc cotangent is taken as pi/2 − arctan(x).
constexpr long double kNearZero = 1e-10L;
static_assert(kNearZero == 0xD.BE6FECEBDEDD5BFp-37L, "the 80-bit value nearest 1e-10");

// From this magnitude on SINH and COSH give kEvalLimit, and TANH its limit ±1.
constexpr long double kHyperbolicLimit = 50;

long double DegreesToRadians(double x)
{
    return (x * kPi) / kDegreesPerHalfTurn;
}

// asin(t) := atan2(t, √(1 − t²)) and acos(t) := atan2(√(1 − t²), t), for |t| ≤ 1.
long double ArcSine(long double t)
{
    return ArcTan2(t, Sqrt(1 - t * t));
}

long double ArcCosine(long double t)
{
    return ArcTan2(Sqrt(1 - t * t), t);
}

// Below this magnitude the hyperbolic primitives give their value at 0.
constexpr long double kZeroTolerance = 1e-16L;
static_assert(kZeroTolerance == 0xE.69594BEC44DE15Bp-57L, "the 80-bit value nearest 1e-16");

long double HyperbolicSine(long double t)
{
    if (std::fabs(t) <= kZeroTolerance) return 0;
    return (Exp(t) - Exp(-t)) / 2;
}

long double HyperbolicCosine(long double t)
{
    if (std::fabs(t) <= kZeroTolerance) return 1;
    return (Exp(t) + Exp(-t)) / 2;
}

long double HyperbolicTangent(long double t)
{
    if (std::fabs(t) <= kZeroTolerance) return 0;
    return HyperbolicSine(t) / HyperbolicCosine(t);
}

}  // namespace

double BuiltinSin(EvalContext&, double x)
{
    return Store(Sin(x));
}

double BuiltinCos(EvalContext&, double x)
{
    return Store(Cos(x));
}

// A pole, where the cosine is exactly 0, is a domain error.
double BuiltinTan(EvalContext& ctx, double x)
{
    if (Cos(x) == 0) return DomainError(ctx);
    return Store(Tan(x));
}

// A pole, where the sine is exactly 0, is a domain error; a tiny x overflows on storing.
double BuiltinCot(EvalContext& ctx, double x)
{
    const long double sine = Sin(x);
    if (sine == 0) return DomainError(ctx);
    return Store(Cos(x) / sine);
}

double BuiltinSec(EvalContext& ctx, double x)
{
    const long double cosine = Cos(x);
    if (cosine == 0) return DomainError(ctx);
    return Store(1 / cosine);
}

double BuiltinCsc(EvalContext& ctx, double x)
{
    const long double sine = Sin(x);
    if (sine == 0) return DomainError(ctx);
    return Store(1 / sine);
}

double BuiltinSinDegrees(EvalContext&, double x)
{
    return Store(Sin(DegreesToRadians(x)));
}

double BuiltinCosDegrees(EvalContext&, double x)
{
    return Store(Cos(DegreesToRadians(x)));
}

// The angle is rounded to a double first, so TANW(90) is a huge value rather than a pole.
double BuiltinTanDegrees(EvalContext& ctx, double x)
{
    const double a = Store(DegreesToRadians(x));
    if (Cos(a) == 0) return DomainError(ctx);
    return Store(Tan(a));
}

double BuiltinCotDegrees(EvalContext& ctx, double x)
{
    const double a = Store(DegreesToRadians(x));
    const long double sine = Sin(a);
    if (sine == 0) return DomainError(ctx);
    return Store(Cos(a) / sine);
}

// At ±1 the arc sine is ±kHalfPiDouble, the double nearest pi/2.
double BuiltinArcsin(EvalContext& ctx, double x)
{
    if (std::fabs(x) < 1) return Store(ArcSine(x));
    if (x == 1) return kHalfPiDouble;
    if (x == -1) return -kHalfPiDouble;
    return DomainError(ctx);
}

double BuiltinArccos(EvalContext& ctx, double x)
{
    if (std::fabs(x) > 1) return DomainError(ctx);
    return Store(ArcCosine(x));
}

double BuiltinArctan(EvalContext&, double x)
{
    return Store(ArcTan(x));
}

double BuiltinArccot(EvalContext&, double x)
{
    const long double t = x;
    if (std::fabs(t) > kNearZero) return Store(ArcTan(1 / t));
    return Store(kHalfPi - ArcTan(t));
}

// In [0, π]: negative arguments take the supplement.
double BuiltinArcsec(EvalContext& ctx, double x)
{
    if (std::fabs(x) < 1) return DomainError(ctx);
    const long double t = x;
    const double a = Store(ArcTan(Sqrt((t - 1) * (t + 1))));
    if (x > 0) return a;
    return Store(kPi - a);
}

double BuiltinArccsc(EvalContext& ctx, double x)
{
    if (x >= 1 || x <= -1) return Store(ArcSine(1 / static_cast<long double>(x)));
    return DomainError(ctx);
}

// The arc tangent moved into [0, π).
double BuiltinArctanFromZeroToPi(EvalContext&, double x)
{
    double a = Store(ArcTan(x));
    if (a < 0) a = Store(a + kPi);
    return a;
}

// Non-negative arguments give asin(x), negative ones π/2 − asin(x); both ends give +π/2.
double BuiltinArcsinVariant(EvalContext& ctx, double x)
{
    if (std::fabs(x) < 1) {
        const long double t = x;
        double a = Store(ArcTan(t / Sqrt(1 - t * t)));
        if (a < 0) a = Store(kHalfPi - a);
        return a;
    }
    if (x == 1 || x == -1) return kHalfPiDouble;
    return DomainError(ctx);
}

double BuiltinSinh(EvalContext& ctx, double x)
{
    if (std::fabs(x) >= kHyperbolicLimit) {
        ctx.Fail(kEvalArithmetic);
        return kEvalLimit;
    }
    return Store(HyperbolicSine(x));
}

double BuiltinCosh(EvalContext& ctx, double x)
{
    if (std::fabs(x) >= kHyperbolicLimit) {
        ctx.Fail(kEvalArithmetic);
        return kEvalLimit;
    }
    return Store(HyperbolicCosine(x));
}

// From 50 on tanh rounds to ±1 in doubles (it does so from about 19.1 on).
double BuiltinTanh(EvalContext&, double x)
{
    if (std::fabs(x) >= kHyperbolicLimit) return x > 0 ? 1 : -1;
    return Store(HyperbolicTangent(x));
}

// ln(t + √(t² + 1)) for t >= 0; a negative x takes the odd symmetry, since there the sum under
// the logarithm cancels.
double BuiltinArsinh(EvalContext&, double x)
{
    const long double t = std::fabs(x);
    const double magnitude = Store(Ln(t + Sqrt(t * t + 1)));
    return x < 0 ? -magnitude : magnitude;
}

double BuiltinArcosh(EvalContext& ctx, double x)
{
    if (x < 1) return DomainError(ctx);
    const long double t = x;
    return Store(Ln(t + Sqrt(t * t - 1)));
}

double BuiltinArtanh(EvalContext& ctx, double x)
{
    if (std::fabs(x) >= 1) return DomainError(ctx);
    const long double t = x;
    return Store(Ln((1 + t) / (1 - t)) / 2);
}

}  // namespace quaternionen
