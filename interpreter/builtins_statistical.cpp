// The normal density and distribution, random numbers and the reduction of hours into one day.
// Arithmetic runs in 80 bits; a value is rounded to a double where it is stored.
#include <cmath>

#include "core/constants.h"
#include "core/runtime.h"
#include "interpreter/builtins.h"

namespace quaternionen {

namespace {

constexpr std::uint32_t kRandomMultiplier = 134775813;
constexpr double kTwoToMinus32 = 0x1p-32;

std::uint32_t AdvanceRandomState(EvalContext& ctx)
{
    ctx.readsSession = true;
    std::uint32_t& state = ctx.session.randomState;
    state = state * kRandomMultiplier + 1;  // modulo 2^32 by the unsigned type
    return state;
}

// Beyond this the density's argument is clamped.
constexpr long double kClampLimit = 50;

// √(2π), but exactly this decimal.
constexpr long double kNormalDivisor = 2.506628274631L;
static_assert(kNormalDivisor == 0xA.06C98FFB13823A6p-2L, "the 80-bit value nearest 2.506628274631");

constexpr long double kOneThirtieth = 1.0L / 30;
static_assert(kOneThirtieth == 0x8.888888888888889p-8L, "the 80-bit value nearest 1/30");

constexpr long double kHoursPerDay = 24;

}  // namespace

double RandomReal(EvalContext& ctx)
{
    return AdvanceRandomState(ctx) * kTwoToMinus32;
}

std::int32_t RandomInteger(EvalContext& ctx, std::uint32_t range)
{
    const std::uint64_t product = static_cast<std::uint64_t>(AdvanceRandomState(ctx)) * range;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(product >> 32));
}

// The standard normal density.
double BuiltinNormalDensity(EvalContext& ctx, double x)
{
    const long double t = ClampedArgument(ctx, x, kClampLimit);
    return Store(Exp(-(t * t) / 2) / kNormalDivisor);
}

// The standard normal distribution function, approximated through a weighted mean (weights 7, 16,
// 7) of three Gaussians; within about 3e-5 of the exact value.
double BuiltinNormalCdf(EvalContext&, double x)
{
    const long double t = x;
    const long double s = -t * t;
    const long double a = 7 * Exp(s / 2);
    const long double b = 16 * Exp(s * (2 - Sqrt(2))) + a;
    const long double c = Exp(s) * (kQuarterPi * t * t + 7) + b;
    const double d = Store(0.5L * Sqrt(1 - c * kOneThirtieth));
    if (x < 0) return Store(0.5L - d);
    if (x == 0) return 0.5;
    return Store(0.5L + d);
}

// MCARLO(0) is a real in [0, 1); any other x draws a whole number below the low 32 bits of x's
// whole-number part. Truncating an x outside the 64-bit range faults before the state advances.
double BuiltinRandom(EvalContext& ctx, double x)
{
    if (x == 0) return RandomReal(ctx);
    const std::int64_t whole = TruncToInt64(x);
    return RandomInteger(ctx, static_cast<std::uint32_t>(whole));
}

// Hours reduced into one day: above 24 by steps of 24 into (0, 24], below 0 into [0, 24].
//
// The steps t − 24 and t + 24 are exact for |t| below 2^56, except the very last step up from a
// negative t, which rounds (a tiny negative x gives 24). The exact remainder of x modulo 24 gives
// the same value without stepping; for larger |x|, where steps would round or stall, it reduces x
// by whole multiples of 24 exactly and rounds once.
double BuiltinTime(EvalContext&, double x)
{
    const long double t = x;
    if (t > kHoursPerDay) {
        const long double rest = std::fmod(t, kHoursPerDay);
        return rest == 0 ? static_cast<double>(kHoursPerDay) : Store(rest);
    }
    if (t < 0) {
        const long double rest = std::fmod(t, kHoursPerDay);
        return rest == 0 ? 0.0 : Store(rest + kHoursPerDay);
    }
    return x;
}

}  // namespace quaternionen
