// What a field's note says about its text: the value it reads as, or why it counts as 0. The note
// is the field's tooltip and its accessible description.
#pragma once

#include <optional>

#include <QString>

#include "calculator/calculation.h"

namespace quaternionen {

// The outcome of reading one field on the side.
struct FieldReading {
    Evaluation evaluation;
    std::optional<FaultKind> fault;  // the read stopped with this fault
};

struct FieldNote {
    QString text;
    bool marked = false;  // the field is shown in red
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

// A number as the shortest decimal that reads back as the same double, with a decimal comma.
QString ShortestDecimal(double x);

}  // namespace quaternionen
