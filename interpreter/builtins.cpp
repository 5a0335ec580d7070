#include "interpreter/builtins.h"

#include <bit>
#include <cstring>

#include "interpreter/special_builtins.h"

namespace quaternionen {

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

namespace {

// Every full name of up to eight bytes with its code, in a table with open addressing keyed on
// the name's bytes as one word (the first byte lowest, zeros behind the last). Any other name (a
// leading part, a piece of an entry, a longer or unknown name) takes the search in BuiltinNames,
// which the table only shortcuts: a full name's code is its first occurrence.
constexpr std::size_t kLongestShortName = 8;
constexpr int kSlotBits = 8;

struct NameSlot {
    std::uint64_t key = 0;
    std::uint16_t code = kNoFunction;
    std::uint8_t length = 0;
};

constexpr std::uint64_t NameKey(const char* name, std::size_t length)
{
    std::uint64_t key = 0;
    for (std::size_t i = length; i-- > 0;) key = key << 8 | static_cast<unsigned char>(name[i]);
    return key;
}

constexpr std::size_t SlotOf(std::uint64_t key)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15) >> (64 - kSlotBits));
}

constexpr std::size_t NextSlot(std::size_t slot)
{
    return (slot + 1) & ((std::size_t{1} << kSlotBits) - 1);
}

constexpr std::size_t EndOfNameAt(std::size_t start)
{
    const std::size_t blank = BuiltinNames.find(' ', start);
    return blank == std::string_view::npos ? BuiltinNames.size() : blank;
}

using NameTable = std::array<NameSlot, std::size_t{1} << kSlotBits>;

constexpr NameTable HashShortNames()
{
    NameTable slots{};
    for (std::size_t start = 0; start < BuiltinNames.size(); start = EndOfNameAt(start) + 1) {
        const std::size_t length = EndOfNameAt(start) - start;
        if (length > kLongestShortName) continue;
        const std::uint64_t key = NameKey(BuiltinNames.data() + start, length);
        std::size_t slot = SlotOf(key);
        while (slots[slot].code != kNoFunction) slot = NextSlot(slot);
        slots[slot] = {key, static_cast<std::uint16_t>(start + 1), static_cast<std::uint8_t>(length)};
    }
    return slots;
}

constexpr NameTable kShortNames = HashShortNames();

constexpr bool EveryFullNameIsItsFirstOccurrence()
{
    for (std::size_t start = 0; start < BuiltinNames.size(); start = EndOfNameAt(start) + 1)
        if (PositionOfName(BuiltinNames.substr(start, EndOfNameAt(start) - start)) != static_cast<FunctionCode>(start) + 1)
            return false;
    return true;
}
static_assert(EveryFullNameIsItsFirstOccurrence());

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighBits = 0x8080808080808080;

