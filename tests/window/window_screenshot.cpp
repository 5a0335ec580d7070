// Draws the picture of the README: the window after a run, one field marked with its note shown in
// its tooltip and in the note line.
// Run under a display, e.g. xvfb-run -a -s "-screen 0 1024x768x24" window_screenshot docs/screenshot.png
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "app/window/tpformx11.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: window_screenshot PICTURE.png");
        return 2;
    }
    Tpformx11 form;
    form.move(0, 0);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    // The field takes the focus only in an active window: then its note stands in the note line.
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;

    QSignalSpy finished(&form, &Tpformx11::RunFinished);
    form.findChild<QPushButton*>(QStringLiteral("D8"))->click();
    if (!finished.wait(10000)) return 1;

    auto* field = form.findChild<QLineEdit*>(QStringLiteral("eq3"));
    field->setFocus();
    field->setText(QStringLiteral("2+*3"));
    const QString before = field->toolTip();
    if (!QTest::qWaitFor([&] { return field->toolTip() != before; }, 5000)) return 1;
    QToolTip::showText(field->mapToGlobal(QPoint(field->width() / 2, field->height())), field->toolTip(), field);
    QTest::qWait(500);

    const QPixmap picture = form.screen()->grabWindow(0, form.x(), form.y(), form.width(), form.height());
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
