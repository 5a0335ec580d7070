// What a field's note says about its text: the value it reads as, or why it counts as 0. The note
// is the field's tooltip and its accessible description.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QString>

#include "calculator/calculation.h"

namespace quaternionen {

// The outcome of reading one field on the side.
struct FieldReading {
    Evaluation evaluation;
    std::optional<FaultKind> fault;  // the read stopped with this fault
};

// Reads a field's text (Windows-1252) as the run reads it, on a worker and on a copy of a session:
// its reading, or nothing when it was cancelled.
std::optional<FieldReading> ReadFieldOnTheSide(Session session, const std::string& text, const CancelToken& token);

struct FieldNote {
    QString text;
    bool marked = false;  // the field is shown in red
    // The same in the few words that fit the note line under the memo ("= 2,5"); the line's
    // tooltip and accessible description give the whole text. Empty where no note line shows it.
    QString line;
};

// The note for a field that reads as given. `typed` is the text as it stands in the field, the
// text positions refer to.
FieldNote DescribeField(const QString& typed, const FieldReading& reading);

// The note of a field outside the main window (the rotation window's inputs), where a text in
// error or a fault leaves the field without a value instead of counting as 0.
FieldNote DescribeInputField(const QString& typed, const FieldReading& reading);

// The note of a field with no text at all: it counts as 0 without an error mark.
FieldNote DescribeEmptyField();

// The note while a reading takes longer than a moment.
FieldNote DescribeSlowField();

// A number as the shortest decimal that reads back as the same double, written for reading: the
// decimal comma, and a power of ten for very small and very large values ("1 · 10^-20").
QString ShortestDecimal(double x);

// What the note line says after a run: `line` in the words that fit it, `text` in full.
struct RunNote {
    QString line;
    QString text;
};

// The note about the fields that counted as 0 for their error codes in a run: in full one line
// each ("Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0"), on the note line that line for one
// field and a summary for several; nothing when every field read. `typed` are the fields' texts
// as the run read them.
RunNote DescribeFieldErrorsOfRun(const std::array<QString, 8>& typed, const CalculationResult& result);

// The note of a run that was cancelled.
RunNote DescribeCancelledRun();

// A field's accessible description: its note, which begins with "Fehler:" while the field is marked.
QString AccessibleDescriptionOf(const FieldNote& note);

}  // namespace quaternionen
