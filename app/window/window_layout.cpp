#include "app/window/window_layout.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace quaternionen {

namespace {

// The left panel's controls keep this much room from its edges; a control that takes the focus
// is scrolled into view with as much room around it, its focus ring included.
constexpr int kPanelMargin = 16;

}  // namespace

void PlaceOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    // The window's frame is unknown before it is shown; the style's title bar stands in for it.
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    if (window.width() > screen.width() || window.height() + titleBar > screen.height()) {
        // Restored from maximised, it keeps to the screen too.
        window.resize(window.size().boundedTo(screen.size() - QSize(0, titleBar)));
        window.move(screen.topLeft());
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    window.move(screen.center() - window.rect().center());
}

void ScrollPanelWithFocus(QScrollArea& area)
{
    QScrollBar* bar = area.verticalScrollBar();
    const int panelWidth = area.widget()->minimumWidth();
    QObject::connect(bar, &QScrollBar::rangeChanged, &area, [&area, bar, panelWidth](int minimum, int maximum) {
        area.setFixedWidth(panelWidth + (maximum > minimum ? bar->sizeHint().width() : 0));
    });
    // Tab scrolls by itself only where it starts inside the area, and only to a field's cursor;
    // Shift+Tab from the list, a click and a screen reader's focus come in from outside.
    QObject::connect(qApp, &QApplication::focusChanged, &area, [&area](QWidget*, QWidget* now) {
        if (now == nullptr || !area.widget()->isAncestorOf(now)) return;
        const QRect control(now->mapTo(area.widget(), QPoint(0, 0)), now->size());
        area.ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + kPanelMargin,
                           control.height() / 2 + kPanelMargin);
    });
}

}  // namespace quaternionen
