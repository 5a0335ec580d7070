// The built-in function table of the expression language and the computations behind the names.
//
// A name is looked up by its first occurrence in BuiltinNames; the 1-based position at which it
// occurs is its FunctionCode. Only positions where a name begins select a computation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter/interpreter.h"

namespace quaternionen {

using FunctionCode = std::int32_t;

// The order decides the lookup: wherever one name contains another, the shorter stands first.
inline constexpr std::string_view BuiltinNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 COT LD "
    "ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL WURZEL3 "
    "EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW TANW COTW "
    "ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC";

inline constexpr FunctionCode kNoFunction = 0;

// For every byte, where it first stands in BuiltinNames, and for every place, where the same
// byte stands next; kNoPlace ends a chain. The search for a name walks the chain of its first
// letter, so it only compares at places where that letter stands.
inline constexpr std::uint16_t kNoPlace = 0xFFFF;

struct NamePlaces {
    std::array<std::uint16_t, 256> first;
    std::array<std::uint16_t, BuiltinNames.size()> next;
};

constexpr NamePlaces IndexNamePlaces()
{
    NamePlaces places{};
    places.first.fill(kNoPlace);
    for (std::size_t i = BuiltinNames.size(); i-- > 0;) {
        const auto byte = static_cast<unsigned char>(BuiltinNames[i]);
        places.next[i] = places.first[byte];
        places.first[byte] = static_cast<std::uint16_t>(i);
    }
    return places;
}

inline constexpr NamePlaces kNamePlaces = IndexNamePlaces();

// The position of the first occurrence of name in BuiltinNames, or kNoFunction.
constexpr FunctionCode PositionOfName(std::string_view name)
{
    if (name.empty() || name.size() > BuiltinNames.size()) return name.empty() ? 1 : kNoFunction;
    const std::size_t lastStart = BuiltinNames.size() - name.size();
    for (std::uint16_t at = kNamePlaces.first[static_cast<unsigned char>(name[0])];
         at != kNoPlace && at <= lastStart; at = kNamePlaces.next[at]) {
        std::size_t i = 1;
        while (i < name.size() && BuiltinNames[at + i] == name[i]) ++i;
        if (i == name.size()) return static_cast<FunctionCode>(at) + 1;
    }
    return kNoFunction;
}

// True when code is the position at which one of the names begins.
constexpr bool BeginsName(FunctionCode code)
{
    return code >= 1 && code <= static_cast<FunctionCode>(BuiltinNames.size()) &&
           (code == 1 || BuiltinNames[static_cast<std::size_t>(code) - 2] == ' ');
}

// The codes of the built-ins, one per name; aliases share a computation.
inline constexpr FunctionCode kSqr = 1;
inline constexpr FunctionCode kSqrt = 5;
inline constexpr FunctionCode kExp = 10;
inline constexpr FunctionCode kLn = 14;
inline constexpr FunctionCode kAbs = 17;
inline constexpr FunctionCode kSi = 21;
inline constexpr FunctionCode kSin = 24;
inline constexpr FunctionCode kCos = 28;
inline constexpr FunctionCode kTan = 32;
inline constexpr FunctionCode kArccos = 36;
inline constexpr FunctionCode kLg = 43;
inline constexpr FunctionCode kArctan = 46;
inline constexpr FunctionCode kSinh = 53;
inline constexpr FunctionCode kCosh = 58;
inline constexpr FunctionCode kTanh = 63;
inline constexpr FunctionCode kInt = 68;
inline constexpr FunctionCode kSgn = 72;
inline constexpr FunctionCode kF1 = 76;
inline constexpr FunctionCode kF2 = 79;
inline constexpr FunctionCode kF3 = 82;
inline constexpr FunctionCode kF4 = 85;
inline constexpr FunctionCode kCot = 88;
inline constexpr FunctionCode kLd = 92;
inline constexpr FunctionCode kArcsin = 95;
inline constexpr FunctionCode kArsinh = 102;
inline constexpr FunctionCode kArcosh = 109;
inline constexpr FunctionCode kArtanh = 116;
inline constexpr FunctionCode kSec = 123;
inline constexpr FunctionCode kGamma = 127;
inline constexpr FunctionCode kGauss = 133;
inline constexpr FunctionCode kMcarlo = 139;
inline constexpr FunctionCode kCi = 146;
inline constexpr FunctionCode kEi = 149;
inline constexpr FunctionCode kBeta = 152;
inline constexpr FunctionCode kBessj0 = 157;
inline constexpr FunctionCode kBessj1 = 164;
inline constexpr FunctionCode kWurzel = 171;
inline constexpr FunctionCode kWurzel3 = 178;
inline constexpr FunctionCode kEhoch = 186;
inline constexpr FunctionCode kWurzel4 = 192;
inline constexpr FunctionCode kW3 = 200;
inline constexpr FunctionCode kW4 = 203;
inline constexpr FunctionCode kLog = 206;
inline constexpr FunctionCode kCsc = 210;
inline constexpr FunctionCode kWp = 214;
inline constexpr FunctionCode kF5 = 217;
inline constexpr FunctionCode kVorzeichen = 220;
inline constexpr FunctionCode kFrac = 231;
inline constexpr FunctionCode kExpp = 236;
inline constexpr FunctionCode kGammaln = 241;
inline constexpr FunctionCode kHeaviside = 249;
inline constexpr FunctionCode kSinw = 259;
inline constexpr FunctionCode kCosw = 264;
inline constexpr FunctionCode kTanw = 269;
inline constexpr FunctionCode kCotw = 274;
inline constexpr FunctionCode kArctanw = 279;
inline constexpr FunctionCode kArcsinw = 287;
inline constexpr FunctionCode kGsumme = 295;
inline constexpr FunctionCode kSn = 302;
inline constexpr FunctionCode kCn = 305;
inline constexpr FunctionCode kDn = 308;
inline constexpr FunctionCode kEulerphi = 311;
inline constexpr FunctionCode kAi = 320;
inline constexpr FunctionCode kBi = 323;
inline constexpr FunctionCode kArccot = 326;
inline constexpr FunctionCode kArcsec = 333;
inline constexpr FunctionCode kDigamma = 340;
inline constexpr FunctionCode kTime = 348;
inline constexpr FunctionCode kArccsc = 353;

// Reads the name at Pos, moves Pos just past the "(" behind it and returns its code; an unknown
// name writes code 1.
FunctionCode LookupBuiltin(ParserState& state);

// The common rejection of an argument outside a function's domain: code 2, value 0.
double DomainError(EvalContext& ctx);

// x clamped into [-limit, limit]; an argument that had to be clamped reports code 4.
long double ClampedArgument(EvalContext& ctx, double x, long double limit);

// P as a built-in reads it; the value then depends on the session.
double ReadP(EvalContext& ctx);

// The computations; x is the evaluated argument, the result is the call's value. The context
// takes their codes and gives access to the session.

// Powers, roots, exponentials, logarithms, rounding and sign.
double BuiltinSqr(EvalContext& ctx, double x);
double BuiltinSqrt(EvalContext& ctx, double x);
double BuiltinCubeRoot(EvalContext& ctx, double x);
double BuiltinFourthRoot(EvalContext& ctx, double x);
double BuiltinRootOfDegreeP(EvalContext& ctx, double x);
double BuiltinExp(EvalContext& ctx, double x);
double BuiltinPowerOfP(EvalContext& ctx, double x);
double BuiltinLn(EvalContext& ctx, double x);
double BuiltinLg(EvalContext& ctx, double x);
double BuiltinLd(EvalContext& ctx, double x);
double BuiltinLog(EvalContext& ctx, double x);
double BuiltinAbs(EvalContext& ctx, double x);
double BuiltinInt(EvalContext& ctx, double x);
double BuiltinFrac(EvalContext& ctx, double x);
double BuiltinSgn(EvalContext& ctx, double x);
double BuiltinHeaviside(EvalContext& ctx, double x);

// Trigonometric and hyperbolic functions.
double BuiltinSin(EvalContext& ctx, double x);
double BuiltinCos(EvalContext& ctx, double x);
double BuiltinTan(EvalContext& ctx, double x);
double BuiltinCot(EvalContext& ctx, double x);
double BuiltinSec(EvalContext& ctx, double x);
double BuiltinCsc(EvalContext& ctx, double x);
double BuiltinSinDegrees(EvalContext& ctx, double x);
double BuiltinCosDegrees(EvalContext& ctx, double x);
double BuiltinTanDegrees(EvalContext& ctx, double x);
double BuiltinCotDegrees(EvalContext& ctx, double x);
double BuiltinArcsin(EvalContext& ctx, double x);
double BuiltinArccos(EvalContext& ctx, double x);
double BuiltinArctan(EvalContext& ctx, double x);
double BuiltinArccot(EvalContext& ctx, double x);
double BuiltinArcsec(EvalContext& ctx, double x);
double BuiltinArccsc(EvalContext& ctx, double x);
double BuiltinArctanFromZeroToPi(EvalContext& ctx, double x);
double BuiltinArcsinVariant(EvalContext& ctx, double x);
double BuiltinSinh(EvalContext& ctx, double x);
double BuiltinCosh(EvalContext& ctx, double x);
double BuiltinTanh(EvalContext& ctx, double x);
double BuiltinArsinh(EvalContext& ctx, double x);
double BuiltinArcosh(EvalContext& ctx, double x);
double BuiltinArtanh(EvalContext& ctx, double x);

// Statistics, random numbers, time and user functions.
double BuiltinNormalDensity(EvalContext& ctx, double x);
double BuiltinNormalCdf(EvalContext& ctx, double x);
double BuiltinRandom(EvalContext& ctx, double x);
double BuiltinTime(EvalContext& ctx, double x);
double BuiltinUserFunction(EvalContext& ctx, int slot, double x);  // slot 1 to 5

// The random generator's two draws; each first advances the session's random state.
double RandomReal(EvalContext& ctx);                             // in [0, 1)
std::int32_t RandomInteger(EvalContext& ctx, std::uint32_t range);  // in [0, range), 0 for range 0, read as signed

}  // namespace quaternionen
