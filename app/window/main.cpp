#include <cstdlib>

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "app/window/tpformx11.h"

namespace {

// How long the end of the program waits for a cancelled run or preview to notice its cancel.
constexpr int kCancelGraceMilliseconds = 200;

void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quaternionen"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    QApplication::setDesktopFileName(QStringLiteral("quaternionen"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quaternionen"), QIcon(QStringLiteral(":/quaternionen.png"))));

    Tpformx11 pformx11;
    CentreOnScreen(pformx11);
    pformx11.show();
    const int status = QApplication::exec();
    // A loop that misses its cancel must not keep a closed window's program alive: nothing is
    // saved, so the program ends without waiting for it.
    if (!pformx11.FinishWork(kCancelGraceMilliseconds)) std::quick_exit(status);
    return status;
}
