// The calculation run behind "Berechnung": eight field texts in, the rows of the result list out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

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
};

// The row as quaternionen-cli --raw writes it: a result row as its label, a TAB and the four
// components separated by blanks, each as ShortestText; any other row as its text.
std::string RawRowText(const ResultRow& row);

inline const std::array<std::string, 8> DefaultFieldTexts = {"1", "-2", "-1", "4", "3", "1", "-1", "1"};

// The value of one field: ASCII letters upper-cased, "," read as ".", evaluated with X = 1; a text
// the interpreter rejects counts as 0. A floating-point fault of the evaluation passes on.
double ReadInput(const std::string& text);

// Appends label + TAB + the quaternion's text as the last row.
void AddResultRow(std::vector<ResultRow>& rows, const std::string& label, const Quaternion& value);

// Texts are the eight fields eq1..eq8 in Windows-1252. Faults do not escape: they end the run and
// are reported in the result.
CalculationResult RunCalculation(const std::array<std::string, 8>& texts);
