// The note line under the memo: the note of the field that has the focus, as plain text that a
// keyboard user can read without a tooltip, or what the last run has to say. The line shows the
// short wording that fits it; its tooltip and accessible description hold the whole text.
#pragma once

#include <array>
#include <optional>

#include <QObject>
#include <QString>

#include "app/window/field_note.h"

class QLabel;
class QWidget;

namespace quaternionen {

class FieldEdit;

class NoteLine : public QObject {
    Q_OBJECT

public:
    NoteLine(QLabel& label, const std::array<FieldEdit*, 8>& fields, QObject* parent = nullptr);

    // After a run: says the run's note until the focus moves to another field or a field's text
    // changes, whatever notes arrive meanwhile; without one the line shows the focused field's
    // note again.
    void RunEnded(const std::optional<RunNote>& note);

private:
    void FocusChanged(QWidget* now);
    void TextChanged();
    void ShowCurrentField();
    void Show(const QString& line, const QString& text);

    QLabel& label_;
    std::array<FieldEdit*, 8> fields_;
    std::optional<std::size_t> current_;  // the field whose note the line follows
    bool saying_ = false;                 // a run's note holds the line
};

}  // namespace quaternionen
