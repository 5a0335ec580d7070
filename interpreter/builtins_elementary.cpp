// Powers, roots, exponentials, logarithms, rounding and sign. Arithmetic runs in 80 bits from the
// double argument; the value is rounded to a double once, when it is stored.
#include <cmath>

#include "core/runtime.h"
#include "interpreter/builtins.h"

namespace quaternionen {

namespace {

// Beyond this the exponential is clamped, and exponents of WP and EXPP are rejected.
constexpr long double kExponentLimit = 50;
constexpr double kFractionLimit = 1e10;

}  // namespace

double BuiltinSqr(EvalContext& ctx, double x)
{
    if (x == 0) return 0;
    if (std::fabs(x) >= kEvalLimit) {
        ctx.Fail(kEvalArithmetic);
        return kEvalLimit;
    }
    const long double t = x;
    return Store(t * t);
}

double BuiltinSqrt(EvalContext& ctx, double x)
{
    if (x < 0) return DomainError(ctx);
    return Store(Sqrt(x));
}

// Defined for every x: the cube root of a negative number is the negative root of its magnitude.
double BuiltinCubeRoot(EvalContext&, double x)
{
    if (x > 0) return Store(Exp(Ln(x) / 3));
    if (x == 0) return 0;
    return Store(-Exp(Ln(-static_cast<long double>(x)) / 3));
}

double BuiltinFourthRoot(EvalContext& ctx, double x)
{
    if (x > 0) return Store(Exp(Ln(x) / 4));
    if (x == 0) return 0;
    return DomainError(ctx);
}

// The root of degree P.
double BuiltinRootOfDegreeP(EvalContext& ctx, double x)
{
    if (x <= 0) return DomainError(ctx);
    if (ReadP(ctx) == 0) return DomainError(ctx);
    const long double t = Ln(x) / ReadP(ctx);
    if (std::fabs(t) >= kExponentLimit) return DomainError(ctx);
    return Store(Exp(t));
}

double BuiltinExp(EvalContext& ctx, double x)
{
    const long double t = ClampedArgument(ctx, x, kExponentLimit);
    return Store(Exp(t));
}

// P to the power x. The logarithm of P = 0 does not exist: there 0^x is 0, 1 or undefined.
double BuiltinPowerOfP(EvalContext& ctx, double x)
{
    if (ReadP(ctx) < 0) return DomainError(ctx);
    if (ReadP(ctx) == 0) {
        if (x < 0) return DomainError(ctx);
        return x == 0 ? 1 : 0;
    }
    const long double t = Ln(ReadP(ctx)) * x;
    if (t >= kExponentLimit) return DomainError(ctx);
    return Store(Exp(t));
}

double BuiltinLn(EvalContext& ctx, double x)
{
    if (x <= 0) return DomainError(ctx);
    return Store(Ln(x));
}

// ln(x)·log10(e), with the factor rounded to thirteen decimals: LG(10) is not exactly 1.
constexpr long double kDecimalFactor = 0.4342944819033L;
static_assert(kDecimalFactor == 0xD.E5BD8A937438FF3p-5L, "the 80-bit value nearest 0.4342944819033");

double BuiltinLg(EvalContext& ctx, double x)
{
    if (x <= 0) return DomainError(ctx);
    return Store(Ln(x) * kDecimalFactor);
}

// ln(x)·log2(e), with the factor rounded to twelve decimals.
constexpr long double kBinaryFactor = 1.442695040889L;
static_assert(kBinaryFactor == 0xB.8AA3B295C1D171Fp-3L, "the 80-bit value nearest 1.442695040889");

double BuiltinLd(EvalContext& ctx, double x)
{
    if (x <= 0) return DomainError(ctx);
    return Store(Ln(x) * kBinaryFactor);
}

// The logarithm of x to the base P.
double BuiltinLog(EvalContext& ctx, double x)
{
    if (x <= 0 || ReadP(ctx) <= 0 || ReadP(ctx) == 1) return DomainError(ctx);
    return Store(Ln(x) / Ln(ReadP(ctx)));
}

double BuiltinAbs(EvalContext&, double x)
{
    return std::fabs(x);
}

double BuiltinInt(EvalContext&, double x)
{
    return std::floor(x);
}

// x minus its whole-number part, so the fraction keeps the sign of x.
double BuiltinFrac(EvalContext& ctx, double x)
{
    if (std::fabs(x) >= kFractionLimit) return DomainError(ctx);
    const long double t = x;
    return Store(t - std::trunc(t));
}

double BuiltinSgn(EvalContext&, double x)
{
    if (x == 0) return 0;
    const long double t = x;
    return Store(t / std::fabs(t));
}

double BuiltinHeaviside(EvalContext&, double x)
{
    if (x == 0) return 0.5;
    const long double t = x;
    return Store((std::fabs(t) / t + 1) / 2);
}

}  // namespace quaternionen
