// An input field that carries its note: the tooltip and accessible description, and a red frame
// while its text counts as 0 or stops the run.
#pragma once

#include <QLineEdit>

#include "app/window/field_note.h"

namespace quaternionen {

class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void ShowNote(const FieldNote& note);
    bool IsMarked() const { return marked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool marked_ = false;
};

}  // namespace quaternionen
