// The note line under the memo: the note of the field that has the focus, as plain text that a
// keyboard user can read without a tooltip, or what the last run has to say.
#pragma once

#include <array>

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace quaternionen {

class FieldEdit;

class NoteLine : public QObject {
    Q_OBJECT

public:
    NoteLine(QLabel& label, const std::array<FieldEdit*, 8>& fields, QObject* parent = nullptr);

    // Says text until the focus moves to a field or the focused field's note changes.
    void Say(const QString& text);

    QString Text() const;

private:
    void FocusChanged(QWidget* now);
    void ShowNoteOf(std::size_t field);

    QLabel& label_;
    std::array<FieldEdit*, 8> fields_;
};

}  // namespace quaternionen
