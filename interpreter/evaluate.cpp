// Evaluation of a field's text: preprocessing, the grammar (recursive descent with precedence
// climbing, no tokeniser, no syntax tree) and the number tokens.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <emmintrin.h>
#include <limits>
#include <locale.h>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/constants.h"
#include "core/runtime.h"
#include "interpreter/builtins.h"
#include "interpreter/grammar.h"

namespace quaternionen {

namespace {

// Deeper nesting than this (brackets and built-in arguments, the whole text counting as the
// first) would risk the stack; such a text evaluates to 0 with a syntax error as a whole.
constexpr int kMaxNesting = 1000;

// Thrown when the nesting bound is passed and caught by the EvaluateExpression that owns the
// state, so that nothing of the deep text is evaluated further.
struct NestingTooDeep {};

// Positions are 32-bit and the grammar looks up to three characters ahead.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max() - 4;

// The zero bytes behind the grammar's copy of the text, one for each character it looks ahead.
constexpr std::size_t kEndZeros = 3;

constexpr unsigned char kEuler = 0xC9;         // "É"
constexpr unsigned char kNumberAccent = 0xE9;  // "é", continues a number token

// Precedence of the characters in operator position: 1..3 for an operator, 0 for a closing
// bracket, kNotAnOperator for everything else.
constexpr std::int8_t kNotAnOperator = -1;

struct OperatorPrecedence {
    unsigned char character;
    std::int8_t precedence;
};

constexpr OperatorPrecedence kOperatorTable[] = {
    {'#', 1}, {'&', 1}, {'+', 1}, {'-', 1}, {';', 1}, {'<', 1}, {'>', 1},
    {'%', 2}, {'*', 2}, {'/', 2}, {'~', 2}, {0xB7, 2},
    {'\\', 3}, {'^', 3},
    {')', 0}, {']', 0}, {'|', 0},
};

constexpr std::array<std::int8_t, 256> PrecedenceByByte()
{
    std::array<std::int8_t, 256> table{};
    table.fill(kNotAnOperator);
    for (const auto& entry : kOperatorTable) table[entry.character] = entry.precedence;
    return table;
}

constexpr std::array<std::int8_t, 256> kPrecedence = PrecedenceByByte();

// What Op holds once ReadOperator has found the end of the text.
constexpr char kEndOfText = 0;

bool IsClosingBracket(char op)
{
    return kPrecedence[static_cast<unsigned char>(op)] == 0;
}

// (1 + √5)/2 and e, each worked out in 80 bits and stored.
constexpr double kGoldenRatio = 0x1.9e3779b97f4a8p0;
constexpr double kEulerNumber = 0x1.5bf0a8b145769p1;

// Behind its end the text holds zero bytes, as many as the grammar looks ahead.
int CharAt(const ParserState& state, std::int32_t pos)
{
    return static_cast<unsigned char>(state.text.data()[pos - 1]);
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

// The letters that begin a built-in name.
bool BeginsBuiltin(int c)
{
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' || c == 'V'
        || c == 'W';
}

// --- Preprocessing ---------------------------------------------------------------------------

// The preprocessed text is never longer than this: one "0" in front of a leading sign, and one
// "0" for every "(-X^", which takes four characters of the text. The zero bytes come on top.
std::size_t PreprocessedCapacity(std::size_t length)
{
    return length + length / 4 + 1;
}

// Appends one character of the text at w: drops a blank, turns "," into "." and "(-X^" into
// "(0-X^", so that the minus applies to the power of X, not to X.
void PutPreprocessed(char c, char*& w, const char* first)
{
    if (c == ' ') return;
    if (c == ',') c = '.';
    if (c == '^' && w - first >= 3 && w[-3] == '(' && w[-2] == '-' && w[-1] == 'X') {
        w[-2] = '0';
        w[-1] = '-';
        *w++ = 'X';
    }
    *w++ = c;
}

// Whether one of the sixteen bytes of block is a blank, a comma or "^".
bool NeedsRewriting(__m128i block)
{
    const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, _mm_set1_epi8(' ')),
                                                   _mm_cmpeq_epi8(block, _mm_set1_epi8(','))),
                                      _mm_cmpeq_epi8(block, _mm_set1_epi8('^')));
    return _mm_movemask_epi8(hits) != 0;
}

