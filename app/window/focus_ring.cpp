#include "app/window/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace quaternionen {

namespace {

const QColor kRingColour(0, 0, 128);

// The part of the window in which the control can be seen: its panels cut it off, a scrolled
// panel included.
QRect VisibleArea(const QWidget& control, QWidget& window)
{
    QRect area = window.rect();
    for (const QWidget* panel = control.parentWidget(); panel != nullptr && panel != &window;
         panel = panel->parentWidget())
        area &= QRect(panel->mapTo(&window, QPoint(0, 0)), panel->size());
    return area;
}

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

void FocusRing::Follow(QWidget* focused)
{
    for (const QPointer<QWidget>& widget : watched_)
        if (widget != nullptr) widget->removeEventFilter(this);
    watched_.clear();
    QWidget* window = parentWidget();
    focused_ = focused != nullptr && focused != window && window->isAncestorOf(focused) ? focused : nullptr;
    for (QWidget* widget = focused_; widget != nullptr && widget != window; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        watched_.emplace_back(widget);
    }
    Place();
}

// Just outside the control where there is room, inside the edge of the window or of a panel that
// cuts the control off where there is not.
void FocusRing::Place()
{
    QWidget* window = parentWidget();
    if (focused_ == nullptr) {
        hide();
        return;
    }
    const QRect control(focused_->mapTo(window, QPoint(0, 0)), focused_->size());
    const QRect ring = control.adjusted(-kWidth, -kWidth, kWidth, kWidth) & VisibleArea(*focused_, *window);
    if (ring.isEmpty()) {
        hide();
        return;
    }
    setGeometry(ring);
    raise();
    show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Place();
    return QWidget::eventFilter(watched, event);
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