std::uint64_t LoadWord(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The length of the name at name, which runs from its first letter to the next "(" or the end;
// the first letter itself is never taken for the bracket. Eight bytes are looked at as one word
// while the text holds them.
std::size_t NameLength(const char* name, const char* end)
{
    if (end - name >= 8) {
        // The bytes behind the first letter; the top byte shifted in is 0, no bracket.
        const std::uint64_t x = (LoadWord(name) >> 8) ^ (kOnes * '(');
        const std::uint64_t brackets = (x - kOnes) & ~x & kHighBits;
        // The lowest flagged byte is always a bracket; only bytes above it may be flagged wrongly.
        if (brackets != 0) return 1 + static_cast<std::size_t>(std::countr_zero(brackets)) / 8;
    }
    const char* scan = name + 1;
    while (scan < end && *scan != '(') ++scan;
    return static_cast<std::size_t>(scan - name);
}

std::uint64_t ShortNameKey(const char* name, std::size_t length, const char* end)
{
    if (end - name >= 8)
        return length == 8 ? LoadWord(name) : LoadWord(name) & ((std::uint64_t{1} << (8 * length)) - 1);
    return NameKey(name, length);
}

// The same as PositionOfName of the length bytes at name. The length takes part in the match, as
// a zero byte inside the name would otherwise pass for the end of a shorter one.
FunctionCode CodeOfName(const char* name, std::size_t length, const char* end)
{
    if (length <= kLongestShortName) {
        const std::uint64_t key = ShortNameKey(name, length, end);
        for (std::size_t slot = SlotOf(key); kShortNames[slot].code != kNoFunction; slot = NextSlot(slot))
            if (kShortNames[slot].key == key && kShortNames[slot].length == length) return kShortNames[slot].code;
    }
    return PositionOfName(std::string_view(name, length));
}

// The computation selected by a code at which a name begins.
double ComputeBuiltin(EvalContext& ctx, FunctionCode code, double x)
{
    switch (code) {
    case kSqr: return BuiltinSqr(ctx, x);
    case kSqrt:
    case kWurzel: return BuiltinSqrt(ctx, x);
    case kWurzel3:
    case kW3: return BuiltinCubeRoot(ctx, x);
    case kWurzel4:
    case kW4: return BuiltinFourthRoot(ctx, x);
    case kWp: return BuiltinRootOfDegreeP(ctx, x);
    case kExp:
    case kEhoch: return BuiltinExp(ctx, x);
    case kExpp: return BuiltinPowerOfP(ctx, x);
    case kLn: return BuiltinLn(ctx, x);
    case kLg: return BuiltinLg(ctx, x);
    case kLd: return BuiltinLd(ctx, x);
    case kLog: return BuiltinLog(ctx, x);
    case kAbs: return BuiltinAbs(ctx, x);
    case kInt: return BuiltinInt(ctx, x);
    case kFrac: return BuiltinFrac(ctx, x);
    case kSgn:
    case kVorzeichen: return BuiltinSgn(ctx, x);
    case kHeaviside: return BuiltinHeaviside(ctx, x);

    case kSin: return BuiltinSin(ctx, x);
    case kCos: return BuiltinCos(ctx, x);
    case kTan: return BuiltinTan(ctx, x);
    case kCot: return BuiltinCot(ctx, x);
    case kSec: return BuiltinSec(ctx, x);
    case kCsc: return BuiltinCsc(ctx, x);
    case kSinw: return BuiltinSinDegrees(ctx, x);
    case kCosw: return BuiltinCosDegrees(ctx, x);
    case kTanw: return BuiltinTanDegrees(ctx, x);
    case kCotw: return BuiltinCotDegrees(ctx, x);
    case kArcsin: return BuiltinArcsin(ctx, x);
    case kArccos: return BuiltinArccos(ctx, x);
    case kArctan: return BuiltinArctan(ctx, x);
    case kArccot: return BuiltinArccot(ctx, x);
    case kArcsec: return BuiltinArcsec(ctx, x);
    case kArccsc: return BuiltinArccsc(ctx, x);
    case kArctanw: return BuiltinArctanFromZeroToPi(ctx, x);
    case kArcsinw: return BuiltinArcsinVariant(ctx, x);
    case kSinh: return BuiltinSinh(ctx, x);
    case kCosh: return BuiltinCosh(ctx, x);
    case kTanh: return BuiltinTanh(ctx, x);
    case kArsinh: return BuiltinArsinh(ctx, x);
    case kArcosh: return BuiltinArcosh(ctx, x);
    case kArtanh: return BuiltinArtanh(ctx, x);

    case kGauss: return BuiltinNormalDensity(ctx, x);
    case kGsumme: return BuiltinNormalCdf(ctx, x);
    case kMcarlo: return BuiltinRandom(ctx, x);
    case kTime: return BuiltinTime(ctx, x);
    case kF1: return BuiltinUserFunction(ctx, 1, x);
    case kF2: return BuiltinUserFunction(ctx, 2, x);
    case kF3: return BuiltinUserFunction(ctx, 3, x);
    case kF4: return BuiltinUserFunction(ctx, 4, x);
    case kF5: return BuiltinUserFunction(ctx, 5, x);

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
    case kDigamma: return EvaluateSpecialBuiltin(ctx, code, x);
    }
    return 0;
}

}  // namespace

FunctionCode LookupBuiltin(ParserState& state)
{
    const char* const name = state.Text.data() + state.Pos - 1;
    const char* const end = state.Text.data() + state.Length;
    const std::size_t length = NameLength(name, end);
    state.ScanPos = state.Pos + static_cast<std::int32_t>(length);
    const FunctionCode code = CodeOfName(name, length, end);
    if (code == kNoFunction) state.Fail(kEvalSyntax);
    state.Pos = state.ScanPos + 1;
    return code;
}

double DomainError(EvalContext& ctx)
{
    ctx.Fail(kEvalArithmetic);
    return 0;
}

long double ClampedArgument(EvalContext& ctx, double x, long double limit)
{
    if (x > limit || x < -limit) {
        ctx.Fail(kEvalTooLarge);
        return x > limit ? limit : -limit;
    }
    return x;
}

// builtin = name "(" expression ")"; the argument's own ParseExpression consumes the ")".
double EvaluateBuiltin(ParserState& state)
{
    const std::int32_t namePos = state.Pos;
    state.Notice(namePos);
    const FunctionCode code = LookupBuiltin(state);
    if (!BeginsName(code)) {
        state.Fail(kEvalSyntax);
        return 0;
    }
    const double x = ParseExpression(state);
    state.Notice(namePos);
    return ComputeBuiltin(*state.Ctx, code, x);
}

double ReadP(EvalContext& ctx)
{
    ctx.readsSession = true;
    return ctx.session.P;
}

double BuiltinUserFunction(EvalContext& ctx, int slot, double x)
{
    return EvaluateNested(ctx, ctx.session.UserFunctionTexts[static_cast<std::size_t>(slot) - 1], x);
}

}  // namespace quaternionen
