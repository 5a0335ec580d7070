#include "app/window/field_edit.h"

#include <QPainter>

namespace quaternionen {

namespace {

const QColor kMarkColour(204, 0, 0);
constexpr int kMarkWidth = 2;

}  // namespace

void FieldEdit::ShowNote(const FieldNote& note)
{
    setToolTip(note.text);
    setAccessibleDescription(note.text);
    if (marked_ != note.marked) {
        marked_ = note.marked;
        update();
    }
}

void FieldEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!marked_) return;
    QPainter painter(this);
    painter.setPen(QPen(kMarkColour, kMarkWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(kMarkWidth / 2.0, kMarkWidth / 2.0, -kMarkWidth / 2.0, -kMarkWidth / 2.0));
}

}  // namespace quaternionen
