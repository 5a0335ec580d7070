#include "calculator/format.h"

#include "calculator/decimal_digits.h"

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
constexpr int kExponentDigits = 4;
constexpr int kMinSignificant = 2;
constexpr int kMaxSignificant = 18;
// The exponent form has this many characters besides its significant digits.
constexpr int kExponentFormOverhead = 8;
constexpr long double kExponentFormFrom = 100000000.0L;

constexpr char kUnitSuffixI[] = " \xB7i";
constexpr char kUnitSuffixJ[] = " \xB7j";
constexpr char kUnitSuffixK[] = " \xB7k";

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

// Fixed notation reads well from 0.0001 up to below 10^16, where every double is a whole number.
constexpr double kFixedFrom = 1e-4;
constexpr double kFixedBelow = 1e16;

std::string ReadableDecimal(double x)
{
    char buffer[400];
    const bool fixed = x == 0 || (std::fabs(x) >= kFixedFrom && std::fabs(x) < kFixedBelow);
    const auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
    std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, x, format).ptr);
    std::string power;
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        power = " \xB7 10^" + std::to_string(std::stoi(text.substr(e + 1)));
        text.erase(e);
    }
    ReplaceFirstPointByComma(text);
    return text + power;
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
