/*
 * Reads the eight field texts into the session one after another, builds Q1 from fields 0–3 and Q2
 * from fields 4–7, then appends the 39 result rows through a ListWriter. That is 13 rows of binary
 * results followed by two sections of 13 rows each. A FloatFault while a field is read ends the
 * run before any row exists and names the field. A fault while the rows are computed keeps the
 * rows appended so far and names the row. RowText, RawRowText and FaultMarkerText turn the rows
 * and the fault into text.
 */
#include "calculator/calculation.h"

#include "calculator/format.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

// The separator that RowText puts between a row's label and its value text.
constexpr char kTab = '\t';
// The value that X takes in every field expression, handed to EvaluateExpression.
constexpr double kFieldX = 1.0;

// Why a row's value is undefined, as its tooltip and the command line say it.
constexpr char kZeroDivisor[] = "Division durch 0";
constexpr char kLogarithmOfZero[] = "ln 0";
constexpr char kZeroToImaginary[] = "0 hoch rein imagin\xE4r";
constexpr char kPole[] = "Pol";

// Appends the rows of the list in their order. The row being computed stays named in `computing`,
// its label and, under a heading, the heading ("Potenz e^Q (Quaternion Q1)"), so that a fault can
// say where it arose.
struct ListWriter {
    // Both references point into the CalculationResult, and RunCalculation binds `computing` to
    // result.faultAt.
    std::vector<ResultRow>& rows;
    std::string& computing;
    // Empty until the first Heading and never cleared afterwards, so each row after a heading is
    // named with that heading until the next one.
    std::string section{};

    void Empty() { rows.push_back({}); }

    void Heading(const char* text)
    {
        rows.push_back({RowKind::Heading, text, {}, {}, {}});
        section = text;
    }

    // For example, "Tangens" under the heading "Quaternion Q2" becomes "Tangens (Quaternion Q2)",
    // while "Quotient Q1/Q2" comes before any heading and stays bare.
    void StartComputing(const char* label) { computing = section.empty() ? label : label + (" (" + section + ")"); }

    template <typename Compute>
    void Result(const char* label, Compute compute)
    {
        // The name is set before compute() runs, so a FloatFault thrown by it leaves `computing`
        // naming this row, and no row is appended for it.
        StartComputing(label);
        AddResultRow(rows, label, compute());
    }

    // A result that can be undefined; then the row says why.
    template <typename Compute>
    void ResultOrUndefined(const char* label, const char* reason, Compute compute)
    {
        StartComputing(label);
        const std::optional<Quaternion> value = compute();
        // A nullopt gives an Undefined row: its value stays default and its reason is the text the
        // caller passed.
        if (value)
            AddResultRow(rows, label, *value);
        else
            rows.push_back({RowKind::Undefined, label, kUndefinedText, {}, reason});
    }
};

// The section of one quaternion under its heading.
void AppendSectionOf(ListWriter& list, const char* heading, const Quaternion& q)
{
    // Each section is 13 rows: the empty row, the heading and eleven results.
    list.Empty();
    list.Heading(heading);
    list.Result("Betrag", [&] { return QuatAbs(q); });
    list.Result("Quadrat", [&] { return QuatSquare(q); });
    list.Result("Quadratwurzel", [&] { return QuatSqrt(q); });
    list.Result("Potenz e^Q", [&] { return QuatExp(q); });
    list.ResultOrUndefined("Logarithmus ln Q", kLogarithmOfZero, [&] { return QuatLn(q); });
    list.Result("Sinus", [&] { return QuatSin(q); });
    list.Result("Kosinus", [&] { return QuatCos(q); });
    list.ResultOrUndefined("Tangens", kPole, [&] { return QuatTan(q); });
    list.Result("Sinus hyperbolicus", [&] { return QuatSinh(q); });
    list.Result("Kosinus hyperbolicus", [&] { return QuatCosh(q); });
    list.ResultOrUndefined("Tangens hyperbolicus", kPole, [&] { return QuatTanh(q); });
}

// Appends the whole list in its order; a fault leaves the rows appended so far.
void AppendResultRows(const Quaternion& q1, const Quaternion& q2, ListWriter& list)
{
    // A fixed order, so a completed run always puts each result at the same index: 13 rows here,
    // then 13 for each section.
    list.Empty();
    list.Result("Quaternion 1", [&] { return q1; });
    list.Result("Quaternion 2", [&] { return q2; });
    list.Empty();
    list.Result("Summe Q1+Q2", [&] { return QuatAdd(q1, q2); });
    list.Result("Differenz Q1-Q2", [&] { return QuatSub(q1, q2); });
    list.Result("Differenz Q2-Q1", [&] { return QuatSub(q2, q1); });
    list.Result("Produkt Q1\xB7Q2", [&] { return QuatMul(q1, q2); });
    list.Result("Produkt Q2\xB7Q1", [&] { return QuatMul(q2, q1); });
    // The three reason texts are chosen per row by the caller; for example, a nullopt from QuatDiv
    // is reported as "Division durch 0".
    list.ResultOrUndefined("Quotient Q1/Q2", kZeroDivisor, [&] { return QuatDiv(q1, q2); });
    list.ResultOrUndefined("Quotient Q2/Q1", kZeroDivisor, [&] { return QuatDiv(q2, q1); });
    list.ResultOrUndefined("Potenz Q1^Q2", kZeroToImaginary, [&] { return QuatPower(q1, q2); });
    list.ResultOrUndefined("Potenz Q2^Q1", kZeroToImaginary, [&] { return QuatPower(q2, q1); });
    AppendSectionOf(list, "Quaternion Q1", q1);
    AppendSectionOf(list, "Quaternion Q2", q2);
}

