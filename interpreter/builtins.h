// The built-in function table of the expression language and the computations behind the names.
//
// A name is looked up by its first occurrence in kBuiltinNames; the 1-based position at which it
// occurs is its FunctionCode. Only positions where a name begins select a computation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "interpreter/grammar.h"

namespace quaternionen {

using FunctionCode = std::int32_t;

// The order decides the lookup: wherever one name contains another, the shorter stands first.
inline constexpr std::string_view kBuiltinNames =
    "SQR SQRT EXP LN ABS SI SIN COS TAN ARCCOS LG ARCTAN SINH COSH TANH INT SGN F1 F2 F3 F4 COT LD "
    "ARCSIN ARSINH ARCOSH ARTANH SEC GAMMA GAUSS MCARLO CI EI BETA BESSJ0 BESSJ1 WURZEL WURZEL3 "
    "EHOCH WURZEL4 W3 W4 LOG CSC WP F5 VORZEICHEN FRAC EXPP GAMMALN HEAVISIDE SINW COSW TANW COTW "
    "ARCTANW ARCSINW GSUMME SN CN DN EULERPHI AI BI ARCCOT ARCSEC DIGAMMA TIME ARCCSC";

inline constexpr FunctionCode kNoFunction = 0;

// For every byte, where it first stands in kBuiltinNames, and for every place, where the same
// byte stands next; kNoPlace ends a chain. The search for a name walks the chain of its first
// letter, so it only compares at places where that letter stands.
inline constexpr std::uint16_t kNoPlace = 0xFFFF;

struct NamePlaces {
    std::array<std::uint16_t, 256> first;
    std::array<std::uint16_t, kBuiltinNames.size()> next;
};

constexpr NamePlaces IndexNamePlaces()
{
    NamePlaces places{};
    places.first.fill(kNoPlace);
    for (std::size_t i = kBuiltinNames.size(); i-- > 0;) {
        const auto byte = static_cast<unsigned char>(kBuiltinNames[i]);
        places.next[i] = places.first[byte];
        places.first[byte] = static_cast<std::uint16_t>(i);
    }
    return places;
}

inline constexpr NamePlaces kNamePlaces = IndexNamePlaces();

// The position of the first occurrence of name in kBuiltinNames, or kNoFunction.
constexpr FunctionCode PositionOfName(std::string_view name)
{
    if (name.empty() || name.size() > kBuiltinNames.size()) return name.empty() ? 1 : kNoFunction;
    const std::size_t lastStart = kBuiltinNames.size() - name.size();
    for (std::uint16_t at = kNamePlaces.first[static_cast<unsigned char>(name[0])];
         at != kNoPlace && at <= lastStart; at = kNamePlaces.next[at]) {
        std::size_t i = 1;
        while (i < name.size() && kBuiltinNames[at + i] == name[i]) ++i;
        if (i == name.size()) return static_cast<FunctionCode>(at) + 1;
    }
    return kNoFunction;
}

// True when code is the position at which one of the names begins.
constexpr bool BeginsName(FunctionCode code)
{
    return code >= 1 && code <= static_cast<FunctionCode>(kBuiltinNames.size()) &&
           (code == 1 || kBuiltinNames[static_cast<std::size_t>(code) - 2] == ' ');
}

// The codes of the built-ins, one per name, each where its name stands in the list; aliases share a
// computation.
inline constexpr FunctionCode kSqr = PositionOfName("SQR");
inline constexpr FunctionCode kSqrt = PositionOfName("SQRT");
inline constexpr FunctionCode kExp = PositionOfName("EXP");
inline constexpr FunctionCode kLn = PositionOfName("LN");
inline constexpr FunctionCode kAbs = PositionOfName("ABS");
inline constexpr FunctionCode kSi = PositionOfName("SI");
inline constexpr FunctionCode kSin = PositionOfName("SIN");
inline constexpr FunctionCode kCos = PositionOfName("COS");
inline constexpr FunctionCode kTan = PositionOfName("TAN");
inline constexpr FunctionCode kArccos = PositionOfName("ARCCOS");
inline constexpr FunctionCode kLg = PositionOfName("LG");
inline constexpr FunctionCode kArctan = PositionOfName("ARCTAN");
inline constexpr FunctionCode kSinh = PositionOfName("SINH");
inline constexpr FunctionCode kCosh = PositionOfName("COSH");
inline constexpr FunctionCode kTanh = PositionOfName("TANH");
inline constexpr FunctionCode kInt = PositionOfName("INT");
inline constexpr FunctionCode kSgn = PositionOfName("SGN");
inline constexpr FunctionCode kF1 = PositionOfName("F1");
inline constexpr FunctionCode kF2 = PositionOfName("F2");
inline constexpr FunctionCode kF3 = PositionOfName("F3");
inline constexpr FunctionCode kF4 = PositionOfName("F4");
inline constexpr FunctionCode kCot = PositionOfName("COT");
inline constexpr FunctionCode kLd = PositionOfName("LD");
inline constexpr FunctionCode kArcsin = PositionOfName("ARCSIN");
inline constexpr FunctionCode kArsinh = PositionOfName("ARSINH");
inline constexpr FunctionCode kArcosh = PositionOfName("ARCOSH");
inline constexpr FunctionCode kArtanh = PositionOfName("ARTANH");
inline constexpr FunctionCode kSec = PositionOfName("SEC");
inline constexpr FunctionCode kGamma = PositionOfName("GAMMA");
inline constexpr FunctionCode kGauss = PositionOfName("GAUSS");
inline constexpr FunctionCode kMcarlo = PositionOfName("MCARLO");
inline constexpr FunctionCode kCi = PositionOfName("CI");
inline constexpr FunctionCode kEi = PositionOfName("EI");
inline constexpr FunctionCode kBeta = PositionOfName("BETA");
inline constexpr FunctionCode kBessj0 = PositionOfName("BESSJ0");
inline constexpr FunctionCode kBessj1 = PositionOfName("BESSJ1");
inline constexpr FunctionCode kWurzel = PositionOfName("WURZEL");
inline constexpr FunctionCode kWurzel3 = PositionOfName("WURZEL3");
inline constexpr FunctionCode kEhoch = PositionOfName("EHOCH");
inline constexpr FunctionCode kWurzel4 = PositionOfName("WURZEL4");
inline constexpr FunctionCode kW3 = PositionOfName("W3");
inline constexpr FunctionCode kW4 = PositionOfName("W4");
inline constexpr FunctionCode kLog = PositionOfName("LOG");
inline constexpr FunctionCode kCsc = PositionOfName("CSC");
inline constexpr FunctionCode kWp = PositionOfName("WP");
inline constexpr FunctionCode kF5 = PositionOfName("F5");
inline constexpr FunctionCode kVorzeichen = PositionOfName("VORZEICHEN");
inline constexpr FunctionCode kFrac = PositionOfName("FRAC");
inline constexpr FunctionCode kExpp = PositionOfName("EXPP");
inline constexpr FunctionCode kGammaln = PositionOfName("GAMMALN");
inline constexpr FunctionCode kHeaviside = PositionOfName("HEAVISIDE");
inline constexpr FunctionCode kSinw = PositionOfName("SINW");
inline constexpr FunctionCode kCosw = PositionOfName("COSW");
inline constexpr FunctionCode kTanw = PositionOfName("TANW");
inline constexpr FunctionCode kCotw = PositionOfName("COTW");
inline constexpr FunctionCode kArctanw = PositionOfName("ARCTANW");
inline constexpr FunctionCode kArcsinw = PositionOfName("ARCSINW");
inline constexpr FunctionCode kGsumme = PositionOfName("GSUMME");
inline constexpr FunctionCode kSn = PositionOfName("SN");
inline constexpr FunctionCode kCn = PositionOfName("CN");
inline constexpr FunctionCode kDn = PositionOfName("DN");
inline constexpr FunctionCode kEulerphi = PositionOfName("EULERPHI");
inline constexpr FunctionCode kAi = PositionOfName("AI");
inline constexpr FunctionCode kBi = PositionOfName("BI");
inline constexpr FunctionCode kArccot = PositionOfName("ARCCOT");
inline constexpr FunctionCode kArcsec = PositionOfName("ARCSEC");
inline constexpr FunctionCode kDigamma = PositionOfName("DIGAMMA");
inline constexpr FunctionCode kTime = PositionOfName("TIME");
inline constexpr FunctionCode kArccsc = PositionOfName("ARCCSC");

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
