/*
 * Implements the fault texts and the checked 80-bit arithmetic and elementary functions that the
 * header declares. Operands are tested before the platform call. Where a result can leave the
 * range, it passes through Checked, so an infinity or NaN ends the evaluation as a FloatFault
 * instead of being stored. The conversions to 64-bit integers round or truncate first and only
 * then test the range.
 */
#include "core/runtime.h"

#include <cfenv>
#include <cmath>

#include "core/constants.h"

namespace quaternionen {

namespace {

bool OutsideInt64(long double x)
{
    // Written as a negation so that a NaN, for which both comparisons fail, also counts as
    // outside. -2^63 itself fits; 2^63 does not.
    return !(x >= -kTwoTo63 && x < kTwoTo63);
}

}  // namespace

const char* FaultText(FaultKind kind)
{
    switch (kind) {
    // The literal is split in two so that the hex escape cannot take in the letters after it,
    // which are themselves hex digits.
    case FaultKind::Overflow: return "Gleitkomma\xFC" "berlauf";
    case FaultKind::ZeroDivide: return "Gleitkommadivision durch Null";
    case FaultKind::InvalidOperation: return "Ung\xFCltige Gleitkommaoperation";
    case FaultKind::IntegerZeroDivide: return "Division durch Null";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

std::string FaultMessage(FaultKind kind)
{
    return std::string(FaultText(kind)) + '.';
}

void RaiseFault(FaultKind kind)
{
    throw FloatFault{kind};
}

long double Divide(long double a, long double b)
{
    // 0/0 and NaN/0 are invalid operations; any other value over zero, such as 1/0, is a division
    // by zero.
    if (b == 0) RaiseFault(a == 0 || std::isnan(a) ? FaultKind::InvalidOperation : FaultKind::ZeroDivide);
    return Checked(a / b);
}

long double Sqrt(long double x)
{
    if (x < 0) RaiseFault(FaultKind::InvalidOperation);
    return Checked(sqrtl(x));
}

long double Ln(long double x)
{
    if (x == 0) RaiseFault(FaultKind::ZeroDivide);
    if (x < 0) RaiseFault(FaultKind::InvalidOperation);
    return Checked(logl(x));
}

long double Exp(long double x)
{
    // The argument is checked as well, so an infinite input faults rather than giving exp(-inf) =
    // 0.
    return Checked(expl(Checked(x)));
}

long double ArcTan(long double x)
{
    return atanl(Checked(x));
}

long double ArcTan2(long double y, long double x)
{
    return atan2l(Checked(y), Checked(x));
}

long double Sin(long double x)
{
    return sinl(Checked(x));
}

long double Cos(long double x)
{
    return cosl(Checked(x));
}

long double Tan(long double x)
{
    return tanl(Checked(x));
}

long double SinBelowTwoTo63(long double x)
{
    // Checked runs before the magnitude test, so a NaN or infinity faults instead of reading as 0.
    return std::fabs(Checked(x)) >= kTwoTo63 ? 0.0L : sinl(x);
}

long double CosBelowTwoTo63(long double x)
{
    return std::fabs(Checked(x)) >= kTwoTo63 ? 0.0L : cosl(x);
}

void SinCos(long double x, long double& sine, long double& cosine)
{
    // The test comes before either output is written, so on a fault the caller's sine and cosine
    // keep their old values.
    if (std::fabs(Checked(x)) >= kTwoTo63) RaiseFault(FaultKind::InvalidOperation);
    sine = sinl(x);
    cosine = cosl(x);
}

std::int64_t RoundToInt64(long double x)
{
    const long double r = RoundWhole(x);
    if (OutsideInt64(r)) RaiseFault(FaultKind::InvalidOperation);
    // The cast happens only after the range test, where the value is known to fit.
    return static_cast<std::int64_t>(r);
}

std::int64_t TruncToInt64(long double x)
{
    const long double t = truncl(x);
    if (OutsideInt64(t)) RaiseFault(FaultKind::InvalidOperation);
    return static_cast<std::int64_t>(t);
}

long double RoundWhole(long double x)
{
    // The default rounding mode is to nearest, ties to even, and nothing here changes it.
    return nearbyintl(Checked(x));
}

}  // namespace quaternionen
