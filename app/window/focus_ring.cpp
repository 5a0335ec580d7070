#include "app/window/focus_ring.h"

#include <QApplication>
#include <QPainter>

namespace quaternionen {

namespace {

const QColor kRingColour(0, 0, 128);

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
    setGeometry(control.adjusted(-kWidth, -kWidth, kWidth, kWidth) & window->rect());
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kRingColour);
    const QRect area = rect();
    painter.drawRect(area.x(), area.y(), area.width(), kWidth);
    painter.drawRect(area.x(), area.bottom() - kWidth + 1, area.width(), kWidth);
    painter.drawRect(area.x(), area.y(), kWidth, area.height());
    painter.drawRect(area.right() - kWidth + 1, area.y(), kWidth, area.height());
}

}  // namespace quaternionen
