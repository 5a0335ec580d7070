// The binary operators of the expression language. Each works in 80 bits on its two stored
// operands and stores its result once; the guarded cases write a code and return a substitute.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/cancel.h"
#include "core/constants.h"
#include "core/runtime.h"
#include "interpreter/grammar.h"

namespace quaternionen {

namespace {

constexpr unsigned char kDot = 0xB7;  // "·", a second product sign

constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;

// Exclusive bound on the exponent of the step-by-step whole power.
constexpr double kWholeExponentBound = 2147483647;
// Beyond this the binomial loop would run for hours (and forever from 2^53 on, where b − 1 = b).
constexpr double kLargestBinomialLower = 16777216;

// Largest |y · ln |a|| that the power ("^") and the root ("\") accept; a negative base is held
// to the root's limit for both.
constexpr long double kPowerLimit = 16;
constexpr long double kRootLimit = 15;

double Guarded(EvalContext& ctx, EvalErrorCode code, double substitute)
{
    ctx.Fail(code);
    return substitute;
}

// Rounds a running product to a double; the overflow fault goes through Store.
double StoreProduct(long double product)
{
    const double stored = static_cast<double>(product);
    return std::isfinite(stored) ? stored : Store(product);
}

double GeometricMean(EvalContext& ctx, double a, double b)
{
    const long double product = static_cast<long double>(a) * b;
    if (product < 0) return Guarded(ctx, kEvalArithmetic, 0);
    return Store(Sqrt(product));
}

// The guard looks at the operands, not at the product.
double Product(EvalContext& ctx, double a, double b)
{
    if (std::fabs(a) >= kEvalLimit || std::fabs(b) >= kEvalLimit) return Guarded(ctx, kEvalArithmetic, kEvalLimit);
    return Store(static_cast<long double>(a) * b);
}

double Quotient(EvalContext& ctx, double a, double b)
{
    if (b == 0) return Guarded(ctx, kEvalArithmetic, kEvalLimit);
    return Store(Divide(a, b));
}

// The remainder of the operands rounded to whole numbers, with the sign of the dividend.
double Remainder(EvalContext& ctx, double a, double b)
{
    if (b == 0) return Guarded(ctx, kEvalArithmetic, kEvalLimit);
    if (std::fabs(a) >= kTwoTo63 || std::fabs(b) >= kTwoTo63) RaiseFault(FaultKind::InvalidOperation);
    const std::int64_t ra = RoundToInt64(a);
    const std::int64_t rb = RoundToInt64(b);
    if (rb == 0) RaiseFault(FaultKind::IntegerZeroDivide);
    return Store(static_cast<long double>(ra % rb));
}

// The sign that a zero product takes over the binomial rounds still to come: a round with the
// current lower b > 0 runs ceil(b) times, and each round whose upper a carries a minus sign
// flips it. The upper a counts down by exactly 1 while it is a whole step above 0 and below 2^53;
// from 2^53 on it cannot reach 0 within the 2^24 rounds that are possible at most.
double ZeroAfterBinomialRounds(double zero, double a, double b)
{
    const auto rounds = static_cast<std::int64_t>(std::ceil(b));
    std::int64_t positiveRounds = 0;
    if (!std::signbit(a))
        positiveRounds = a >= 0x1p53 ? rounds : std::min(rounds, static_cast<std::int64_t>(a) + 1);
    const bool flips = (rounds - positiveRounds) % 2 != 0;
    return flips ? -zero : zero;
}

// a over b: r := r·a/b for b, b − 1, ... while b stays above 0. The lower b must be a whole
// number, and a over 0 is 1.
double Binomial(EvalContext& ctx, double a, double b)
{
    if (b == 0) return 1;
    if (b < 0 || std::trunc(b) != b) return Guarded(ctx, kEvalArithmetic, kEvalLimit);
    if (b > kLargestBinomialLower) return Guarded(ctx, kEvalArithmetic, kEvalLimit);
    double r = 1;
    std::uint64_t round = 0;
    do {
        CheckCancel(ctx.cancel, ++round);
        if (ctx.error == kEvalOk) {
            // From here on each round gives r back unchanged (a/b = 1), or keeps r at zero.
            if (a == b) break;
            if (r == 0) {
                r = ZeroAfterBinomialRounds(r, a, b);
                break;
            }
        }
        r = Store(static_cast<long double>(r) * a / b);
        if (r > kEvalLimit) ctx.Fail(kEvalArithmetic);
        a = Store(static_cast<long double>(a) - 1);
        b = Store(static_cast<long double>(b) - 1);
    } while (b > 0 && ctx.error == kEvalOk);
    return ctx.error != kEvalOk ? kEvalLimit : r;
}

// Once a round leaves |r| unchanged, every later round does too; a negative base then only
// flips the sign, once per round.
double PowerWithFixedMagnitude(EvalContext& ctx, double r, double a, std::int64_t roundsLeft)
{
    if (roundsLeft == 0 || !std::signbit(a)) return r;
    if (-r > kEvalLimit) return Guarded(ctx, kEvalTooLarge, kEvalLimit);
    return roundsLeft % 2 == 0 ? r : -r;
}

// The whole power may take 2^31 rounds, so a round normally runs on the double unit: the double
// product p = r·a equals the 80-bit product rounded to a double unless the 80-bit rounding lands
// exactly on a midpoint between two doubles. That needs the exact product within 2^-11 of a half
// unit of p's last place from p; the exact error of p tells, and those rare rounds, and every
// round outside the range where the error is exact, go through the 80-bit product.

struct SplitDouble {
    double high;
    double low;
};

// Veltkamp's split into two halves of 26 bits each, whose products are exact.
SplitDouble Split(double x)
{
    constexpr double kSplitter = 0x1p27 + 1;
    const double c = kSplitter * x;
    const double high = c - (c - x);
    return {high, x - high};
}

// The exact error of a product p = r·a rounded in the normal range: r·a = p + error.
// Dekker's way, with the base split once.
struct SplitProductError {
    SplitDouble a;

