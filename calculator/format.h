// The text of numbers and quaternions in the result list: decimal comma, explicit signs, at most
// four decimals, exponent form from 1e8 upwards. Texts are Windows-1252.
#pragma once

#include <string>
#include <string_view>

#include "quaternion/quaternion.h"

namespace quaternionen {

// The run-time's fixed-form conversion: |x| rounded half up to `decimals` decimals (after the
// 18-digit rounding below), a "-" for a negative sign, "." as the point, blanks on the left up to
// `width` characters.
std::string FixedFormText(double x, int width, int decimals);

// The run-time's exponent-form conversion: sign or blank, max(2, min(18, width - 8)) significant
// digits rounded half up, "E", the exponent's sign and four exponent digits (" 1.235E+0008").
// The width only selects the digits; the text is not padded.
std::string ExponentFormText(double x, int width);

// Both conversions first round the exact decimal value to 18 digits, to nearest with ties to
// even: for magnitudes below 10 the 18 digits count from the units digit (17 decimals), otherwise
// from the first significant digit. Only then do they round half up to the digits they show.

// The shortest decimal that reads back as the same double, with "." as the point ("0.1",
// "6.123233995736766e-17").
std::string ShortestText(double x);
// The same text in the caller's buffer, for output paths that write many numbers.
std::string_view ShortestText(double x, char (&buffer)[32]);

// A value as a field's text that reads back as the same double: the shortest such decimal (the
// fewest significant digits, ShortestText's) written out in fixed notation, as fields take no
// exponent, with a decimal comma; zeros are written "0" ("0,1", "-2", "0,30000000000000004",
// "10000000000"). Finite values only.
std::string FieldTextOf(double x);

// Fixed form with trailing zeros stripped and a decimal comma; "-0" becomes "0".
std::string FormatNumber(double x, int width, int decimals);

// FormatNumber with an explicit sign; a text "0" becomes "+0".
std::string FormatSigned(double x, int width, int decimals);

// One quaternion component: exponent form from |x| >= 1e8 ("+ 1,235E+0008"), otherwise four
// decimals ("+12,5").
std::string FormatComponent(double x);

// The whole quaternion, zero components left out ("1 -2 ·i -1 ·j +4 ·k", "0").
std::string QuaternionText(const Quaternion& q);

}  // namespace quaternionen
