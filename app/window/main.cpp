#include <QApplication>
#include <QIcon>
#include <QScreen>

#include "app/window/tpformx11.h"

namespace {

void CentreOnScreen(QWidget& window)
{
    const QRect screen = window.screen()->availableGeometry();
    window.move(screen.center() - window.rect().center());
}

}  // namespace

int main(int argc, char* argv[])
{
    // The window is laid out in pixels and keeps them on any screen density.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quaternionen"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(ApplicationTitle));
    QApplication::setDesktopFileName(QStringLiteral("quaternionen"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quaternionen.png")));

    Tpformx11 pformx11;
    CentreOnScreen(pformx11);
    pformx11.show();
    return QApplication::exec();
}
