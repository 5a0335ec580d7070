#include "calculator/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace quaternionen {

namespace {

// Digits the conversions keep before they round to the digits they show.
constexpr int kConversionDigits = 18;
// Every double is a multiple of 2^-1074, so this many decimals hold its exact value.
constexpr int kMaxExactFractionDigits = 1074;
constexpr int kMantissaBits = 52;
constexpr int kExponentDigits = 4;
constexpr int kMinSignificant = 2;
constexpr int kMaxSignificant = 18;
// The exponent form has this many characters besides its significant digits.
constexpr int kExponentFormOverhead = 8;
constexpr long double kExponentFormFrom = 100000000.0L;

constexpr char kUnitSuffixI[] = " \xB7i";
constexpr char kUnitSuffixJ[] = " \xB7j";
constexpr char kUnitSuffixK[] = " \xB7k";

// A non-negative decimal number: the digits, the first pointPos of them before the point.
struct DecimalDigits {
    std::string digits;
    int pointPos = 1;
};

enum class Rounding { NearestEven, HalfUp };

// Decimals that hold the exact value of |x|: its lowest bit is at most 52 places below its
// leading bit, and never below 2^-1074.
int ExactFractionDigits(double magnitude)
{
    if (magnitude == 0) return 0;
    return std::clamp(kMantissaBits - std::ilogb(magnitude), 0, kMaxExactFractionDigits);
}

// The exact decimal expansion of |x|; a magnitude below 1 starts with the single integer digit 0.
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

bool RoundsUp(const DecimalDigits& d, std::size_t keep, Rounding mode)
{
    const char next = d.digits[keep];
    if (mode == Rounding::HalfUp || next != '5') return next >= '5';
    const bool aboveHalf = d.digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool lastKeptOdd = keep > 0 && (d.digits[keep - 1] - '0') % 2 == 1;
    return aboveHalf || lastKeptOdd;
}

// Keeps the first `keep` digits: integer digits behind them become zeros, fraction digits behind
// them are dropped. A carry out of the first digit adds a leading "1".
void RoundDigits(DecimalDigits& d, int keep, Rounding mode)
{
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
    if (d.digits.size() < static_cast<std::size_t>(d.pointPos)) d.digits.resize(d.pointPos, '0');
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
    return text;
}

// Infinities and NaN never reach the list (a fault stops the run first).
std::string NonFiniteText(double x)
{
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

void ReplaceFirstPointByComma(std::string& text)
{
    const auto point = text.find('.');
    if (point != std::string::npos) text[point] = ',';
}

}  // namespace

std::string FixedFormText(double x, int width, int decimals)
{
    if (!std::isfinite(x)) return PadLeft(NonFiniteText(x), width);
    DecimalDigits d = ExactMagnitude(x);
    RoundDigits(d, kConversionDigits, Rounding::NearestEven);
    RoundDigits(d, d.pointPos + decimals, Rounding::HalfUp);

    std::string text = std::signbit(x) ? "-" : "";
    text.append(d.digits, 0, d.pointPos);
    if (decimals > 0) {
        std::string fraction = d.digits.substr(d.pointPos);
        fraction.resize(decimals, '0');
        text += '.';
        text += fraction;
    }
    return PadLeft(text, width);
}

std::string ExponentFormText(double x, int width)
{
    if (!std::isfinite(x)) return NonFiniteText(x);
    const int significant = std::clamp(width - kExponentFormOverhead, kMinSignificant, kMaxSignificant);
    DecimalDigits d = ExactMagnitude(x);
    std::string mantissa(significant, '0');
    int exponent = 0;
    auto first = d.digits.find_first_not_of('0');
    if (first != std::string::npos) {
        RoundDigits(d, static_cast<int>(first) + kConversionDigits, Rounding::NearestEven);
        first = d.digits.find_first_not_of('0');
        RoundDigits(d, static_cast<int>(first) + significant, Rounding::HalfUp);
        first = d.digits.find_first_not_of('0');
        mantissa = d.digits.substr(first, significant);
        mantissa.resize(significant, '0');
        exponent = d.pointPos - 1 - static_cast<int>(first);
    }

    std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < kExponentDigits) exponentDigits.insert(0, kExponentDigits - exponentDigits.size(), '0');
    std::string text(1, std::signbit(x) ? '-' : ' ');
    text += mantissa[0];
    text += '.';
    text.append(mantissa, 1);
    text += 'E';
    text += exponent < 0 ? '-' : '+';
    text += exponentDigits;
    return text;
}

std::string FormatNumber(double x, int width, int decimals)
{
    std::string s = FixedFormText(x, width, decimals);
    if (decimals != 0) {
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.size() > 1 && s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    ReplaceFirstPointByComma(s);
    return s;
}

std::string FormatSigned(double x, int width, int decimals)
{
    const std::string number = FormatNumber(x, width, decimals);
    if (number == "0") return "+0";
    return x >= 0 ? "+" + number : number;
}

std::string FormatComponent(double x)
{
    constexpr int kExponentWidth = 12;
    constexpr int kComponentWidth = 1;
    constexpr int kComponentDecimals = 4;
    if (std::fabs(x) >= kExponentFormFrom) {
        std::string s = ExponentFormText(x, kExponentWidth);
        ReplaceFirstPointByComma(s);
        return x > 0 ? "+" + s : s;
    }
    return FormatSigned(x, kComponentWidth, kComponentDecimals);
}

std::string_view ShortestText(double x, char (&buffer)[32])
{
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

std::string ShortestText(double x)
{
    char buffer[32];
    return std::string(ShortestText(x, buffer));
}

std::string FieldTextOf(double x)
{
    if (x == 0) return "0";
    // The shortest digits come from the scientific form ("1.7976931348623157e+308"); the fixed
    // form of std::to_chars would write a large integer's exact digits instead, no shorter in
    // characters but far longer in digits.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, e));
    if (digits.size() > 1) digits.erase(1, 1);  // the point after the first digit
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0), exponentText.data() + exponentText.size(),
                    exponent);

    const int integerDigits = exponent + 1;
    std::string field = x < 0 ? "-" : "";
    if (integerDigits <= 0) {
        field += "0,";
        field.append(static_cast<std::size_t>(-integerDigits), '0');
        field += digits;
    } else if (static_cast<std::size_t>(integerDigits) >= digits.size()) {
        field += digits;
        field.append(static_cast<std::size_t>(integerDigits) - digits.size(), '0');
    } else {
        field.append(digits, 0, static_cast<std::size_t>(integerDigits));
        field += ',';
        field.append(digits, static_cast<std::size_t>(integerDigits));
    }
    return field;
}

std::string QuaternionText(const Quaternion& q)
{
    std::string t;
    if (q.a != 0) t = FormatComponent(q.a);
    const std::pair<double, const char*> units[] = {{q.b, kUnitSuffixI}, {q.c, kUnitSuffixJ}, {q.d, kUnitSuffixK}};
    for (const auto& [component, suffix] : units)
        if (component != 0) t += " " + FormatComponent(component) + suffix;
    if (t.empty()) t = "0";
    if (t.front() == '+') t.erase(0, 1);
    if (!t.empty() && t.front() == ' ') t.erase(0, 1);
    return t;
}

}  // namespace quaternionen
