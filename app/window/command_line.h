// The window program's own command line: help and version, which work without a display, the
// check for a display before Qt would abort without one, and the option that ends the program
// after the window's first paint.
#pragma once

#include <optional>

class QWidget;

namespace quaternionen {

inline constexpr int kWindowExitOk = 0;
inline constexpr int kWindowExitFailure = 1;  // no display, or standard output could not be written
inline constexpr int kWindowExitUsage = 2;  // an unknown argument

enum class WindowInfo { None, Help, Version };

// --help, -h or --version anywhere among the arguments, the first one found.
WindowInfo WindowInfoRequest(int argc, char* argv[]);

// Prints the help or the version on standard output; returns the exit status.
int PrintWindowInfo(WindowInfo request);

// False when neither DISPLAY nor WAYLAND_DISPLAY (nor Qt's -display) names a display server and
// the platform chosen by -platform or QT_QPA_PLATFORM is one that needs one (xcb, wayland, or
// none chosen). Then the program says so on standard error.
bool CheckDisplay(int argc, char* argv[]);

struct WindowOptions {
    bool quitAfterFirstPaint = false;
};

// Reads the program's own options among Qt's, before Qt is started, so that an unknown argument
// is a usage error with or without a display; it is reported on standard error and gives no
// options. Qt's own options (-platform NAME, -style=NAME, -reverse, …) are left to Qt.
std::optional<WindowOptions> ReadWindowOptions(int argc, char* argv[]);

// Ends the event loop with status 0 once `window` has been painted for the first time.
void QuitAfterFirstPaint(QWidget& window);

}  // namespace quaternionen
