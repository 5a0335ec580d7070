#include "calculator/calculation.h"

#include "calculator/format.h"
#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"

namespace {

constexpr char kTab = '\t';
constexpr double kFieldX = 1.0;

using BinaryOperation = void (*)(const Quaternion&, const Quaternion&, Quaternion&);
using UnaryOperation = void (*)(const Quaternion&, Quaternion&);

// Whether an undefined result (QuatError) leaves the row out.
enum class Undefined { Impossible, SkipsRow };

struct PairRow {
    const char* label;
    BinaryOperation operation;
    bool secondFirst;  // operands (Q2, Q1) instead of (Q1, Q2)
    Undefined undefined;
};

// The results of both quaternions together, in list order.
constexpr PairRow kPairRows[] = {
    {"Summe Q1+Q2", QuatAdd, false, Undefined::Impossible},
    {"Differenz Q1-Q2", QuatSub, false, Undefined::Impossible},
    {"Differenz Q2-Q1", QuatSub, true, Undefined::Impossible},
    {"Produkt Q1\xB7Q2", QuatMul, false, Undefined::Impossible},
    {"Produkt Q2\xB7Q1", QuatMul, true, Undefined::Impossible},
    {"Quotient Q1/Q2", QuatDiv, false, Undefined::SkipsRow},
    {"Quotient Q2/Q1", QuatDiv, true, Undefined::SkipsRow},
    {"Potenz Q1^Q2", QuatPower, false, Undefined::SkipsRow},
    {"Potenz Q2^Q1", QuatPower, true, Undefined::SkipsRow},
};

struct SingleRow {
    const char* label;
    UnaryOperation operation;
    Undefined undefined;
};

// The results of one quaternion, in list order under its heading.
constexpr SingleRow kSingleRows[] = {
    {"Betrag", QuatAbs, Undefined::Impossible},
    {"Quadrat", QuatSquare, Undefined::Impossible},
    {"Quadratwurzel", QuatSqrt, Undefined::Impossible},
    {"Potenz e^Q", QuatExp, Undefined::Impossible},
    {"Logarithmus ln Q", QuatLn, Undefined::SkipsRow},
    {"Sinus", QuatSin, Undefined::Impossible},
    {"Kosinus", QuatCos, Undefined::Impossible},
    {"Tangens", QuatTan, Undefined::SkipsRow},
    {"Sinus hyperbolicus", QuatSinh, Undefined::Impossible},
    {"Kosinus hyperbolicus", QuatCosh, Undefined::Impossible},
    {"Tangens hyperbolicus", QuatTanh, Undefined::SkipsRow},
};

void AddEmptyRow(std::vector<ResultRow>& rows)
{
    rows.push_back({});
}

void AddHeadingRow(std::vector<ResultRow>& rows, const std::string& text)
{
    rows.push_back({text, false, {}});
}

void AddRowUnlessUndefined(std::vector<ResultRow>& rows, const char* label, Undefined undefined,
                           const Quaternion& value)
{
    if (undefined == Undefined::SkipsRow && QuatError) return;
    AddResultRow(rows, label, value);
}

// Appends the whole list; a fault leaves the rows appended so far.
void AppendResultRows(const Quaternion& q1, const Quaternion& q2, std::vector<ResultRow>& rows)
{
    Quaternion r;
    AddEmptyRow(rows);
    AddResultRow(rows, "Quaternion 1", q1);
    AddResultRow(rows, "Quaternion 2", q2);
    AddEmptyRow(rows);
    for (const PairRow& row : kPairRows) {
        if (row.secondFirst)
            row.operation(q2, q1, r);
        else
            row.operation(q1, q2, r);
        AddRowUnlessUndefined(rows, row.label, row.undefined, r);
    }
    const Quaternion* const operands[] = {&q1, &q2};
    const char* const headings[] = {"Quaternion Q1", "Quaternion Q2"};
    for (int n = 0; n < 2; ++n) {
        AddEmptyRow(rows);
        AddHeadingRow(rows, headings[n]);
        for (const SingleRow& row : kSingleRows) {
            row.operation(*operands[n], r);
            AddRowUnlessUndefined(rows, row.label, row.undefined, r);
        }
    }
}

}  // namespace

double ReadInput(const std::string& text)
{
    std::string prepared = text;
    for (char& c : prepared) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    EvalError = kEvalOk;
    const auto value = EvaluateExpression(prepared, kFieldX);
    if (EvalError != kEvalOk) return 0.0;
    return Store(value);
}

void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value)
{
    rows.push_back({label + kTab + QuaternionText(value), true, value});
}

CalculationResult RunCalculation(const std::array<std::string, 8>& texts)
{
    CalculationResult result;
    Quaternion q1, q2;
    try {
        q1.a = ReadInput(texts[0]);
        q1.b = ReadInput(texts[1]);
        q1.c = ReadInput(texts[2]);
        q1.d = ReadInput(texts[3]);
        q2.a = ReadInput(texts[4]);
        q2.b = ReadInput(texts[5]);
        q2.c = ReadInput(texts[6]);
        q2.d = ReadInput(texts[7]);
    } catch (const FloatFault& fault) {
        result.fault = fault.kind;
        return result;
    }
    // The list is cleared only once every field has been read.
    result.listReplaced = true;
    try {
        AppendResultRows(q1, q2, result.rows);
    } catch (const FloatFault& fault) {
        result.fault = fault.kind;
    }
    return result;
}

Evaluation ReadField(quaternionen::Session& session, const std::string& text,
                     const quaternionen::CancelToken* cancel)
{
    std::string prepared = text;
    for (char& c : prepared) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    return EvaluateExpression(session, prepared, kFieldX, cancel);
}

CalculationResult RunCalculation(quaternionen::Session& session, const std::array<std::string, 8>& texts,
                                 const quaternionen::CancelToken*)
{
    P = session.P;
    RandomState = session.RandomState;
    CalculationResult result = RunCalculation(texts);
    session.P = P;
    session.RandomState = RandomState;
    return result;
}

std::string RawRowText(const ResultRow& row)
{
    if (!row.hasValue) return row.text;
    std::string text = row.text.substr(0, row.text.find('\t'));
    const double components[] = {row.value.a, row.value.b, row.value.c, row.value.d};
    char separator = '\t';
    for (const double component : components) {
        text += separator;
        text += ShortestText(component);
        separator = ' ';
    }
    return text;
}