constexpr const char* kFieldNames[] = {
    "Q1 Realteil", "Q1 \xB7 i", "Q1 \xB7 j", "Q1 \xB7 k", "Q2 Realteil", "Q2 \xB7 i", "Q2 \xB7 j", "Q2 \xB7 k",
};

}  // namespace

std::array<std::string, 8> DefaultFieldTexts()
{
    return {"1", "-2", "-1", "4", "3", "1", "-1", "1"};
}

Evaluation ReadField(Session& session, const std::string& text, const CancelToken* cancel)
{
    // Only ASCII a–z are upper-cased, so Windows-1252 letters above 127 pass unchanged. Every
    // comma becomes a point: "1,5" reads as 1.5, and "1,5,2" becomes "1.5.2".
    std::string prepared = text;
    for (char& c : prepared) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == ',') c = '.';
    }
    // A FloatFault or Cancelled thrown by the evaluation is not caught here and reaches the
    // caller.
    return EvaluateExpression(session, prepared, kFieldX, cancel);
}

double ReadInput(Session& session, const std::string& text, const CancelToken* cancel)
{
    const Evaluation field = ReadField(session, text, cancel);
    // Any code other than kEvalOk yields 0.0 instead of the value.
    return field.code == kEvalOk ? Store(field.value) : 0.0;
}

void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value)
{
    rows.push_back({RowKind::Result, label, QuaternionText(value), value, {}});
}

std::string FieldName(std::size_t n)
{
    // n is an index into kFieldNames and must be 0 to 7.
    return kFieldNames[n];
}

CalculationResult RunCalculation(Session& session, const std::array<std::string, 8>& texts,
                                 const CancelToken* cancel)
{
    CalculationResult result;
    // Declared outside the loop, so the catch blocks know which field was being read.
    std::size_t reading = 0;
    try {
        for (; reading < texts.size(); ++reading) {
            FieldResult& field = result.fields[reading];
            field.evaluation = ReadField(session, texts[reading], cancel);
            field.value = field.evaluation.code == kEvalOk ? Store(field.evaluation.value) : 0.0;
            // Set only after the value is stored, so the field that faulted and every field after
            // it keep read == false.
            field.read = true;
        }
    } catch (const FloatFault& fault) {
        result.fault = fault.kind;
        // Only the bare field name is stored here; FaultMarkerText adds "Feld " because
        // listReplaced is still false.
        result.faultAt = FieldName(reading);
        return result;
    } catch (const Cancelled&) {
        result.cancelled = true;
        return result;
    }
    const auto& f = result.fields;
    // A field with an error code contributes 0 to its component.
    const Quaternion q1{f[0].value, f[1].value, f[2].value, f[3].value};
    const Quaternion q2{f[4].value, f[5].value, f[6].value, f[7].value};
    // The list is cleared only once every field has been read.
    result.listReplaced = true;
    ListWriter list{result.rows, result.faultAt};
    try {
        AppendResultRows(q1, q2, list);
        // Cleared only on success, so faultAt is non-empty only after a fault.
        result.faultAt.clear();
    } catch (const FloatFault& fault) {
        // The rows appended before the fault stay in the result and listReplaced stays true, so
        // the fault is reported with the label of the row being computed.
        result.fault = fault.kind;
    }
    return result;
}

std::string RowText(const ResultRow& row)
{
    switch (row.kind) {
    case RowKind::Empty:
    // An Empty row has an empty label, so its text is "".
    case RowKind::Heading: return row.label;
    case RowKind::Result:
    case RowKind::Undefined: break;
    }
    // An Undefined row shows "nicht definiert" after the TAB, and its reason is not part of the
    // text.
    return row.label + kTab + row.valueText;
}

std::string FaultMarkerText(const CalculationResult& result)
{
    if (!result.fault) return {};
    // For example, a fault while reading field 1 gives "Berechnung abgebrochen bei Feld Q1 · i: "
    // followed by the fault message.
    const std::string where = result.listReplaced ? result.faultAt : "Feld " + result.faultAt;
    return "Berechnung abgebrochen bei " + where + ": " + FaultMessage(*result.fault);
}

std::string RawRowText(const ResultRow& row)
{
    // Undefined rows also take this path, so their raw text is the same as their list text.
    if (row.kind != RowKind::Result) return RowText(row);
    std::string text = row.label;
    const double components[] = {row.value.a, row.value.b, row.value.c, row.value.d};
    // The first separator is a TAB and the rest are blanks, so Summe Q1+Q2 for the default fields
    // gives "Summe Q1+Q2", a TAB, then "4 -1 -2 5".
    char separator = '\t';
    for (const double component : components) {
        text += separator;
        text += ShortestText(component);
        separator = ' ';
    }
    return text;
}

}  // namespace quaternionen
