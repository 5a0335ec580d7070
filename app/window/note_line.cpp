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
    for (std::size_t n = 0; n < fields_.size(); ++n)
        connect(fields_[n], &FieldEdit::NoteChanged, this, [this, n] {
            if (fields_[n]->hasFocus()) ShowNoteOf(n);
        });
}

void NoteLine::Say(const QString& text)
{
    label_.setText(text);
    label_.setToolTip(text);
    label_.setAccessibleDescription(text);
    QAccessibleEvent event(&label_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString NoteLine::Text() const
{
    return label_.text();
}

void NoteLine::FocusChanged(QWidget* now)
{
    for (std::size_t n = 0; n < fields_.size(); ++n)
        if (fields_[n] == now) ShowNoteOf(n);
}

void NoteLine::ShowNoteOf(std::size_t field)
{
    const QString note = fields_[field]->Note().text;
    if (!note.isEmpty()) Say(FromEngineText(FieldName(field)) + QStringLiteral(": ") + note);
}

}  // namespace quaternionen
