/*
 * Connects the main window's rotation button and Ctrl+D to OpenRotation. OpenRotation makes the
 * rotation window on its first call, as a child of the main window, and on every call opens it.
 */
#include "app/window/rotation_link.h"

#include <QPushButton>
#include <QShortcut>

namespace quaternionen {

RotationLink::RotationLink(QWidget& window, QPushButton& button,
                           const std::array<FieldEdit*, RotationWindow::kFieldCount>& fields, FieldPreviewer& previewer,
                           RotationWindow::SessionSource session)
    : QObject(&window), window_(window), fields_(fields), previewer_(previewer), session_(std::move(session))
{
    const QString description = QStringLiteral("Öffnet das Fenster »Drehung – Quaternionen« (Strg+D).");
    button.setToolTip(description);
    button.setAccessibleDescription(description);
    connect(&button, &QPushButton::clicked, this, &RotationLink::OpenRotation);
    // The shortcut belongs to the main window, so with Qt's default window context Ctrl+D fires
    // whenever that window is active.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), &window, this, &RotationLink::OpenRotation);
}

void RotationLink::OpenRotation()
{
    // Made only once; later calls reuse the same window.
    if (rotation_ == nullptr) rotation_ = new RotationWindow(fields_, previewer_, session_, &window_);
    rotation_->Open();
}

}  // namespace quaternionen
