// The exact decimal expansion of a double and its rounding to a number of digits: what the list's
// numbers and the rotations' reading texts are cut from, so that no value is rounded twice on the
// way to its text. Inside the calculator layer only.
#pragma once

#include <string>

namespace quaternionen {

// A non-negative decimal number: the digits, the first pointPos of them before the point.
struct DecimalDigits {
    std::string digits;
    int pointPos = 1;
};

enum class Rounding { NearestEven, HalfUp };

// The exact decimal expansion of |x|; a magnitude below 1 starts with the single integer digit 0.
DecimalDigits ExactMagnitude(double x);

// Keeps the first `keep` digits: integer digits behind them become zeros, fraction digits behind
// them are dropped. A carry out of the first digit adds a leading "1". A negative keep, a place
// above the first digit, leaves only the zeros before the point.
void RoundDigits(DecimalDigits& d, int keep, Rounding mode);

}  // namespace quaternionen
