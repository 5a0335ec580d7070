// Ties the main window to «Drehung – Quaternionen»: the button «Drehung …» and Ctrl+D open the
// window, made at the first press, or bring it to the front.
#pragma once

#include <array>

#include <QObject>

#include "app/window/rotation_window.h"

class QPushButton;

namespace quaternionen {

class RotationLink : public QObject {
    Q_OBJECT

public:
    // A child of window; fields and previewer are its own, session gives a copy of its session.
    RotationLink(QWidget& window, QPushButton& button, const std::array<FieldEdit*, RotationWindow::kFieldCount>& fields,
                 FieldPreviewer& previewer, RotationWindow::SessionSource session);

    // What the button and Ctrl+D do.
    void OpenRotation();

    // The rotation window once it has been opened, otherwise nullptr.
    RotationWindow* Rotation() const { return rotation_; }

private:
    QWidget& window_;
    std::array<FieldEdit*, RotationWindow::kFieldCount> fields_;
    FieldPreviewer& previewer_;
    RotationWindow::SessionSource session_;
    RotationWindow* rotation_ = nullptr;  // a window of its own that belongs to window_
};

}  // namespace quaternionen
