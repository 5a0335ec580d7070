// Time from process start to the window's first paint, as the program starts it. Run it under a
// display (or QT_QPA_PLATFORM=offscreen); it prints the milliseconds and quits.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/window/tpformx11.h"

namespace {

// Seconds since this process was started by the kernel (resolution: one clock tick).
double SecondsSinceProcessStart()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;  // field 22 is the start time in ticks since boot
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

struct FirstPaintProbe : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            QTimer::singleShot(0, [] {
                std::printf("first paint %.0f ms after process start\n", SecondsSinceProcessStart() * 1e3);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }
    bool seen = false;
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    Tpformx11 pformx11;
    FirstPaintProbe probe;
    application.installEventFilter(&probe);
    pformx11.show();
    return QApplication::exec();
}
