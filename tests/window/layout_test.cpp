// The main window at sizes other than its designed one: the list takes the room of a larger
// window, the left panel scrolls in a lower one and follows the focus, the window fits a small
// screen, and the captions between the fields stand on the fields' text line at every scale.
#include <algorithm>
#include <memory>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/window/tpformx11.h"
#include "app/window/window_layout.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

// The controls of the left panel with their places in it, as the form description gives them.
struct PanelControl {
    const char* name;
    QRect geometry;
};

constexpr PanelControl kPanelControls[] = {
    {"eq1", {56, 44, 105, 22}},   {"eq2", {56, 72, 105, 22}},   {"eq3", {56, 100, 105, 22}},
    {"eq4", {56, 128, 105, 22}},  {"eq5", {56, 164, 105, 22}},  {"eq6", {56, 192, 105, 22}},
    {"eq7", {56, 220, 105, 22}},  {"eq8", {56, 248, 105, 22}},  {"D8", {24, 288, 145, 25}},
    {"Me1", {16, 336, 169, 180}}, {"noteLine", {16, 520, 169, 40}},
};

// The captions between the fields and the field each one frames.
struct Caption {
    const char* label;
    const char* field;
};

constexpr Caption kCaptions[] = {
    {"L45", "eq2"}, {"L65", "eq3"}, {"L66", "eq4"}, {"L63", "eq6"}, {"L60", "eq7"}, {"L58", "eq8"},
};

QScrollArea* LeftArea(const Tpformx11& form)
{
    return form.findChild<QScrollArea*>(QStringLiteral("leftScroll"));
}

