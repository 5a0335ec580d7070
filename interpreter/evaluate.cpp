// Evaluation of a field's text: preprocessing, the grammar (recursive descent with precedence
// climbing, no tokeniser, no syntax tree) and the number tokens.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>

#include "app/runtime.h"
#include "interpreter/interpreter.h"

std::uint8_t EvalError = kEvalOk;
double P = 0, Q = 0, R = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0;

// One saved (PendingOp, Level) pair; each active ClimbOperator keeps its node on its own stack.
struct SavedLevel {
    char PendingOp;
    std::uint8_t Level;
    SavedLevel* Next;
};

namespace {

// Deeper nesting than this (brackets and built-in arguments, the whole text counting as the
// first) would risk the stack; such a text evaluates to 0 with a syntax error as a whole.
constexpr int kMaxNesting = 1000;

// Thrown when the nesting bound is passed and caught by the EvaluateExpression that owns the
// state, so that nothing of the deep text is evaluated further.
struct NestingTooDeep {};

// Positions are 32-bit and the grammar looks up to three characters ahead.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max() - 4;

constexpr int kNoChar = -1;  // reading beyond the end of the text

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

const double kGoldenRatio = Store((1.0L + Sqrt(5.0L)) / 2.0L);
const double kEulerNumber = Store(Exp(1.0L));
constexpr double kPi = 3.141592653589793;

int CharAt(const ParserState& state, std::int32_t pos)
{
    return pos >= 1 && pos <= state.Length ? static_cast<unsigned char>(state.Text[pos - 1]) : kNoChar;
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool IsNumberChar(int c)
{
    return IsDigit(c) || c == '.' || c == kNumberAccent;
}

// The letters that begin a built-in name.
bool BeginsBuiltin(int c)
{
    return (c >= 'A' && c <= 'J') || (c >= 'L' && c <= 'O') || c == 'S' || c == 'T' || c == 'V'
        || c == 'W';
}

// --- Preprocessing ---------------------------------------------------------------------------

// Removes the blanks; a text of blanks only keeps one.
void RemoveBlanks(std::string& text)
{
    if (text.find_first_not_of(' ') == std::string::npos) {
        text.resize(1);
        return;
    }
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
}

// Turns "(-X^" into "(0-X^", so that the minus applies to the power of X, not to X.
void NegatePowersOfX(std::string& text)
{
    constexpr std::string_view kPattern = "(-X^";
    if (text.find(kPattern) == std::string::npos) return;
    std::string out;
    out.reserve(text.size() + text.size() / kPattern.size());
    std::string::size_type from = 0;
    for (auto at = text.find(kPattern); at != std::string::npos; at = text.find(kPattern, from)) {
        out.append(text, from, at + 1 - from);
        out += '0';
        from = at + 1;
    }
    out.append(text, from);
    text = std::move(out);
}

void Preprocess(std::string& text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    RemoveBlanks(text);
    if (text.front() == '-') text.insert(0, 1, '0');
    if (text.front() == '+') text.insert(0, 1, '0');
    NegatePowersOfX(text);
}

// --- Number tokens ---------------------------------------------------------------------------

// A token is a decimal number when it has no "é" and at most one point.
bool IsDecimalNumber(std::string_view token)
{
    return token.find(static_cast<char>(kNumberAccent)) == std::string_view::npos
        && std::count(token.begin(), token.end(), '.') <= 1;
}

// The conversion for the rare tokens outside the normal double range: correctly rounded to a
// subnormal or zero below it, infinity above it. The C locale keeps "." the decimal point.
double ConvertOutsideNormalRange(std::string_view token)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(token);
    return strtod_l(copy.c_str(), nullptr, cLocale);
}

// The decimal number nearest to the token; a value beyond the double range is an overflow.
double DecimalValue(std::string_view token)
{
    if (token == ".") return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value,
                                              std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        value = ConvertOutsideNormalRange(token);
        if (std::isinf(value)) RaiseFault(FaultKind::Overflow);
    }
    return value;
}

// --- Grammar ---------------------------------------------------------------------------------

double ParseTerm(ParserState& state);

// operator = one character of the operator table, or a closing bracket (precedence 0)
void ReadOperator(ParserState& state)
{
    const int c = CharAt(state, state.Pos);
    if (c == kNoChar) {
        state.OpPrec = 0;
        return;
    }
    state.Op = static_cast<char>(c);
    ++state.Pos;
    const std::int8_t precedence = kPrecedence[static_cast<unsigned char>(c)];
    if (precedence == kNotAnOperator) {
        EvalError = kEvalSyntax;
        state.OpPrec = 0;
        return;
    }
    state.OpPrec = static_cast<std::uint8_t>(precedence);
}

