#include "calculator/decimal_digits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quaternionen {

namespace {

// Every double is a multiple of 2^-1074, so this many decimals hold its exact value.
constexpr int kMaxExactFractionDigits = 1074;
constexpr int kMantissaBits = 52;

// Decimals that hold the exact value of |x|: its lowest bit is at most 52 places below its
// leading bit, and never below 2^-1074.
int ExactFractionDigits(double magnitude)
{
    if (magnitude == 0) return 0;
    return std::clamp(kMantissaBits - std::ilogb(magnitude), 0, kMaxExactFractionDigits);
}

bool RoundsUp(const DecimalDigits& d, std::size_t keep, Rounding mode)
{
    const char next = d.digits[keep];
    if (mode == Rounding::HalfUp || next != '5') return next >= '5';
    const bool aboveHalf = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool lastKeptOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    return aboveHalf || lastKeptOdd;
}

}  // namespace

DecimalDigits ExactMagnitude(double x)
{
    const double magnitude = std::fabs(x);
    std::array<char, 1500> buffer;
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::fixed, ExactFractionDigits(magnitude));
    if (ec != std::errc()) std::abort();  // the buffer holds the longest double
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const auto point = std::min(text.find('.'), text.size());
    DecimalDigits d;
    d.pointPos = static_cast<int>(point);
    d.digits.assign(text.substr(0, point));
    if (point < text.size()) d.digits.append(text.substr(point + 1));
    return d;
}

void RoundDigits(DecimalDigits& d, int keep, Rounding mode)
{
    if (keep < 0) {  // the whole value lies below a tenth of the last place kept
        d.digits.assign(static_cast<std::size_t>(d.pointPos), '0');
        return;
    }
    const auto kept = static_cast<std::size_t>(keep);
    if (kept >= d.digits.size()) return;
    const bool up = RoundsUp(d, kept, mode);
    d.digits.resize(kept);
    if (up) {
        std::size_t i = kept;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[i - 1];
        }
    }
    if (d.digits.size() < static_cast<std::size_t>(d.pointPos)) d.digits.resize(static_cast<std::size_t>(d.pointPos), '0');
}

}  // namespace quaternionen
