#include "app/window/main_window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/window/tpformx11.h"

namespace quaternionen {

namespace {

// Qt gives a top-level QWidget the role of a client area; the window role is what AT-SPI reports as
// a frame.
QAccessibleInterface* MainWindowFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(Tpformx11::staticMetaObject.className()) && object != nullptr)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallMainWindowAccessibility()
{
    static const bool installed = (QAccessible::installFactory(MainWindowFactory), true);
    (void)installed;
}

}  // namespace quaternionen
