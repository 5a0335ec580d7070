#include "interpreter/builtins.h"

#include "interpreter/special_builtins.h"

static_assert(BuiltinNames.size() == 358);

// Every code is where its name first occurs: no name hides behind an earlier one.
static_assert(PositionOfName("SQR") == kSqr && PositionOfName("SQRT") == kSqrt);
static_assert(PositionOfName("EXP") == kExp && PositionOfName("LN") == kLn);
static_assert(PositionOfName("ABS") == kAbs && PositionOfName("SI") == kSi);
static_assert(PositionOfName("SIN") == kSin && PositionOfName("COS") == kCos);
static_assert(PositionOfName("TAN") == kTan && PositionOfName("ARCCOS") == kArccos);
static_assert(PositionOfName("LG") == kLg && PositionOfName("ARCTAN") == kArctan);
static_assert(PositionOfName("SINH") == kSinh && PositionOfName("COSH") == kCosh);
static_assert(PositionOfName("TANH") == kTanh && PositionOfName("INT") == kInt);
static_assert(PositionOfName("SGN") == kSgn && PositionOfName("F1") == kF1);
static_assert(PositionOfName("F2") == kF2 && PositionOfName("F3") == kF3);
static_assert(PositionOfName("F4") == kF4 && PositionOfName("COT") == kCot);
static_assert(PositionOfName("LD") == kLd && PositionOfName("ARCSIN") == kArcsin);
static_assert(PositionOfName("ARSINH") == kArsinh && PositionOfName("ARCOSH") == kArcosh);
static_assert(PositionOfName("ARTANH") == kArtanh && PositionOfName("SEC") == kSec);
static_assert(PositionOfName("GAMMA") == kGamma && PositionOfName("GAUSS") == kGauss);
static_assert(PositionOfName("MCARLO") == kMcarlo && PositionOfName("CI") == kCi);
static_assert(PositionOfName("EI") == kEi && PositionOfName("BETA") == kBeta);
static_assert(PositionOfName("BESSJ0") == kBessj0 && PositionOfName("BESSJ1") == kBessj1);
static_assert(PositionOfName("WURZEL") == kWurzel && PositionOfName("WURZEL3") == kWurzel3);
static_assert(PositionOfName("EHOCH") == kEhoch && PositionOfName("WURZEL4") == kWurzel4);
static_assert(PositionOfName("W3") == kW3 && PositionOfName("W4") == kW4);
static_assert(PositionOfName("LOG") == kLog && PositionOfName("CSC") == kCsc);
static_assert(PositionOfName("WP") == kWp && PositionOfName("F5") == kF5);
static_assert(PositionOfName("VORZEICHEN") == kVorzeichen && PositionOfName("FRAC") == kFrac);
static_assert(PositionOfName("EXPP") == kExpp && PositionOfName("GAMMALN") == kGammaln);
static_assert(PositionOfName("HEAVISIDE") == kHeaviside && PositionOfName("SINW") == kSinw);
static_assert(PositionOfName("COSW") == kCosw && PositionOfName("TANW") == kTanw);
static_assert(PositionOfName("COTW") == kCotw && PositionOfName("ARCTANW") == kArctanw);
static_assert(PositionOfName("ARCSINW") == kArcsinw && PositionOfName("GSUMME") == kGsumme);
static_assert(PositionOfName("SN") == kSn && PositionOfName("CN") == kCn);
static_assert(PositionOfName("DN") == kDn && PositionOfName("EULERPHI") == kEulerphi);
static_assert(PositionOfName("AI") == kAi && PositionOfName("BI") == kBi);
static_assert(PositionOfName("ARCCOT") == kArccot && PositionOfName("ARCSEC") == kArcsec);
static_assert(PositionOfName("DIGAMMA") == kDigamma && PositionOfName("TIME") == kTime);
static_assert(PositionOfName("ARCCSC") == kArccsc);

std::uint32_t RandomState = 0;
std::array<std::string, 5> UserFunctionTexts;

