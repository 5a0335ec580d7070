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
    Empty,    // separates the sections
    Heading,  // the label alone
    Result,   // the label, the value's text and the value
};

// One row of the result list; texts are Windows-1252.
struct ResultRow {
    RowKind kind = RowKind::Empty;
    std::string label;      // a heading's text or a result's label
    std::string valueText;  // a result's value as the list shows it
    Quaternion value;       // a result's value (a real value sits in a)
};

struct CalculationResult {
    // False when a fault arose while a field was read: the list keeps its previous rows.
    bool listReplaced = false;
    std::vector<ResultRow> rows;      // the rows appended, up to a fault
    std::optional<FaultKind> fault;   // the fault that stopped the run
    bool cancelled = false;           // stopped through its token: no rows, the list stays
};

// The row as the list holds it: empty, a heading's text, or a result's label, a TAB and its value
// text.
std::string RowText(const ResultRow& row);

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
// they end the run and are reported in the result. A cancel through the token ends it with
// `cancelled` and no rows; the session keeps what the run changed before it, as after a fault.
CalculationResult RunCalculation(Session& session, const std::array<std::string, 8>& texts,
                                 const CancelToken* cancel = nullptr);

}  // namespace quaternionen