// Copies the text to out in one pass: "," becomes ".", the blanks go (a text of blanks only keeps
// one), a leading "-" or "+" gets a "0" in front, and every "(-X^" becomes "(0-X^". Sixteen bytes
// without blank, comma and "^" go over at once. Returns the result, which lies inside out and is
// followed by kEndZeros zero bytes.
std::string_view Preprocess(std::string_view text, char* out)
{
    char* const first = out + 1;  // out[0] stays free for the "0" in front of a sign
    char* w = first;
    const char* in = text.data();
    const char* const end = in + text.size();
    for (; end - in >= 16; in += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        if (NeedsRewriting(block)) {
            for (int i = 0; i < 16; ++i) PutPreprocessed(in[i], w, first);
        } else {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(w), block);
            w += 16;
        }
    }
    for (; in != end; ++in) PutPreprocessed(*in, w, first);
    if (w == first) *w++ = ' ';
    std::memset(w, 0, kEndZeros);
    if (*first == '-' || *first == '+') {
        *out = '0';
        return {out, static_cast<std::size_t>(w - out)};
    }
    return {first, static_cast<std::size_t>(w - first)};
}

// The evaluation's own copy of the text: on the stack for the usual short texts, on the heap
// (one allocation) for long ones.
constexpr std::size_t kLocalCapacity = 512;

struct TextBuffer {
    std::array<char, kLocalCapacity> local;
    std::unique_ptr<char[]> heap;
};

char* Reserve(TextBuffer& buffer, std::size_t capacity)
{
    if (capacity <= kLocalCapacity) return buffer.local.data();
    buffer.heap = std::make_unique_for_overwrite<char[]>(capacity);
    return buffer.heap.get();
}

// --- Number tokens ---------------------------------------------------------------------------

// The conversion for the rare tokens outside the normal double range: correctly rounded to a
// subnormal or zero below it, infinity above it. The C locale keeps "." the decimal point.
double ConvertOutsideNormalRange(std::string_view token)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // "C" always exists: only a lack of memory makes newlocale fail.
    if (cLocale == locale_t{}) throw std::bad_alloc();
    const std::string copy(token);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

// The general conversion, for tokens that the exact quotient below does not cover.
double ConvertAnyDecimal(std::string_view token)
{
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        value = ConvertOutsideNormalRange(token);
        if (std::isinf(value)) RaiseFault(FaultKind::Overflow);
    }
    return value;
}

// The powers of ten that are exact doubles: 10^0 to 10^22 (5^22 < 2^53).
constexpr double kExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr std::ptrdiff_t kMostExactFractionDigits = 22;
constexpr std::uint64_t kLargestExactDigits = std::uint64_t{1} << 53;
// Up to 19 digits the digit value cannot wrap in 64 bits (10^19 < 2^64).
constexpr std::ptrdiff_t kMostUnwrappedDigits = 19;
// Up to 15 digits the digit value (below 10^15 < 2^53) and the power of ten are exact anyway.
constexpr std::ptrdiff_t kSurelyExactDigits = 15;

// Where a number token may run: up to a given end, or, in the grammar's own copy of the text,
// up to the zero byte behind it, which ends every token without a test of the end.
struct UpToEnd {
    const char* end;
    bool Before(const char* p) const { return p != end; }
};

struct UpToZeroByte {
    bool Before(const char*) const { return true; }
};

// Adds the digits from scan on to the digit value m; returns the first place that is no digit.
template <typename Limit>
const char* AccumulateDigits(const char* scan, Limit limit, std::uint64_t& digits)
{
    for (; limit.Before(scan); ++scan) {
        const auto digit = static_cast<unsigned>(static_cast<unsigned char>(*scan) - '0');
        if (digit > 9) break;
        digits = digits * 10 + digit;
    }
    return scan;
}

bool ContinuesNumberToken(char c)
{
    return (c >= '0' && c <= '9') || c == '.' || static_cast<unsigned char>(c) == kNumberAccent;
}

// Behind a run of digits: a point or an "é" that the token goes on with.
bool PointOrAccent(char c)
{
    return c == '.' || static_cast<unsigned char>(c) == kNumberAccent;
}

// The rest of a token that turned out not to be a decimal number (a second point or an "é").
template <typename Limit>
[[gnu::noinline]] NumberToken NoDecimalToken(const char* malformedAt, Limit limit)
{
    const char* scan = malformedAt;
    while (limit.Before(scan) && ContinuesNumberToken(*scan)) ++scan;
    return {scan, 0, false, malformedAt};
}

[[gnu::noinline]] NumberToken GeneralDecimalToken(const char* begin, const char* end)
{
    return {end, ConvertAnyDecimal(std::string_view(begin, static_cast<std::size_t>(end - begin))), true, nullptr};
}

