// Ties the main window's fields to «Hilfe – Funktionen»: F1 opens the help (on the entry for the
// name at the cursor when a field has the focus) or brings it to the front, and what the help
// inserts goes to the cursor of the field that had the focus last, which gets the focus back.
#pragma once

#include <array>

#include <QObject>
#include <QPointer>

#include "app/window/help_window.h"

class QLineEdit;

namespace quaternionen {

class FieldEdit;

class HelpLink : public QObject {
    Q_OBJECT

public:
    static constexpr int kFieldCount = 8;

    // A child of window; session gives a copy of the window's session for the examples.
    HelpLink(QWidget& window, const std::array<FieldEdit*, kFieldCount>& fields, HelpWindow::SessionSource session);

    // What F1 does.
    void OpenHelp();

    // The window's session has changed: an open help shows its example's value anew.
    void SessionChanged();

    // The help window once F1 has opened it, otherwise nullptr.
    HelpWindow* Help() const { return help_; }

private:
    FieldEdit* FieldOf(QWidget* widget) const;
    void Insert(const QString& text);

    QWidget& window_;
    std::array<FieldEdit*, kFieldCount> fields_;
    HelpWindow::SessionSource session_;
    QPointer<FieldEdit> lastField_;
    HelpWindow* help_ = nullptr;  // a window of its own that belongs to window_, made at the first F1
};

}  // namespace quaternionen
