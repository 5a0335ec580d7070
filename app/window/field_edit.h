// An input field that carries its note: the tooltip and accessible description, and a red frame
// while its text counts as 0 or stops the run.
#pragma once

#include <QLineEdit>

#include "app/window/field_note.h"

namespace quaternionen {

class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FieldEdit(QWidget* parent = nullptr);
    FieldEdit(const QString& text, QWidget* parent);

    void ShowNote(const FieldNote& note);
    const FieldNote& Note() const { return note_; }
    bool IsMarked() const { return note_.marked; }

signals:
    void NoteChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FieldNote note_;
};

}  // namespace quaternionen