// The digits m of a token with k digits behind the point stand for m / 10^k. While m <= 2^53
// and k <= 22 both are exact doubles, and the one correctly rounded division gives the double
// nearest to the token; other tokens take the general conversion.
template <typename Limit>
NumberToken ScanNumberToken(const char* begin, Limit limit)
{
    std::uint64_t digits = 0;
    const char* scan = AccumulateDigits(begin, limit, digits);
    std::ptrdiff_t fractionDigits = 0;
    int points = 0;
    if (limit.Before(scan) && *scan == '.') {
        const char* const point = scan;
        points = 1;
        scan = AccumulateDigits(point + 1, limit, digits);
        fractionDigits = scan - point - 1;
    }
    if (limit.Before(scan) && PointOrAccent(*scan)) return NoDecimalToken(scan, limit);
    const std::ptrdiff_t digitCount = scan - begin - points;
    if (digitCount <= kSurelyExactDigits
        || (digitCount <= kMostUnwrappedDigits && digits <= kLargestExactDigits
            && fractionDigits <= kMostExactFractionDigits))
        return {scan, static_cast<double>(digits) / kExactPowersOfTen[fractionDigits], true, nullptr};
    return GeneralDecimalToken(begin, scan);
}

}  // namespace

NumberToken ReadNumberToken(const char* begin, const char* end)
{
    return ScanNumberToken(begin, UpToEnd{end});
}

namespace {

// --- Grammar ---------------------------------------------------------------------------------

double ParseTerm(ParserState& state, int level);

// operator = one character of the operator table, or a closing bracket (precedence 0)
void ReadOperator(ParserState& state)
{
    const int c = CharAt(state, state.pos);
    if (c == 0 && state.pos > state.length) {
        state.op = kEndOfText;
        state.opPrec = 0;
        return;
    }
    state.op = static_cast<char>(c);
    ++state.pos;
    const std::int8_t precedence = kPrecedence[static_cast<unsigned char>(c)];
    if (precedence == kNotAnOperator) {
        state.Notice(state.pos - 1);
        state.Fail(kEvalSyntax);
        state.opPrec = 0;
        return;
    }
    state.opPrec = static_cast<std::uint8_t>(precedence);
}

// number = ( digit | "." ) { digit | "." | "é" }
double ReadNumber(ParserState& state)
{
    const char* const begin = state.text.data() + state.pos - 1;
    const NumberToken token = ScanNumberToken(begin, UpToZeroByte{});
    if (!token.decimal) {
        state.Notice(state.pos + static_cast<std::int32_t>(token.malformedAt - begin));
        state.Fail(kEvalSyntax);
    }
    state.pos += static_cast<std::int32_t>(token.end - begin);
    return token.value;
}

// "PI", "PHI" or the variable P
double ReadPName(ParserState& state)
{
    if (CharAt(state, state.pos + 1) == 'I') {
        state.pos += 2;
        return kPiDouble;
    }
    if (CharAt(state, state.pos + 1) == 'H' && CharAt(state, state.pos + 2) == 'I') {
        state.pos += 3;
        return kGoldenRatio;
    }
    ++state.pos;
    return ReadP(*state.ctx);
}

// "K1".."K5"; any other second character reads 0, and both characters are consumed
double ReadKVariable(ParserState& state)
{
    const int digit = CharAt(state, state.pos + 1);
    state.pos += 2;
    return digit >= '1' && digit <= '5' ? Session::kK[static_cast<std::size_t>(digit - '1')] : 0;
}

// factor = "(" expression | "[" expression | "|" expression | number | "X" | "PI" | "PHI"
//        | "P" | "Q" | "R" | "K" char | "É" | builtin
double ParseFactor(ParserState& state)
{
    const int c = CharAt(state, state.pos);
    switch (c) {
    case '(':
        ++state.pos;
        return ParseExpression(state);
    case '[':
        ++state.pos;
        return std::floor(ParseExpression(state));
    case '|':
        ++state.pos;
        return std::fabs(ParseExpression(state));
    case 'X':
        ++state.pos;
        return state.x;
    case 'P':
        return ReadPName(state);
    case 'Q':
        ++state.pos;
        return Session::kQ;
    case 'R':
        ++state.pos;
        return Session::kR;
    case 'K':
        return ReadKVariable(state);
    case kEuler:
        ++state.pos;
        return kEulerNumber;
    default:
        break;
    }
    if (IsDigit(c) || c == '.') return ReadNumber(state);
    if (BeginsBuiltin(c)) return EvaluateBuiltin(state);
    state.Notice(state.pos);
    state.Fail(kEvalSyntax);
    return 0;
}

// climb = { operator term } while the operators keep the precedence of the first one
[[gnu::noinline]] double ClimbOperator(ParserState& state, double left)
{
    // A term returns at an operator that binds no tighter than this one: while it binds as
    // tightly, the climb goes on at the same precedence.
    const int precedence = state.opPrec;
    do {
        const std::int32_t operatorPos = state.pos - 1;  // ReadOperator has just passed it
        const char op = state.op;
        const double right = ParseTerm(state, precedence);
        state.Notice(operatorPos);
        left = ApplyOperator(*state.ctx, op, left, right);
    } while (state.opPrec >= precedence);
    return left;
}

// term = ["-"] factor { climb over operators binding tighter than level }
double ParseTerm(ParserState& state, int level)
{
    double v;
    if (CharAt(state, state.pos) == '-') {
        ++state.pos;
        v = -ParseFactor(state);
    } else {
        v = ParseFactor(state);
    }
    ReadOperator(state);
    while (state.opPrec > level) v = ClimbOperator(state, v);
    return v;
}

}  // namespace

