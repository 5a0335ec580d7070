#include "calculator/calculation.h"

#include "calculator/format.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

constexpr char kTab = '\t';
constexpr double kFieldX = 1.0;

void AddEmptyRow(std::vector<ResultRow>& rows)
{
    rows.push_back({});
}

void AddHeadingRow(std::vector<ResultRow>& rows, const std::string& text)
{
    rows.push_back({RowKind::Heading, text, {}, {}});
}

// An undefined result leaves its row out.
void AddRowWhereDefined(std::vector<ResultRow>& rows, const std::string& label, const std::optional<Quaternion>& value)
{
    if (value) AddResultRow(rows, label, *value);
}

// The section of one quaternion under its heading.
void AppendSectionOf(std::vector<ResultRow>& rows, const std::string& heading, const Quaternion& q)
{
    AddEmptyRow(rows);
    AddHeadingRow(rows, heading);
    AddResultRow(rows, "Betrag", QuatAbs(q));
    AddResultRow(rows, "Quadrat", QuatSquare(q));
    AddResultRow(rows, "Quadratwurzel", QuatSqrt(q));
    AddResultRow(rows, "Potenz e^Q", QuatExp(q));
    AddRowWhereDefined(rows, "Logarithmus ln Q", QuatLn(q));
    AddResultRow(rows, "Sinus", QuatSin(q));
    AddResultRow(rows, "Kosinus", QuatCos(q));
    AddRowWhereDefined(rows, "Tangens", QuatTan(q));
    AddResultRow(rows, "Sinus hyperbolicus", QuatSinh(q));
    AddResultRow(rows, "Kosinus hyperbolicus", QuatCosh(q));
    AddRowWhereDefined(rows, "Tangens hyperbolicus", QuatTanh(q));
}

// Appends the whole list in its order; a fault leaves the rows appended so far.
void AppendResultRows(const Quaternion& q1, const Quaternion& q2, std::vector<ResultRow>& rows)
{
    AddEmptyRow(rows);
    AddResultRow(rows, "Quaternion 1", q1);
    AddResultRow(rows, "Quaternion 2", q2);
    AddEmptyRow(rows);
    AddResultRow(rows, "Summe Q1+Q2", QuatAdd(q1, q2));
    AddResultRow(rows, "Differenz Q1-Q2", QuatSub(q1, q2));
    AddResultRow(rows, "Differenz Q2-Q1", QuatSub(q2, q1));
    AddResultRow(rows, "Produkt Q1\xB7Q2", QuatMul(q1, q2));
    AddResultRow(rows, "Produkt Q2\xB7Q1", QuatMul(q2, q1));
    AddRowWhereDefined(rows, "Quotient Q1/Q2", QuatDiv(q1, q2));
    AddRowWhereDefined(rows, "Quotient Q2/Q1", QuatDiv(q2, q1));
    AddRowWhereDefined(rows, "Potenz Q1^Q2", QuatPower(q1, q2));
    AddRowWhereDefined(rows, "Potenz Q2^Q1", QuatPower(q2, q1));
    AppendSectionOf(rows, "Quaternion Q1", q1);
    AppendSectionOf(rows, "Quaternion Q2", q2);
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
    rows.push_back({RowKind::Result, label, QuaternionText(value), value});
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

std::string RowText(const ResultRow& row)
{
    if (row.kind != RowKind::Result) return row.label;
    return row.label + kTab + row.valueText;
}

std::string RawRowText(const ResultRow& row)
{
    if (row.kind != RowKind::Result) return RowText(row);
    std::string text = row.label;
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
