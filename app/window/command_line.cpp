#include "app/window/command_line.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quaternionen {
namespace {

constexpr char kQuitAfterFirstPaint[] = "--quit-after-first-paint";

constexpr char kSynopsis[] = "usage: quaternionen [--quit-after-first-paint] [QT-OPTION...]\n"
                             "       quaternionen --help | -h | --version\n";

constexpr char kHelp[] =
    "\n"
    "Opens the window of the quaternion calculator (German user interface): two quaternions in\n"
    "eight fields, each an arithmetic expression; \"Berechnung\" fills the result list.\n"
    "quaternionen-cli runs the same engine without a window.\n"
    "\n"
    "  --quit-after-first-paint\n"
    "                    ends the program with status 0 once the window has been drawn for\n"
    "                    the first time: a start test, for example with -platform offscreen\n"
    "  -h, --help        prints this help\n"
    "  --version         prints the program's name and version\n"
    "  QT-OPTION         Qt's own options, such as -platform NAME, -style NAME or\n"
    "                    -display NAME\n"
    "\n"
    "The window needs a display: DISPLAY or WAYLAND_DISPLAY, or a platform that draws without\n"
    "one, such as -platform offscreen or QT_QPA_PLATFORM=offscreen.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed (or drawn once with --quit-after-first-paint)\n"
    "  1  no display, or standard output could not be written\n"
    "  2  usage error: an unknown option, also without a display\n";

// Qt reads "--platform" as "-platform", and so on for each of its options.
std::string_view QtOptionName(const char* argument)
{
    std::string_view name(argument);
    if (name.starts_with("--")) name.remove_prefix(1);
    return name;
}

// The value of the last `-option VALUE` pair that Qt would take, or nullptr.
const char* QtOptionValue(int argc, char* argv[], std::string_view option)
{
    const char* value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (argv[i][0] == '-' && QtOptionName(argv[i]) == option) value = argv[++i];
    }
    return value;
}

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// A platform list such as "wayland;xcb" tries each name in turn; "name:options" passes options.
// Only X11 and Wayland need a display server; offscreen, minimal, vnc, eglfs or linuxfb do not.
bool PlatformNeedsDisplayServer(std::string_view platforms)
{
    if (platforms.empty()) return true;  // Qt's default is xcb, or wayland in a Wayland session
    while (!platforms.empty()) {
        const std::string_view entry = platforms.substr(0, platforms.find(';'));
        const std::string_view name = entry.substr(0, entry.find(':'));
        if (name != "xcb" && !name.starts_with("wayland")) return false;
        platforms.remove_prefix(std::min(platforms.size(), entry.size() + 1));
    }
    return true;
}

// Qt's own command-line options, which QGuiApplication, QApplication and the X11 plugin take out
// of the arguments: those with a value, as "-style NAME" or "-style=NAME", and the switches. Qt
// also reads each with two dashes.
constexpr std::string_view kQtOptionsWithValue[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowtitle",
    "-qwindowicon", "-geometry", "-title", "-icon", "-display", "-name", "-visual", "-session", "-style",
    "-stylesheet", "-qmljsdebugger",
};
constexpr std::string_view kQtSwitches[] = {"-reverse", "-widgetcount", "-testability", "-sync", "-nograb", "-dograb"};

enum class QtOption { None, Switch, WithValue, WithValueAttached };

QtOption QtOptionTakes(const char* argument)
{
    if (argument[0] != '-') return QtOption::None;
    const std::string_view name = QtOptionName(argument);
    const std::string_view beforeEquals = name.substr(0, name.find('='));
    for (const std::string_view option : kQtOptionsWithValue) {
        if (name == option) return QtOption::WithValue;
        if (beforeEquals == option) return QtOption::WithValueAttached;
    }
    for (const std::string_view option : kQtSwitches)
        if (name == option) return QtOption::Switch;
    return QtOption::None;
}

int FinishOutput()
{
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? kWindowExitOk : kWindowExitFailure;
}

// Watches the whole application: the window's own area is covered by its panels, so the first
// paint event goes to one of them.
class FirstPaintQuit : public QObject {
public:
    explicit FirstPaintQuit(QWidget& window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == &window_) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so the paint that is under way finishes first.
            QTimer::singleShot(0, [] { QCoreApplication::exit(kWindowExitOk); });
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

WindowInfo WindowInfoRequest(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") return WindowInfo::Help;
        if (argument == "--version") return WindowInfo::Version;
    }
    return WindowInfo::None;
}

int PrintWindowInfo(WindowInfo request)
{
    if (request == WindowInfo::Version) {
        std::fputs("quaternionen " QUATERNIONEN_VERSION "\n", stdout);
    } else {
        std::fputs(kSynopsis, stdout);
        std::fputs(kHelp, stdout);
    }
    return FinishOutput();
}

bool CheckDisplay(int argc, char* argv[])
{
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || QtOptionValue(argc, argv, "-display")) {
        return true;
    }
    const char* platform = QtOptionValue(argc, argv, "-platform");
    if (platform == nullptr) platform = std::getenv("QT_QPA_PLATFORM");
    if (!PlatformNeedsDisplayServer(platform != nullptr ? platform : "")) return true;
    std::fputs("quaternionen: no display: DISPLAY and WAYLAND_DISPLAY are not set.\n"
               "The window needs an X11 or Wayland session, or a platform that draws without one\n"
               "(-platform offscreen); quaternionen-cli calculates without a window.\n",
               stderr);
    return false;
}

std::optional<WindowOptions> ReadWindowOptions(int argc, char* argv[])
{
    WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == kQuitAfterFirstPaint) {
            options.quitAfterFirstPaint = true;
            continue;
        }
        switch (QtOptionTakes(argv[i])) {
        case QtOption::WithValue: ++i; continue;
        case QtOption::WithValueAttached:
        case QtOption::Switch: continue;
        case QtOption::None: break;
        }
        std::fprintf(stderr, "quaternionen: unknown argument '%s'\n%s", argv[i], kSynopsis);
        return std::nullopt;
    }
    return options;
}

void QuitAfterFirstPaint(QWidget& window)
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintQuit(window));
}

}  // namespace quaternionen
