#include <cstdlib>

#include <QApplication>

#include "app/window/command_line.h"
#include "app/window/desktop_entry.h"
#include "app/window/german_texts.h"
#include "app/window/tpformx11.h"
#include "app/window/window_layout.h"

namespace {

// How long the end of the program waits for a cancelled run or preview to notice its cancel.
constexpr int kCancelGraceMilliseconds = 200;

}  // namespace

int main(int argc, char* argv[])
{
    if (const auto info = quaternionen::WindowInfoRequest(argc, argv); info != quaternionen::WindowInfo::None) {
        return quaternionen::PrintWindowInfo(info);
    }
    const auto options = quaternionen::ReadWindowOptions(argc, argv);
    if (!options) return quaternionen::kWindowExitUsage;
    if (!quaternionen::CheckDisplay(argc, argv)) return quaternionen::kWindowExitFailure;

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quaternionen"));
    QApplication::setApplicationDisplayName(QString::fromLatin1(kApplicationTitle));
    quaternionen::SetDesktopIdentity();
    quaternionen::LoadGermanQtTexts(application);

    Tpformx11 pformx11;
    quaternionen::PlaceOnScreen(pformx11);
    if (options->quitAfterFirstPaint) quaternionen::QuitAfterFirstPaint(pformx11);
    pformx11.show();
    const int status = QApplication::exec();
    // A loop that misses its cancel must not keep a closed window's program alive: nothing is
    // saved, so the program ends without waiting for it.
    if (!pformx11.FinishWork(kCancelGraceMilliseconds)) std::quick_exit(status);
    return status;
}
