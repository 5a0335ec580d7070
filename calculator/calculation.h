// The calculation run behind "Berechnung": eight field texts in, the rows of the result list out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/interpreter.h"
#include "quaternion/quaternion.h"
#include "core/runtime.h"

struct ResultRow {
    std::string text;  // Windows-1252: empty, a heading, or label + TAB + value text
    bool hasValue = false;
    Quaternion value;  // the row's value when hasValue (a real value sits in a)
};

struct CalculationResult {
    // False when a fault arose while a field was read: the list keeps its previous rows.
    bool listReplaced = false;
    std::vector<ResultRow> rows;      // the rows appended, up to a fault
    std::optional<FaultKind> fault;   // the fault that stopped the run
    bool cancelled = false;           // stopped through its token: no rows, the list stays
};

// The row as quaternionen-cli --raw writes it: a result row as its label, a TAB and the four
// components separated by blanks, each as ShortestText; any other row as its text.
std::string RawRowText(const ResultRow& row);

inline const std::array<std::string, 8> DefaultFieldTexts = {"1", "-2", "-1", "4", "3", "1", "-1", "1"};

// The value of one field: ASCII letters upper-cased, "," read as ".", evaluated with X = 1; a text
// the interpreter rejects counts as 0. A floating-point fault of the evaluation passes on.
double ReadInput(const std::string& text);

// One field read as the run reads it (ASCII letters upper-cased, "," as ".", X = 1), with the
// evaluation's code and error position; the run counts a field with a nonzero code as 0. A fault
// or a cancel passes on.
Evaluation ReadField(quaternionen::Session& session, const std::string& text,
                     const quaternionen::CancelToken* cancel = nullptr);

// Appends label + TAB + the quaternion's text as the last row.
void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value);

// Texts are the eight fields eq1..eq8 in Windows-1252. Faults do not escape: they end the run and
// are reported in the result.
CalculationResult RunCalculation(const std::array<std::string, 8>& texts);

// The run in a session: P and the random state carry over from field to field and run to run. A
// cancel through the token ends it with `cancelled` and no rows; the session keeps what the run
// changed before it, as after a fault.
CalculationResult RunCalculation(quaternionen::Session& session, const std::array<std::string, 8>& texts,
                                 const quaternionen::CancelToken* cancel = nullptr);
