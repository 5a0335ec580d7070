#include "calculator/calculation.h"

#include "calculator/format.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

constexpr char kTab = '\t';
constexpr double kFieldX = 1.0;

// Every row's operation says whether its result is defined; an undefined result leaves the row out.
using BinaryOperation = bool (*)(const Quaternion&, const Quaternion&, Quaternion&);
using UnaryOperation = bool (*)(const Quaternion&, Quaternion&);

template <void (*Operation)(const Quaternion&, const Quaternion&, Quaternion&)>
bool AlwaysDefined(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    Operation(x, y, r);
    return true;
}

template <void (*Operation)(const Quaternion&, Quaternion&)>
bool AlwaysDefined(const Quaternion& q, Quaternion& r)
{
    Operation(q, r);
    return true;
}

struct PairRow {
    const char* label;
    BinaryOperation operation;
    bool secondFirst;  // operands (Q2, Q1) instead of (Q1, Q2)
};

// The results of both quaternions together, in list order.
constexpr PairRow kPairRows[] = {
    {"Summe Q1+Q2", AlwaysDefined<QuatAdd>, false},
    {"Differenz Q1-Q2", AlwaysDefined<QuatSub>, false},
    {"Differenz Q2-Q1", AlwaysDefined<QuatSub>, true},
    {"Produkt Q1\xB7Q2", AlwaysDefined<QuatMul>, false},
    {"Produkt Q2\xB7Q1", AlwaysDefined<QuatMul>, true},
    {"Quotient Q1/Q2", QuatDiv, false},
    {"Quotient Q2/Q1", QuatDiv, true},
    {"Potenz Q1^Q2", QuatPower, false},
    {"Potenz Q2^Q1", QuatPower, true},
};

struct SingleRow {
    const char* label;
    UnaryOperation operation;
};

// The results of one quaternion, in list order under its heading.
constexpr SingleRow kSingleRows[] = {
    {"Betrag", AlwaysDefined<QuatAbs>},
    {"Quadrat", AlwaysDefined<QuatSquare>},
    {"Quadratwurzel", AlwaysDefined<QuatSqrt>},
    {"Potenz e^Q", AlwaysDefined<QuatExp>},
    {"Logarithmus ln Q", QuatLn},
    {"Sinus", AlwaysDefined<QuatSin>},
    {"Kosinus", AlwaysDefined<QuatCos>},
    {"Tangens", QuatTan},
    {"Sinus hyperbolicus", AlwaysDefined<QuatSinh>},
    {"Kosinus hyperbolicus", AlwaysDefined<QuatCosh>},
    {"Tangens hyperbolicus", QuatTanh},
};

void AddEmptyRow(std::vector<ResultRow>& rows)
{
    rows.push_back({});
}

void AddHeadingRow(std::vector<ResultRow>& rows, const std::string& text)
{
    rows.push_back({text, false, {}});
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
        const bool defined = row.secondFirst ? row.operation(q2, q1, r) : row.operation(q1, q2, r);
        if (defined) AddResultRow(rows, row.label, r);
    }
    const Quaternion* const operands[] = {&q1, &q2};
    const char* const headings[] = {"Quaternion Q1", "Quaternion Q2"};
    for (int n = 0; n < 2; ++n) {
        AddEmptyRow(rows);
        AddHeadingRow(rows, headings[n]);
        for (const SingleRow& row : kSingleRows) {
            if (row.operation(*operands[n], r)) AddResultRow(rows, row.label, r);
        }
    }
}

}  // namespace

std::array<std::string, 8> DefaultFieldTexts()
{
    return {"1", "-2", "-1", "4", "3", "1", "-1", "1"};
}

Evaluation ReadField(Session& session, const std::string& text, const CancelToken* cancel)
{
    std::string prepared = text;
    for (char& c : prepared) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    return EvaluateExpression(session, prepared, kFieldX, cancel);
}

double ReadInput(Session& session, const std::string& text, const CancelToken* cancel)
{
    const Evaluation field = ReadField(session, text, cancel);
    return field.code == kEvalOk ? Store(field.value) : 0.0;
}

void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value)
{
    rows.push_back({label + kTab + QuaternionText(value), true, value});
}

CalculationResult RunCalculation(Session& session, const std::array<std::string, 8>& texts,
                                 const CancelToken* cancel)
{
    CalculationResult result;
    std::array<double, 8> values;
    try {
        for (std::size_t i = 0; i < texts.size(); ++i) values[i] = ReadInput(session, texts[i], cancel);
    } catch (const FloatFault& fault) {
        result.fault = fault.kind;
        return result;
    } catch (const Cancelled&) {
        result.cancelled = true;
        return result;
    }
    const Quaternion q1{values[0], values[1], values[2], values[3]};
    const Quaternion q2{values[4], values[5], values[6], values[7]};
    // The list is cleared only once every field has been read.
    result.listReplaced = true;
    try {
        AppendResultRows(q1, q2, result.rows);
    } catch (const FloatFault& fault) {
        result.fault = fault.kind;
    }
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

}  // namespace quaternionen
