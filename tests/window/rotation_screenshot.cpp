// Draws the picture of the rotation window for the README: «Drehung – Quaternionen» on the main
// window's default Q1. Run under a display, e.g.
// xvfb-run -a -s "-screen 0 1280x1024x24" rotation_screenshot docs/rotation.png
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/window/rotation_window.h"
#include "app/window/tpformx11.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: rotation_screenshot PICTURE.png");
        return 2;
    }
    Tpformx11 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    form.findChild<QPushButton*>(QStringLiteral("rotationButton"))->click();
    auto* window = form.findChild<quaternionen::RotationWindow*>();
    window->move(0, 0);
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    if (!QTest::qWaitFor([window] { return !window->ReadingRowsShown().empty(); }, 5000)) return 1;
    QTest::qWait(500);

    const QPixmap picture = window->screen()->grabWindow(0, window->x(), window->y(), window->width(), window->height());
    return picture.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
