#include "interpreter/builtins.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/constants.h"
#include "interpreter/special_builtins.h"

namespace quaternionen {

static_assert(kBuiltinNames.size() == 358);

namespace {

// One code per name of the list, each where a name begins: a misspelt name would find none or
// the code of another name.
constexpr FunctionCode kEveryCode[] = {
    kSqr, kSqrt, kExp, kLn, kAbs, kSi, kSin, kCos,
    kTan, kArccos, kLg, kArctan, kSinh, kCosh, kTanh, kInt,
    kSgn, kF1, kF2, kF3, kF4, kCot, kLd, kArcsin,
    kArsinh, kArcosh, kArtanh, kSec, kGamma, kGauss, kMcarlo, kCi,
    kEi, kBeta, kBessj0, kBessj1, kWurzel, kWurzel3, kEhoch, kWurzel4,
    kW3, kW4, kLog, kCsc, kWp, kF5, kVorzeichen, kFrac,
    kExpp, kGammaln, kHeaviside, kSinw, kCosw, kTanw, kCotw, kArctanw,
    kArcsinw, kGsumme, kSn, kCn, kDn, kEulerphi, kAi, kBi,
    kArccot, kArcsec, kDigamma, kTime, kArccsc,
};

constexpr bool OneCodePerName()
{
    const auto names = static_cast<std::size_t>(std::count(kBuiltinNames.begin(), kBuiltinNames.end(), ' ') + 1);
    if (std::size(kEveryCode) != names) return false;
    for (std::size_t i = 0; i < std::size(kEveryCode); ++i) {
        if (!BeginsName(kEveryCode[i])) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kEveryCode[j] == kEveryCode[i]) return false;
    }
    return true;
}
static_assert(OneCodePerName());

// Every full name of up to eight bytes with its code, in a table with open addressing keyed on
// the name's bytes as one word (the first byte lowest, zeros behind the last). Any other name (a
// leading part, a piece of an entry, a longer or unknown name) takes the search in kBuiltinNames,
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
    const std::size_t blank = kBuiltinNames.find(' ', start);
    return blank == std::string_view::npos ? kBuiltinNames.size() : blank;
}

using NameTable = std::array<NameSlot, std::size_t{1} << kSlotBits>;

constexpr NameTable HashShortNames()
{
    NameTable slots{};
    for (std::size_t start = 0; start < kBuiltinNames.size(); start = EndOfNameAt(start) + 1) {
        const std::size_t length = EndOfNameAt(start) - start;
        if (length > kLongestShortName) continue;
        const std::uint64_t key = NameKey(kBuiltinNames.data() + start, length);
        std::size_t slot = SlotOf(key);
        while (slots[slot].code != kNoFunction) slot = NextSlot(slot);
        slots[slot] = {key, static_cast<std::uint16_t>(start + 1), static_cast<std::uint8_t>(length)};
    }
    return slots;
}

constexpr NameTable kShortNames = HashShortNames();

constexpr bool EveryFullNameIsItsFirstOccurrence()
{
    for (std::size_t start = 0; start < kBuiltinNames.size(); start = EndOfNameAt(start) + 1)
        if (PositionOfName(kBuiltinNames.substr(start, EndOfNameAt(start) - start)) != static_cast<FunctionCode>(start) + 1)
            return false;
    return true;
}
static_assert(EveryFullNameIsItsFirstOccurrence());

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
        const std::uint64_t x = (LoadWord(name) >> 8) ^ (kEveryByteOne * '(');
        const std::uint64_t brackets = (x - kEveryByteOne) & ~x & kHighBits;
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
    const char* const name = state.text.data() + state.pos - 1;
    const char* const end = state.text.data() + state.length;
    const std::size_t length = NameLength(name, end);
    const FunctionCode code = CodeOfName(name, length, end);
    if (code == kNoFunction) state.Fail(kEvalSyntax);
    state.pos += static_cast<std::int32_t>(length) + 1;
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
    const std::int32_t namePos = state.pos;
    state.Notice(namePos);
    const FunctionCode code = LookupBuiltin(state);
    if (!BeginsName(code)) {
        state.Fail(kEvalSyntax);
        return 0;
    }
    // Without its bracket the name ran to the end of the text, and the call lacks its argument.
    const bool callIncomplete = state.pos > state.length + 1;
    const double x = ParseExpression(state);
    state.Notice(namePos);
    if (callIncomplete) state.Fail(kEvalSyntax);
    return ComputeBuiltin(*state.ctx, code, x);
}

double ReadP(EvalContext& ctx)
{
    ctx.readsSession = true;
    return ctx.session.p;
}

double BuiltinUserFunction(EvalContext& ctx, int slot, double x)
{
    return EvaluateNested(ctx, ctx.session.userFunctionTexts[static_cast<std::size_t>(slot) - 1], x);
}

}  // namespace quaternionen