    double operator()(double r, double p) const
    {
        const SplitDouble s = Split(r);
        return ((s.high * a.high - p) + s.high * a.low + s.low * a.high) + s.low * a.low;
    }
};

// The same error in one fused multiply-add, which rounds r·a − p only once; r·a − p is a double
// in the normal range, so that rounding is exact.
struct FusedProductError {
    double a;

    double operator()(double r, double p) const { return std::fma(r, a, -p); }
};

constexpr std::uint64_t kExponentBits = 0x7FF0000000000000;
constexpr std::uint64_t kFractionBits = 0x000FFFFFFFFFFFFF;
constexpr int kFractionWidth = 52;

// Magnitudes from 2^-900 to below 2^901, where neither the split nor the partial products leave
// the normal range; tested on the biased exponent.
constexpr std::uint64_t kLowestExactExponent = 1023 - 900;
constexpr std::uint64_t kExactExponentCount = 1801;

bool InExactErrorRange(std::uint64_t bits)
{
    const std::uint64_t exponent = (bits & kExponentBits) >> kFractionWidth;
    return exponent - kLowestExactExponent < kExactExponentCount;
}

bool InExactErrorRange(double x)
{
    return InExactErrorRange(std::bit_cast<std::uint64_t>(x));
}

// Whether the 80-bit rounding of p + error might fall on a midpoint, so that p is not the stored
// 80-bit product. Below a power of two the doubles lie twice as close, which the test leaves to
// the 80-bit path as well.
bool MayRoundThroughMidpoint(std::uint64_t bits, double error)
{
    // Half a unit in the last place, less a margin of 2^-10 of it (twice the 80-bit reach).
    constexpr double kNearHalfUnit = 0x1p-53 * (1 - 0x1p-10);
    if ((bits & kFractionBits) == 0) return true;
    const double binade = std::bit_cast<double>(bits & kExponentBits);
    return std::fabs(error) >= binade * kNearHalfUnit;
}

// a^y for a whole y > 4 as y − 1 = rounds multiplications, each rounded to a double; only a
// product above +kEvalLimit stops it. Both ways of taking the product error give the exact error,
// so they take the same path in every round.
template <typename ProductError>
[[gnu::always_inline]] inline double WholePowerRounds(EvalContext& ctx, double a, std::int64_t rounds,
                                                   ProductError productError)
{
    const long double base = a;
    const bool exactErrors = InExactErrorRange(a);
    double r = a;
    bool rInRange = exactErrors;
    for (std::int64_t done = 1; done <= rounds; ++done) {
        CheckCancel(ctx.cancel, static_cast<std::uint64_t>(done));
        const double p = r * a;
        const auto bits = std::bit_cast<std::uint64_t>(p);
        double next;
        if (rInRange && InExactErrorRange(bits) && !MayRoundThroughMidpoint(bits, productError(r, p))) {
            next = p;
        } else {
            next = StoreProduct(r * base);
            rInRange = exactErrors && InExactErrorRange(next);
        }
        if (next > kEvalLimit) return Guarded(ctx, kEvalTooLarge, kEvalLimit);
        if (std::fabs(next) == std::fabs(r)) return PowerWithFixedMagnitude(ctx, next, a, rounds - done);
        r = next;
    }
    return r;
}

[[gnu::target("fma")]] double WholePowerFused(EvalContext& ctx, double a, std::int64_t rounds)
{
    return WholePowerRounds(ctx, a, rounds, FusedProductError{a});
}

double WholePowerSplit(EvalContext& ctx, double a, std::int64_t rounds)
{
    return WholePowerRounds(ctx, a, rounds, SplitProductError{Split(a)});
}

double WholePower(EvalContext& ctx, double a, double y)
{
    static const bool hasFusedMultiplyAdd = __builtin_cpu_supports("fma");
    const std::int64_t rounds = static_cast<std::int64_t>(y) - 1;
    return hasFusedMultiplyAdd ? WholePowerFused(ctx, a, rounds) : WholePowerSplit(ctx, a, rounds);
}

// The steps shared by "^" and "\"; limit bounds |y · ln |a|| for a positive base.
double Power(EvalContext& ctx, double a, double y, long double limit)
{
    // An arithmetic error earlier in the text fails every later power.
    if (ctx.error > kEvalSyntax) return Guarded(ctx, kEvalArithmetic, 0);

    const long double x = a;
    if (y == 0) return 1;
    if (y == 1) return a;
    if (y == 2) return Store(x * x);
    if (y == 3) return Store(x * x * x);
    if (y == 4) return Store((x * x) * (x * x));
    if (y > 4 && std::fabs(y) < kWholeExponentBound && std::trunc(y) == y) return WholePower(ctx, a, y);

    // 0 to a negative power is 1/0.
    if (a == 0) return y < 0 ? Guarded(ctx, kEvalArithmetic, 0) : 0;
    const long double exponent = y * Ln(std::fabs(x));
    const long double t = std::fabs(exponent);
    if (t > limit) return Guarded(ctx, kEvalArithmetic, 0);
    if (a > 0) return Store(Exp(exponent));

    // A negative base takes whole exponents only; the test converts y to a 64-bit integer.
    if (std::fabs(y) >= kTwoTo63) RaiseFault(FaultKind::InvalidOperation);
    const std::int64_t whole = TruncToInt64(y);
    if (static_cast<double>(whole) != y || std::llabs(whole) >= kTwoTo31) return Guarded(ctx, kEvalArithmetic, 0);
    if (t > kRootLimit) return Guarded(ctx, kEvalArithmetic, 0);
    const long double magnitude = Exp(exponent);
    return Store(whole % 2 == 0 ? magnitude : -magnitude);
}

// a \ b is a^(1/b).
double Root(EvalContext& ctx, double a, double b)
{
    if (b == 0) return Guarded(ctx, kEvalArithmetic, 0);
    const double y = Store(Divide(1.0L, b));
    return Power(ctx, a, y, kRootLimit);
}

}  // namespace

double ApplyOperator(EvalContext& ctx, char op, double a, double b)
{
    const long double x = a;
    switch (static_cast<unsigned char>(op)) {
    case '+': return Store(x + b);
    case '-': return Store(x - b);
    case '&': return Store((x + b) / 2);
    case '#': return GeometricMean(ctx, a, b);
    case '<': return a <= b ? a : b;
    case '>': return a <= b ? b : a;
    case ';':
        ctx.session.p = b;
        return a;
    case '*':
    case kDot: return Product(ctx, a, b);
    case '/': return Quotient(ctx, a, b);
    case '%': return Remainder(ctx, a, b);
    case '~': return Binomial(ctx, a, b);
    case '^': return Power(ctx, a, b, kPowerLimit);
    case '\\': return Root(ctx, a, b);
    default: return 0;
    }
}

}  // namespace quaternionen