namespace {

char CharAt(const ParserState& state, std::int32_t pos)
{
    return state.Text[static_cast<std::size_t>(pos) - 1];
}

// The computation selected by a code at which a name begins.
double ComputeBuiltin(FunctionCode code, double x)
{
    switch (code) {
    case kSqr: return BuiltinSqr(x);
    case kSqrt:
    case kWurzel: return BuiltinSqrt(x);
    case kWurzel3:
    case kW3: return BuiltinWurzel3(x);
    case kWurzel4:
    case kW4: return BuiltinWurzel4(x);
    case kWp: return BuiltinWp(x);
    case kExp:
    case kEhoch: return BuiltinExp(x);
    case kExpp: return BuiltinExpp(x);
    case kLn: return BuiltinLn(x);
    case kLg: return BuiltinLg(x);
    case kLd: return BuiltinLd(x);
    case kLog: return BuiltinLog(x);
    case kAbs: return BuiltinAbs(x);
    case kInt: return BuiltinInt(x);
    case kFrac: return BuiltinFrac(x);
    case kSgn:
    case kVorzeichen: return BuiltinSgn(x);
    case kHeaviside: return BuiltinHeaviside(x);

    case kSin: return BuiltinSin(x);
    case kCos: return BuiltinCos(x);
    case kTan: return BuiltinTan(x);
    case kCot: return BuiltinCot(x);
    case kSec: return BuiltinSec(x);
    case kCsc: return BuiltinCsc(x);
    case kSinw: return BuiltinSinw(x);
    case kCosw: return BuiltinCosw(x);
    case kTanw: return BuiltinTanw(x);
    case kCotw: return BuiltinCotw(x);
    case kArcsin: return BuiltinArcsin(x);
    case kArccos: return BuiltinArccos(x);
    case kArctan: return BuiltinArctan(x);
    case kArccot: return BuiltinArccot(x);
    case kArcsec: return BuiltinArcsec(x);
    case kArccsc: return BuiltinArccsc(x);
    case kArctanw: return BuiltinArctanw(x);
    case kArcsinw: return BuiltinArcsinw(x);
    case kSinh: return BuiltinSinh(x);
    case kCosh: return BuiltinCosh(x);
    case kTanh: return BuiltinTanh(x);
    case kArsinh: return BuiltinArsinh(x);
    case kArcosh: return BuiltinArcosh(x);
    case kArtanh: return BuiltinArtanh(x);

    case kGauss: return BuiltinGauss(x);
    case kGsumme: return BuiltinGsumme(x);
    case kMcarlo: return BuiltinMcarlo(x);
    case kTime: return BuiltinTime(x);
    case kF1: return BuiltinUserFunction(1, x);
    case kF2: return BuiltinUserFunction(2, x);
    case kF3: return BuiltinUserFunction(3, x);
    case kF4: return BuiltinUserFunction(4, x);
    case kF5: return BuiltinUserFunction(5, x);

    case kSi:
    case kCi:
    case kEi:
    case kGamma:
    case kBeta:
    case kBessj0:
    case kBessj1:
    case kGammaln:
    case kSn:
    case kCn:
    case kDn:
    case kEulerphi:
    case kAi:
    case kBi:
    case kDigamma: return EvaluateSpecialBuiltin(code, x);
    }
    return 0;
}

}  // namespace

FunctionCode LookupBuiltin(ParserState& state)
{
    // The name runs from its first letter to the next "(" or the end; the first letter itself is
    // never taken for the bracket.
    state.ScanPos = state.Pos;
    do {
        ++state.ScanPos;
    } while (state.ScanPos <= state.Length && CharAt(state, state.ScanPos) != '(');

    const std::string_view name(state.Text.data() + state.Pos - 1,
                                static_cast<std::size_t>(state.ScanPos - state.Pos));
    const FunctionCode code = PositionOfName(name);
    if (code == kNoFunction) EvalError = kEvalSyntax;
    state.Pos = state.ScanPos + 1;
    return code;
}

double DomainError()
{
    EvalError = kEvalArithmetic;
    return 0;
}

long double ClampedArgument(double x, long double limit)
{
    if (x > limit || x < -limit) {
        EvalError = kEvalTooLarge;
        return x > limit ? limit : -limit;
    }
    return x;
}

// builtin = name "(" expression ")"; the argument's own ParseExpression consumes the ")".
double EvaluateBuiltin(ParserState& state)
{
    const FunctionCode code = LookupBuiltin(state);
    if (!BeginsName(code)) {
        EvalError = kEvalSyntax;
        return 0;
    }
    const double x = ParseExpression(state);
    return ComputeBuiltin(code, x);
}

double BuiltinUserFunction(int slot, double x)
{
    return EvaluateExpression(UserFunctionTexts[static_cast<std::size_t>(slot) - 1], x);
}
