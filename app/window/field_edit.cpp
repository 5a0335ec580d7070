#include "app/window/field_edit.h"

#include <limits>

#include <QCursor>
#include <QPainter>
#include <QToolTip>

namespace quaternionen {

namespace {

const QColor kMarkColour(204, 0, 0);
constexpr int kMarkWidth = 2;

}  // namespace

FieldEdit::FieldEdit(QWidget* parent)
    : FieldEdit(QString(), parent)
{
}

FieldEdit::FieldEdit(const QString& text, QWidget* parent)
    : QLineEdit(parent)
{
    // No text is cut: a long paste is kept whole and read as it is.
    setMaxLength(std::numeric_limits<int>::max());
    setText(text);
}

void FieldEdit::ShowNote(const FieldNote& note)
{
    const bool markChanged = note_.marked != note.marked;
    note_ = note;
    setToolTip(note.text);
    setAccessibleDescription(AccessibleDescriptionOf(note));
    // A tooltip already open over the field follows the note.
    if (QToolTip::isVisible() && underMouse()) QToolTip::showText(QCursor::pos(), note.text, this);
    if (markChanged) update();
    emit NoteChanged();
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!note_.marked) return;
    QPainter painter(this);
    painter.setPen(QPen(kMarkColour, kMarkWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0, -kMarkWidth / 2.0, -kMarkWidth / 2.0));
}

}  // namespace quaternionen