// number = ( digit | "." ) { digit | "." | "é" }
double ReadNumber(ParserState& state)
{
    state.ScanPos = state.Pos + 1;
    while (IsNumberChar(CharAt(state, state.ScanPos))) ++state.ScanPos;
    const std::string_view token(state.Text.data() + state.Pos - 1,
                                 static_cast<std::size_t>(state.ScanPos - state.Pos));
    state.Pos = state.ScanPos;
    if (!IsDecimalNumber(token)) {
        EvalError = kEvalSyntax;
        return 0;
    }
    return DecimalValue(token);
}

// "PI", "PHI" or the variable P
double ReadPName(ParserState& state)
{
    if (CharAt(state, state.Pos + 1) == 'I') {
        state.Pos += 2;
        return kPi;
    }
    if (CharAt(state, state.Pos + 1) == 'H' && CharAt(state, state.Pos + 2) == 'I') {
        state.Pos += 3;
        return kGoldenRatio;
    }
    ++state.Pos;
    return P;
}

// "K1".."K5"; any other second character reads 0, and both characters are consumed
double ReadKVariable(ParserState& state)
{
    constexpr const double* kVariables[] = {&K1, &K2, &K3, &K4, &K5};
    const int digit = CharAt(state, state.Pos + 1);
    state.Pos += 2;
    return digit >= '1' && digit <= '5' ? *kVariables[digit - '1'] : 0;
}

// factor = "(" expression | "[" expression | "|" expression | number | "X" | "PI" | "PHI"
//        | "P" | "Q" | "R" | "K" char | "É" | builtin
double ParseFactor(ParserState& state)
{
    const int c = CharAt(state, state.Pos);
    switch (c) {
    case '(':
        ++state.Pos;
        return ParseExpression(state);
    case '[':
        ++state.Pos;
        return std::floor(ParseExpression(state));
    case '|':
        ++state.Pos;
        return std::fabs(ParseExpression(state));
    case 'X':
        ++state.Pos;
        return state.X;
    case 'P':
        return ReadPName(state);
    case 'Q':
        ++state.Pos;
        return Q;
    case 'R':
        ++state.Pos;
        return R;
    case 'K':
        return ReadKVariable(state);
    case kEuler:
        ++state.Pos;
        return kEulerNumber;
    default:
        break;
    }
    if (IsDigit(c) || c == '.') return ReadNumber(state);
    if (BeginsBuiltin(c)) return EvaluateBuiltin(state);
    EvalError = kEvalSyntax;
    return 0;
}

// climb = { operator term } while the operators keep the level of the first one
double ClimbOperator(ParserState& state, double left)
{
    SavedLevel saved{state.PendingOp, state.Level, state.SavedLevels};
    state.SavedLevels = &saved;
    do {
        state.PendingOp = state.Op;
        state.Level = state.OpPrec;
        const double right = ParseTerm(state);
        left = ApplyOperator(state.PendingOp, left, right);
    } while (state.OpPrec >= state.Level);
    state.PendingOp = saved.PendingOp;
    state.Level = saved.Level;
    state.SavedLevels = saved.Next;
    return left;
}

// term = ["-"] factor { climb over operators binding tighter than the current level }
double ParseTerm(ParserState& state)
{
    double v;
    if (CharAt(state, state.Pos) == '-') {
        ++state.Pos;
        v = -ParseFactor(state);
    } else {
        v = ParseFactor(state);
    }
    ReadOperator(state);
    while (state.OpPrec > state.Level) v = ClimbOperator(state, v);
    return v;
}

}  // namespace

// expression = term { climb }, ended by a closing bracket, an unknown character or the end
double ParseExpression(ParserState& state)
{
    if (++state.Depth > kMaxNesting) throw NestingTooDeep{};
    state.Acc = ParseTerm(state);
    while (state.OpPrec > 0) state.Acc = ClimbOperator(state, state.Acc);
    --state.Depth;
    return state.Acc;
}

double EvaluateExpression(std::string text, double x)
{
    if (text.empty()) {
        EvalError = kEvalSyntax;
        return 0;
    }
    Preprocess(text);
    EvalError = kEvalOk;
    if (text.size() > kMaxLength) {
        EvalError = kEvalSyntax;
        return 0;
    }

    ParserState state;
    state.Length = static_cast<std::int32_t>(text.size());
    state.Text = std::move(text);
    state.X = x;

    double v;
    try {
        v = ParseExpression(state);
    } catch (const NestingTooDeep&) {
        EvalError = kEvalSyntax;
        return 0;
    }
    if (v > EvalLimit) {
        EvalError = kEvalTooLarge;
        return EvalLimit;
    }
    return v;
}
