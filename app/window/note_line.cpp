#include "app/window/note_line.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

#include "app/window/engine_text.h"
#include "app/window/field_edit.h"
#include "calculator/calculation.h"

namespace quaternionen {

NoteLine::NoteLine(QLabel& label, const std::array<FieldEdit*, 8>& fields, QObject* parent)
    : QObject(parent), label_(label), fields_(fields)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
    for (std::size_t n = 0; n < fields_.size(); ++n) {
        connect(fields_[n], &FieldEdit::NoteChanged, this, [this, n] {
            if (!saying_ && current_ == n) ShowCurrentField();
        });
        connect(fields_[n], &FieldEdit::textChanged, this, &NoteLine::TextChanged);
    }
}

void NoteLine::RunEnded(const std::optional<RunNote>& note)
{
    saying_ = note.has_value();
    if (note)
        Show(note->line, note->text);
    else
        ShowCurrentField();
}

// A field's note follows the focus from field to field; while another control of the window has
// the focus no field's note is shown, and the focus in another window (a message box, the help)
// leaves the line as it is.
void NoteLine::FocusChanged(QWidget* now)
{
    if (now == nullptr || now->window() != label_.window()) return;
    std::optional<std::size_t> field;
    for (std::size_t n = 0; n < fields_.size(); ++n)
        if (fields_[n] == now) field = n;
    if (field && field != current_) saying_ = false;
    current_ = field;
    if (!saying_) ShowCurrentField();
}

// The run's note is about the texts it read.
void NoteLine::TextChanged()
{
    saying_ = false;
    ShowCurrentField();
}

void NoteLine::ShowCurrentField()
{
    if (!current_) {
        Show({}, {});
        return;
    }
    const FieldNote& note = fields_[*current_]->Note();
    if (note.text.isEmpty()) {
        Show({}, {});
        return;
    }
    Show(note.line.isEmpty() ? note.text : note.line,
         FromEngineText(FieldName(*current_)) + QStringLiteral(": ") + note.text);
}

void NoteLine::Show(const QString& line, const QString& text)
{
    if (label_.text() == line && label_.accessibleDescription() == text) return;
    label_.setText(line);
    label_.setToolTip(text);
    label_.setAccessibleDescription(text);
    QAccessibleEvent event(&label_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quaternionen
