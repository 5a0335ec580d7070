#include "app/window/window_layout.h"

#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QtMath>

namespace quaternionen {

namespace {

// The left panel's controls keep this much room from its edges; a control that takes the focus
// is scrolled into view with as much room around it, its focus ring included.
constexpr int kPanelMargin = 16;

// Where the field draws the baseline of its text, in its own coordinates: a line edit centres one
// line of its font's height in the contents of its frame, rounding half a pixel down.
int FieldBaseline(const QLineEdit& field)
{
    QStyleOptionFrame frame;
    frame.initFrom(&field);
    frame.rect = field.contentsRect();
    frame.lineWidth = field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &field) : 0;
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &field).marginsRemoved(field.textMargins());
    const QFontMetrics metrics = field.fontMetrics();
    return contents.y() + (contents.height() - metrics.height() + 1) / 2 + metrics.ascent();
}

// The caption's one line as the label lays it out, in the fonts its characters come from.
QTextLine CaptionLine(QTextLayout& layout)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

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

void SitOnFieldBaseline(QLabel& caption, const QLineEdit& field)
{
    caption.setAlignment(Qt::AlignLeft | Qt::AlignTop);  // the line's top at the top of the contents
    QTextLayout layout(caption.text(), caption.font(), &caption);
    const QTextLine line = CaptionLine(layout);
    const qreal lineTop = caption.contentsRect().top() + caption.margin();
    const int fieldBaseline = field.mapTo(caption.parentWidget(), QPoint(0, FieldBaseline(field))).y();
    const int top = fieldBaseline - qRound(lineTop + line.ascent());
    const int height = std::max(caption.height(), qCeil(lineTop + line.height()));
    caption.setGeometry(caption.x(), top, caption.width(), height);
}

}  // namespace quaternionen