// expression = term over every operator, ended by a closing bracket, an unknown character or the end
double ParseExpression(ParserState& state)
{
    if (++state.ctx->depth > kMaxNesting) {
        state.Notice(state.pos);
        throw NestingTooDeep{};
    }
    const double v = ParseTerm(state, 0);
    --state.ctx->depth;
    return v;
}

namespace {

// The preprocessing again, this time noting for every character of the prepared text where it
// came from in the text as typed; only an error report needs this.
std::vector<std::int32_t> TypedPositions(std::string_view typed)
{
    // Both arrays are sized for the longest prepared text up front, so that the walk only writes.
    const std::size_t capacity = PreprocessedCapacity(typed.size());
    std::string out(capacity, '\0');
    std::vector<std::int32_t> origin(capacity);
    char* const first = out.data();
    char* w = first;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const auto n = static_cast<std::size_t>(w - first);
        PutPreprocessed(typed[i], w, first);
        const auto written = static_cast<std::size_t>(w - first) - n;
        if (written == 2) {
            // "(-X^" became "(0-X^": the inserted "0" stands where the "-" was typed
            origin[n] = origin[n - 1];
            origin[n - 1] = origin[n - 2];
        }
        if (written > 0) origin[n + written - 1] = static_cast<std::int32_t>(i + 1);
    }
    std::size_t n = static_cast<std::size_t>(w - first);
    if (n == 0) origin[n++] = 1;
    origin.resize(n);
    if (out[0] == '-' || out[0] == '+') origin.insert(origin.begin(), origin.front());
    return origin;
}

// Where a position of the prepared text lies in the text as typed; past its end is one past the
// end of the typed text.
std::int32_t TypedPosition(std::string_view typed, std::int32_t preparedPos)
{
    if (typed.empty()) return 1;
    const std::vector<std::int32_t> origin = TypedPositions(typed);
    if (preparedPos < 1) return 1;
    if (static_cast<std::size_t>(preparedPos) > origin.size()) return static_cast<std::int32_t>(typed.size()) + 1;
    return origin[static_cast<std::size_t>(preparedPos) - 1];
}

// The steps every evaluation takes on its prepared text: the grammar, the stray closing bracket
// and the cap at kEvalLimit.
double EvaluatePrepared(ParserState& state)
{
    const double v = ParseExpression(state);
    if (IsClosingBracket(state.op)) {
        // A closing bracket that ends the whole text leaves the rest of it unread.
        state.Notice(state.pos - 1);
        state.Fail(kEvalSyntax);
    }
    if (v > kEvalLimit) {
        state.Notice(state.length + 1);
        state.Fail(kEvalTooLarge);
        return kEvalLimit;
    }
    return v;
}

// Runs the evaluation of text on a state of its own; the error, if any, is noted in ctx.
double EvaluateText(EvalContext& ctx, std::string_view text, double x, bool outermost)
{
    if (text.empty()) {
        ctx.Fail(kEvalSyntax);
        return 0;
    }
    TextBuffer buffer;
    const std::string_view prepared = Preprocess(text, Reserve(buffer, PreprocessedCapacity(text.size()) + kEndZeros));
    if (prepared.size() > kMaxLength) {
        ctx.Fail(kEvalSyntax);
        return 0;
    }
    ParserState state;
    state.ctx = &ctx;
    state.outermost = outermost;
    state.length = static_cast<std::int32_t>(prepared.size());
    state.text = prepared;
    state.x = x;
    return EvaluatePrepared(state);
}

}  // namespace

double EvaluateNested(EvalContext& ctx, std::string_view text, double x)
{
    return EvaluateText(ctx, text, x, false);
}

Evaluation EvaluateExpression(Session& session, std::string_view text, double x, const CancelToken* cancel)
{
    EvalContext ctx{session, cancel};
    Evaluation result;
    try {
        result.value = EvaluateText(ctx, text, x, true);
    } catch (const NestingTooDeep&) {
        ctx.Fail(kEvalSyntax);
        result.value = 0;
        result.nestedTooDeeply = true;
    }
    result.code = ctx.error;
    result.readsSession = ctx.readsSession;
    if (ctx.errorAt != 0) result.position = TypedPosition(text, ctx.errorAt);
    return result;
}

}  // namespace quaternionen