QWidget* Control(const Tpformx11& form, const char* name)
{
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

// Whether the whole control can be seen in the left panel's viewport.
bool InView(const QScrollArea& area, const QWidget& control)
{
    const QRect rect(control.mapTo(area.viewport(), QPoint(0, 0)), control.size());
    return area.viewport()->rect().contains(rect);
}

// The rows of dark ink in a band of the window's picture (in device pixels), top and bottom; an
// empty range when there is none.
struct InkRows {
    int top = -1;
    int bottom = -1;
};

InkRows DarkRows(const QImage& picture, const QRect& band)
{
    const qreal ratio = picture.devicePixelRatio();
    const QRect pixels(qRound(band.x() * ratio), qRound(band.y() * ratio), qRound(band.width() * ratio),
                       qRound(band.height() * ratio));
    InkRows rows;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
    return rows;
}

// Lets the layouts and the scroll area follow a new size of the window.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
    }

    void cleanup() { form.reset(); }

    // A larger window gives the list all of the room; the left panel and its controls stay.
    void largerWindowWidensTheList()
    {
        form->resize(1400, 900);
        Settle();
        QCOMPARE(form->size(), QSize(1400, 900));
        QCOMPARE(ListOf(*form)->geometry(), QRect(16, 41, 1400 - 201 - 16, 900 - 41));
        QCOMPARE(Control(*form, "P23")->geometry(), QRect(201, 0, 1400 - 201, 900));
        QCOMPARE(Control(*form, "P24")->geometry(), QRect(0, 0, 1400 - 201, 41));
        QCOMPARE(LeftArea(*form)->geometry(), QRect(0, 0, 201, 900));
        QCOMPARE(Control(*form, "P22")->geometry(), QRect(0, 0, 201, 900));
        QVERIFY(!LeftArea(*form)->verticalScrollBar()->isVisible());
        for (const PanelControl& control : kPanelControls) {
            QWidget* widget = Control(*form, control.name);
            QVERIFY2(widget != nullptr, control.name);
            QCOMPARE(QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()), control.geometry);
        }
    }

    // Below the designed height the left panel scrolls, still 201 pixels wide beside its scroll
    // bar, and each of its controls can be brought into view.
    void lowerWindowScrollsTheLeftPanel()
    {
        form->resize(900, 500);
        Settle();
        QScrollArea* area = LeftArea(*form);
        QScrollBar* bar = area->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), 603 - 500);
        QCOMPARE(area->viewport()->width(), 201);
        QCOMPARE(Control(*form, "P22")->size(), QSize(201, 603));
        QCOMPARE(ListOf(*form)->geometry(), QRect(16, 41, 900 - area->width() - 16, 500 - 41));
        for (const PanelControl& control : kPanelControls) {
            QWidget* widget = Control(*form, control.name);
            QCOMPARE(widget->geometry(), control.geometry);
            bar->setValue(std::min(control.geometry.top(), bar->maximum()));
            QVERIFY2(InView(*area, *widget), control.name);
        }
    }

    // The focus scrolls the panel to its control, also when it comes from outside the panel.
    void focusScrollsItsControlIntoView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("scrolledToTop");
        QTest::newRow("Tab from the memo to the button") << QSize(900, 300) << "Me1" << false << "D8" << false;
        QTest::newRow("Shift+Tab from the list to the last button") << QSize(900, 300) << "LB1" << true << "rotationButton" << true;
        QTest::newRow("Shift+Tab from the last button to the first") << QSize(900, 300) << "rotationButton" << true << "D8" << true;
        QTest::newRow("Tab from the list to the first field") << QSize(900, 500) << "LB1" << false << "eq1" << false;
        QTest::newRow("Tab from the last field to the memo") << QSize(900, 500) << "eq8" << false << "Me1" << true;
    }

    void focusScrollsItsControlIntoView()
    {
        QFETCH(QSize, size);
        QFETCH(QString, from);
        QFETCH(bool, backwards);
        QFETCH(QString, to);
        QFETCH(bool, scrolledToTop);
        form->resize(size);
        Settle();
        QScrollArea* area = LeftArea(*form);
        QWidget* start = form->findChild<QWidget*>(from);
        QWidget* target = form->findChild<QWidget*>(to);
        start->setFocus();
        QTRY_VERIFY(start->hasFocus());
        QScrollBar* bar = area->verticalScrollBar();
        bar->setValue(scrolledToTop ? 0 : bar->maximum());
        QVERIFY(!InView(*area, *target));

        QTest::keyClick(start, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QTRY_VERIFY(target->hasFocus());
        QVERIFY(InView(*area, *target));
    }

    // The focus ring goes with its control when the panel scrolls and stays inside the panel.
    void focusRingFollowsTheScrolledPanel()
    {
        form->resize(900, 500);
        Settle();
        QWidget* button = Control(*form, "D8");
        button->setFocus();
        QTRY_VERIFY(button->hasFocus());
        QWidget* ring = form->findChild<QWidget*>(QStringLiteral("focusRing"));
        QScrollBar* bar = LeftArea(*form)->verticalScrollBar();
        for (int value : {0, 40, bar->maximum()}) {
            bar->setValue(value);
            QTRY_COMPARE(ring->geometry(),
                         QRect(button->mapTo(form.get(), QPoint(0, 0)), button->size()).adjusted(-2, -2, 2, 2));
        }
        // The first field scrolled half out of sight: the ring ends at the panel's top edge.
        QWidget* field = Field(*form, "eq1");
        field->setFocus();
        bar->setValue(55);
        QTRY_COMPARE(ring->geometry().top(), 0);
        QCOMPARE(ring->geometry().bottom(), field->mapTo(form.get(), QPoint(0, field->height() + 1)).y());
    }

    // Placed on its screen, the window lies within the screen's free area and every control can be
    // reached (also run on a 1920 × 1080 screen at scale factor 2, a free area of 960 × 540).
    void windowFitsItsScreen()
    {
        form.reset();
        auto window = std::make_unique<Tpformx11>();
        quaternionen::PlaceOnScreen(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect screen = window->screen()->availableGeometry();
        QTRY_VERIFY(screen.contains(window->frameGeometry()));
        Settle();

        QScrollArea* area = LeftArea(*window);
        QVERIFY(window->rect().contains(QRect(area->viewport()->mapTo(window.get(), QPoint(0, 0)),
                                              area->viewport()->size())));
        QScrollBar* bar = area->verticalScrollBar();
        for (const PanelControl& control : kPanelControls) {
            bar->setValue(std::min(control.geometry.top(), bar->maximum()));
            QVERIFY2(InView(*area, *Control(*window, control.name)), control.name);
        }
        const QWidget* list = ListOf(*window);
        QVERIFY(window->rect().contains(QRect(list->mapTo(window.get(), QPoint(0, 0)), list->size())));
        QVERIFY(list->width() >= 400);
    }

    // Under the memo a line waits for the focused field's note: plain text that wraps, on the
    // panel's grey, read by screen readers as «Hinweis» and passed over by Tab.
    void noteLineUnderTheMemo()
    {
        auto* note = form->findChild<QLabel*>(QStringLiteral("noteLine"));
        QVERIFY(note != nullptr);
        QCOMPARE(note->geometry(), QRect(16, 520, 169, 40));
        QVERIFY(note->text().isEmpty());
        QCOMPARE(note->textFormat(), Qt::PlainText);
        QVERIFY(note->wordWrap());
        QCOMPARE(note->accessibleName(), QStringLiteral("Hinweis"));
        QCOMPARE(note->focusPolicy(), Qt::NoFocus);
        QCOMPARE(note->font(), form->font());
        QVERIFY(note->autoFillBackground());
        QCOMPARE(note->palette().color(QPalette::Active, QPalette::Window), QColor(240, 240, 240));
        QCOMPARE(note->palette().color(QPalette::Inactive, QPalette::Window), QColor(240, 240, 240));
    }

    // A "+" typed into the field is drawn at the height of the caption's "+" in front of it: both
    // stand on one baseline (within a device pixel; the suite also runs at scale factor 2).
    void captionsStandOnTheFieldsTextLine_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        for (const Caption& caption : kCaptions)
            QTest::newRow(caption.label) << QString::fromLatin1(caption.label) << QString::fromLatin1(caption.field);
    }

    void captionsStandOnTheFieldsTextLine()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        auto* caption = form->findChild<QLabel*>(label);
        auto* edit = form->findChild<QLineEdit*>(field);
        QVERIFY(caption != nullptr && edit != nullptr);
        RunButton(*form)->setFocus();  // no text cursor in the field
        QTRY_VERIFY(RunButton(*form)->hasFocus());
        edit->setText(QStringLiteral("+"));
        const QImage picture = form->grab().toImage();

        // The caption's "+" is the only ink left of its field; the field's "+" the only ink inside
        // its frame.
        const QPoint captionOrigin = caption->mapTo(form.get(), QPoint(0, 0));
        const QPoint fieldOrigin = edit->mapTo(form.get(), QPoint(0, 0));
        const InkRows captionPlus =
            DarkRows(picture, QRect(captionOrigin.x(), captionOrigin.y(), fieldOrigin.x() - captionOrigin.x(),
                                    caption->height()));
        const InkRows fieldPlus = DarkRows(picture, QRect(fieldOrigin, edit->size()).adjusted(3, 3, -3, -3));
        QVERIFY(captionPlus.top >= 0);
        QVERIFY(fieldPlus.top >= 0);
        QVERIFY2(qAbs(captionPlus.bottom - fieldPlus.bottom) <= 1,
                 qPrintable(QStringLiteral("caption %1, field %2").arg(captionPlus.bottom).arg(fieldPlus.bottom)));
        QVERIFY(qAbs(captionPlus.top - fieldPlus.top) <= 1);
        // The caption keeps its place across and its width.
        QCOMPARE(caption->x(), 40);
        QCOMPARE(caption->width(), caption->sizeHint().width());
    }

private:
    std::unique_ptr<Tpformx11> form;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
