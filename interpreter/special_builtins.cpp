#include "interpreter/special_builtins.h"

#include <cmath>

#include "interpreter/builtins.h"
#include "special/airy.h"
#include "special/dispatcher.h"
#include "special/gamma.h"
#include "special/integrals.h"
#include "special/jacobi.h"
#include "special/totient.h"

#include "core/runtime.h"

namespace quaternionen {

namespace {

// A routine's value, with the code that stands for its status in this built-in: the codes differ
// by built-in (Si out of range is a domain error, EULERPHI out of range a syntax error).
double Reported(EvalContext& ctx, SpecialValue result, EvalErrorCode failureCode)
{
    if (result.status != SpecialStatus::Ok) ctx.Fail(failureCode);
    return result.value;
}

// B(x, P) = Γ(x)·Γ(P)/Γ(x + P); a zero denominator, a pole of Γ included, fails with code 4.
double Beta(EvalContext& ctx, double x)
{
    const double p = ReadP(ctx);
    const double s = Store(static_cast<long double>(x) + p);
    const double g = Reported(ctx, Gamma(s), kEvalTooLarge);
    if (g == 0) {
        ctx.Fail(kEvalTooLarge);
        return 0;
    }
    const double a = Reported(ctx, Gamma(x), kEvalTooLarge);
    const double b = Reported(ctx, Gamma(p), kEvalTooLarge);
    return Store(static_cast<long double>(b) * a / g);
}

// Only a failure of the routine itself writes a code; an earlier code stays.
double ThroughDispatcher(EvalContext& ctx, SpecialFunctionNumber number, double x)
{
    return Reported(ctx, EvalSpecialFunction(number, x), kEvalTooLarge);
}

enum class AiryPart { Ai, Bi };

// Beyond the cut-off Bi is only the stand-in 1e10 for a larger value, so BI reports it as too
// large; Ai's 0 there is true to double precision.
double AiryValue(EvalContext& ctx, AiryPart part, double x)
{
    double ai = 0;
    double bi = 0;
    Airy(x, ai, bi);
    if (part == AiryPart::Ai) return ai;
    if (BeyondAiryCutOff(x)) ctx.Fail(kEvalTooLarge);
    return bi;
}

enum class JacobiPart { Sn, Cn, Dn };

// Below this magnitude sn, cn and dn are u, 1 and 1 to double precision, while the routine's
// ascending recurrence would overflow on the squared cotangent of u.
constexpr double kJacobiTinyArgument = 0x1p-500;

// The complementary parameter is 1 - Q·Q; Q is never assigned, so in practice it is 1.
double JacobiValue(JacobiPart part, double u)
{
    const double mc = Store(1.0L - static_cast<long double>(Session::kQ) * Session::kQ);
    double sn = u;
    double cn = 1;
    double dn = 1;
    if (u == 0 || std::fabs(u) >= kJacobiTinyArgument) JacobiElliptic(u, mc, sn, cn, dn);
    switch (part) {
    case JacobiPart::Sn: return sn;
    case JacobiPart::Cn: return cn;
    case JacobiPart::Dn: return dn;
    }
    return 0;
}

}  // namespace

double EvaluateSpecialBuiltin(EvalContext& ctx, std::int32_t code, double x)
{
    switch (code) {
    case kGamma: return Reported(ctx, Gamma(x), kEvalTooLarge);
    case kBeta: return Beta(ctx, x);
    case kSi: return Reported(ctx, SineIntegral(x), kEvalArithmetic);
    case kCi: return Reported(ctx, CosineIntegral(x), kEvalArithmetic);
    case kEi: return Reported(ctx, ExponentialIntegral(x), kEvalArithmetic);
    case kEulerphi: return Reported(ctx, EulerPhi(x), kEvalSyntax);
    case kGammaln: return ThroughDispatcher(ctx, kSpecialLogGamma, x);
    case kBessj0: return ThroughDispatcher(ctx, kSpecialBesselJ0, x);
    case kBessj1: return ThroughDispatcher(ctx, kSpecialBesselJ1, x);
    case kDigamma: return ThroughDispatcher(ctx, kSpecialDigamma, x);
    case kAi: return AiryValue(ctx, AiryPart::Ai, x);
    case kBi: return AiryValue(ctx, AiryPart::Bi, x);
    case kSn: return JacobiValue(JacobiPart::Sn, x);
    case kCn: return JacobiValue(JacobiPart::Cn, x);
    case kDn: return JacobiValue(JacobiPart::Dn, x);
    }
    // Not one of the special built-ins: the dispatch never sends such a code here.
    ctx.Fail(kEvalSyntax);
    return 0;
}

}  // namespace quaternionen
