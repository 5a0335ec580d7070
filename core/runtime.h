// The run-time layer under the engine: the 80-bit extended type, the floating-point faults and
// the platform's elementary functions with the behaviour the calculator relies on.
//
// A fault is raised before the faulting operation takes effect: nothing after it happens, and what
// was stored before it stays. Faults are detected by checking operands and results, never by
// hardware traps.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace quaternionen {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended type with a 64-bit mantissa");
static_assert(std::numeric_limits<double>::is_iec559);

enum class FaultKind : std::uint8_t {
    Overflow,           // a result beyond the range of its type
    ZeroDivide,         // floating-point division of a non-zero value by zero, or ln 0
    InvalidOperation,   // 0/0, ln or square root of a negative, conversion out of range, ...
    IntegerZeroDivide,  // integer division by zero
};

// The exception that ends the current evaluation or calculation run.
struct FloatFault {
    FaultKind kind;
};

// The fault's text in Windows-1252, without the full stop.
const char* FaultText(FaultKind kind);

// The message a fault is reported with: its text and a full stop ("Gleitkomma\xFC" "berlauf.").
std::string FaultMessage(FaultKind kind);

[[noreturn]] void RaiseFault(FaultKind kind);

// Rounds an 80-bit value to a stored double; a value beyond the double range is an overflow.
// Stores happen at almost every step of the engine, so this and Checked stay inline.
inline double Store(long double v)
{
    if (std::isnan(v)) RaiseFault(FaultKind::InvalidOperation);
    const double d = static_cast<double>(v);
    if (std::isinf(d)) RaiseFault(FaultKind::Overflow);
    return d;
}

// Passes on a finite 80-bit result; an infinity is an overflow, a NaN an invalid operation.
inline long double Checked(long double v)
{
    if (std::isnan(v)) RaiseFault(FaultKind::InvalidOperation);
    if (std::isinf(v)) RaiseFault(FaultKind::Overflow);
    return v;
}

// a / b in 80 bits; a zero divisor faults (0/0 invalid, otherwise division by zero).
long double Divide(long double a, long double b);

// The platform's elementary functions, 80 bits in and out.
long double Sqrt(long double x);  // x < 0: invalid
long double Ln(long double x);    // x = 0: division by zero; x < 0: invalid
long double Exp(long double x);   // beyond the 80-bit range: overflow
long double ArcTan(long double x);
long double ArcTan2(long double y, long double x);
// The separate sine, cosine and tangent; the C library reduces every argument exactly.
long double Sin(long double x);
long double Cos(long double x);
long double Tan(long double x);
// The sine and cosine with the cut of the floating-point unit's range: 0 for |x| >= 2^63.
long double SinBelowTwoTo63(long double x);
long double CosBelowTwoTo63(long double x);
// The combined sine and cosine: |x| >= 2^63 is an invalid operation.
void SinCos(long double x, long double& sine, long double& cosine);

// Conversions to a 64-bit integer; a value outside its range is an invalid operation.
std::int64_t RoundToInt64(long double x);  // to nearest, ties to even
std::int64_t TruncToInt64(long double x);  // toward zero
// Round to the nearest whole number, ties to even, staying in 80 bits.
long double RoundWhole(long double x);

}  // namespace quaternionen
