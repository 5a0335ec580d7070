// The calculation run behind "Berechnung": eight field texts in, the rows of the result list out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"
#include "quaternion/quaternion.h"
#include "core/runtime.h"

namespace quaternionen {

enum class RowKind : std::uint8_t {
    Empty,      // separates the sections
    Heading,    // the label alone
    Result,     // the label, the value's text and the value
    Undefined,  // the label, "nicht definiert" and the reason
};

// One row of the result list; texts are Windows-1252.
struct ResultRow {
    RowKind kind = RowKind::Empty;
    std::string label;      // a heading's text or a result's label
    std::string valueText;  // a result's value as the list shows it; "nicht definiert"
    Quaternion value;       // a result's value (a real value sits in a)
    std::string reason;     // why an undefined row has no value ("Division durch 0")
};

// How the run read one field.
struct FieldResult {
    bool read = false;      // false for a field whose reading faulted and for those after it
    Evaluation evaluation;  // its value, code and error position
    double value = 0;       // what the run takes: the value, or 0 for a field with an error code
};

struct CalculationResult {
    // False when a fault arose while a field was read: the list keeps its previous rows.
    bool listReplaced = false;
    std::vector<ResultRow> rows;      // the rows appended, up to a fault
    std::optional<FaultKind> fault;   // the fault that stopped the run
    // Where the fault arose: the label of the row being computed, or the name of the field being
    // read when the list was not replaced (FieldName).
    std::string faultAt;
    bool cancelled = false;           // stopped through its token: no rows, the list stays
    std::array<FieldResult, 8> fields;
};

// The value text of an undefined row.
inline constexpr char kUndefinedText[] = "nicht definiert";

// The name of field n, 0 to 7, as notes and messages say it: "Q1 Realteil", "Q1 \xB7 i", ...
std::string FieldName(std::size_t n);

// The row as the list holds it: empty, a heading's text, or a result's or undefined row's label,
// a TAB and its value text.
std::string RowText(const ResultRow& row);

// The row that ends a list cut short by a fault: "Berechnung abgebrochen bei Potenz Q2^Q1:
// Gleitkomma\xFC" "berlauf." (or "bei Feld Q1 \xB7 i" when a field's reading faulted).
std::string FaultMarkerText(const CalculationResult& result);

// The row as quaternionen-cli --raw writes it: a result row as its label, a TAB and the four
// components separated by blanks, each as ShortestText; any other row as RowText.
std::string RawRowText(const ResultRow& row);

// The texts the eight fields hold at start: Q1 = 1 - 2i - j + 4k, Q2 = 3 + i - j + k.
std::array<std::string, 8> DefaultFieldTexts();

// One field read as the run reads it (ASCII letters upper-cased, "," as ".", X = 1), with the
// evaluation's code and error position. A fault or a cancel passes on.
Evaluation ReadField(Session& session, const std::string& text, const CancelToken* cancel = nullptr);

// The value of one field as the run takes it: a text the interpreter rejects counts as 0.
double ReadInput(Session& session, const std::string& text, const CancelToken* cancel = nullptr);

// Appends a result row with the quaternion's text as the last row.
void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value);

// The run behind "Berechnung"; texts are the eight fields eq1..eq8 in Windows-1252. P and the
// random state carry over in the session from field to field and run to run. Faults do not escape:
// they end the run and are reported in the result with where they arose. An undefined result is a
// row of its own kind, so that a completed run has its 39 rows in the same places. A cancel
// through the token ends the run with `cancelled` and no rows; the session keeps what the run
// changed before it, as after a fault.
CalculationResult RunCalculation(Session& session, const std::array<std::string, 8>& texts,
                                 const CancelToken* cancel = nullptr);

}  // namespace quaternionen
