#include "app/window/focus_ring.h"

#include <QApplication>
#include <QPainter>

namespace quaternionen {

namespace {

const QColor RingColour(0, 0, 128);

}  // namespace

FocusRing::FocusRing(QWidget& window)
    : QWidget(&window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

// Just outside the control where there is room, inside the window's edge where there is not.
void FocusRing::Follow(QWidget* focused)
{
    QWidget* window = parentWidget();
    if (focused == nullptr || focused == window || !window->isAncestorOf(focused)) {
        hide();
        return;
    }
    const QRect control(focused->mapTo(window, QPoint(0, 0)), focused->size());
    setGeometry(control.adjusted(-Width, -Width, Width, Width) & window->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(RingColour);
    const QRect area = rect();
    painter.drawRect(area.x(), area.y(), area.width(), Width);
    painter.drawRect(area.x(), area.bottom() - Width + 1, area.width(), Width);
    painter.drawRect(area.x(), area.y(), Width, area.height());
    painter.drawRect(area.right() - Width + 1, area.y(), Width, area.height());
}

}  // namespace quaternionen
