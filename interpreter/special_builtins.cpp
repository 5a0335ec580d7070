#include "interpreter/special_builtins.h"

#include <cmath>

#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"
#include "special/airy.h"
#include "special/dispatcher.h"
#include "special/gamma_integrals.h"
#include "special/jacobi.h"

#include "core/runtime.h"

namespace {

// B(x, P) = Γ(x)·Γ(P)/Γ(x + P); a zero denominator, a pole of Γ included, fails with code 4.
double Beta(double x)
{
    const double s = Store(static_cast<long double>(x) + P);
    const double g = Gamma(s);
    if (g == 0) {
        EvalError = kEvalTooLarge;
        return 0;
    }
    const double a = Gamma(x);
    const double b = Gamma(P);
    return Store(static_cast<long double>(b) * a / g);
}

// Only a failure of the routine itself writes a code; an earlier code stays.
double ThroughDispatcher(SpecialFunctionNumber number, double x)
{
    bool failed = false;
    const double value = EvalSpecialFunction(number, failed, x, 0);
    if (failed) EvalError = kEvalTooLarge;
    return value;
}

enum class AiryPart { Ai, Bi };

// Beyond the cut-off Bi is only the stand-in 1e10 for a larger value, so BI reports it as too
// large; Ai's 0 there is true to double precision.
double AiryValue(AiryPart part, double x)
{
    double ai = 0;
    double bi = 0;
    Airy(x, ai, bi);
    if (part == AiryPart::Ai) return ai;
    if (BeyondAiryCutOff(x)) EvalError = kEvalTooLarge;
    return bi;
}

enum class JacobiPart { Sn, Cn, Dn };

// Below this magnitude sn, cn and dn are u, 1 and 1 to double precision, while the routine's
// ascending recurrence would overflow on the squared cotangent of u.
constexpr double kJacobiTinyArgument = 0x1p-500;

// The complementary parameter is 1 - Q·Q; Q is never assigned, so in practice it is 1.
double JacobiValue(JacobiPart part, double u)
{
    const double mc = Store(1.0L - static_cast<long double>(Q) * Q);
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

double EvaluateSpecialBuiltin(std::int32_t code, double x)
{
    switch (code) {
    case kGamma: return Gamma(x);
    case kBeta: return Beta(x);
    case kSi: return SineIntegral(x);
    case kCi: return CosineIntegral(x);
    case kEi: return ExponentialIntegral(x);
    case kEulerphi: return EulerPhi(x);
    case kGammaln: return ThroughDispatcher(kSpecialLogGamma, x);
    case kBessj0: return ThroughDispatcher(kSpecialBesselJ0, x);
    case kBessj1: return ThroughDispatcher(kSpecialBesselJ1, x);
    case kDigamma: return ThroughDispatcher(kSpecialDigamma, x);
    case kAi: return AiryValue(AiryPart::Ai, x);
    case kBi: return AiryValue(AiryPart::Bi, x);
    case kSn: return JacobiValue(JacobiPart::Sn, x);
    case kCn: return JacobiValue(JacobiPart::Cn, x);
    case kDn: return JacobiValue(JacobiPart::Dn, x);
    }
    // Not one of the special built-ins: the dispatch never sends such a code here.
    EvalError = kEvalSyntax;
    return 0;
}
