/*
 * Remembers the last focused field by following the application's focus changes, and binds F1 on
 * the main window to OpenHelp. The help window is made at the first F1; its insert requests go to
 * Insert, which gives the remembered field the focus back.
 */
#include "app/window/help_link.h"

#include <string>

#include <QApplication>
#include <QShortcut>

#include "app/window/field_edit.h"
#include "app/window/engine_text.h"
#include "interpreter/language_help.h"

namespace quaternionen {

namespace {

// The entry for the name or operator at the field's cursor; the field's text and cursor counted in
// characters, as the engine counts its single bytes.
const LanguageEntry* EntryAtFieldCursor(const QLineEdit& field)
{
    const QString text = field.text();
    const std::string engineText = ToEngineText(text);
    // The cursor is converted by encoding the text before it: with «äb» and the cursor after «ä»
    // the engine position is 1, one Windows-1252 byte.
    const std::size_t cursor = ToEngineText(text.left(field.cursorPosition())).size();
    return EntryAtCursor(engineText, cursor);
}

}  // namespace

HelpLink::HelpLink(QWidget& window, const std::array<FieldEdit*, kFieldCount>& fields,
                   HelpWindow::SessionSource session)
    : QObject(&window), window_(window), fields_(fields), session_(std::move(session))
{
    lastField_ = FieldOf(window.focusWidget());
    // The first field when the window's focus is not in a field.
    if (lastField_ == nullptr) lastField_ = fields_[0];
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (FieldEdit* field = FieldOf(now)) lastField_ = field;
    });
    new QShortcut(QKeySequence(Qt::Key_F1), &window, this, &HelpLink::OpenHelp);
}

FieldEdit* HelpLink::FieldOf(QWidget* widget) const
{
    for (FieldEdit* field : fields_)
        if (field == widget) return field;
    return nullptr;
}

void HelpLink::OpenHelp()
{
    if (help_ == nullptr) {
        help_ = new HelpWindow(session_, &window_);
        connect(help_, &HelpWindow::InsertRequested, this, &HelpLink::Insert);
    }
    // The help opens on an entry only when a field holds the focus right now, not by the field
    // remembered for inserting.
    const FieldEdit* focused = FieldOf(QApplication::focusWidget());
    const LanguageEntry* entry = focused != nullptr ? EntryAtFieldCursor(*focused) : nullptr;
    if (entry != nullptr)
        help_->OpenAt(*entry);
    else
        help_->Open();
}

void HelpLink::SessionChanged()
{
    if (help_ != nullptr) help_->SessionChanged();
}

// At the cursor, in place of a selection.
void HelpLink::Insert(const QString& text)
{
    // The first field when the remembered one has been destroyed, as the QPointer then reads null.
    FieldEdit* field = lastField_ != nullptr ? lastField_.data() : fields_[0];
    window_.raise();
    window_.activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    field->insert(text);
}

}  // namespace quaternionen
