// «Hilfe – Funktionen»: the expression language's table as a window beside the main one. A search
// over names and summaries, the entries grouped, the selected one in full with its example's value
// worked out on a worker thread, on a copy of the main window's session; Enter, a double-click or
// «Einfügen» hands the entry's call to the main window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <QThreadPool>
#include <QWidget>

#include "app/window/field_note.h"
#include "core/cancel.h"
#include "interpreter/language_help.h"
#include "interpreter/session.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace quaternionen {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    using SessionSource = std::function<Session()>;

    // A window of its own (not modal) that belongs to parent; session gives a copy of the session
    // that the examples run on.
    explicit HelpWindow(SessionSource session, QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Shows the window in front with the focus in the search field.
    void Open();
    // The same, with the entry selected and the focus on it in the list; a search that hides the
    // entry is cleared.
    void OpenAt(const LanguageEntry& entry);

    // The entry shown in full, or nullptr while a group or nothing is selected.
    const LanguageEntry* CurrentEntry() const;

    // The main window's session has changed (a run has set P or drawn random numbers): the
    // example shown is worked out anew.
    void SessionChanged();

signals:
    // The text to insert for the selected entry ("WURZEL("), UTF-8.
    void InsertRequested(const QString& text);
    // The example's value of the entry shown is on screen.
    void ExampleShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControls();
    void LayOutControls();
    void ConnectControls();
    void BuildList();
    void Search(const QString& text);
    void Select(QTreeWidgetItem* item);
    void ShowCurrent();
    void StartExample(const LanguageEntry& entry);
    void ShowExample(std::uint64_t generation, const FieldReading& reading);
    void CancelExample();
    void InsertCurrent();
    void UpdateMatches(int found);
    QTreeWidgetItem* ItemOf(const LanguageEntry& entry) const;

    SessionSource session_;
    QLineEdit* search_ = nullptr;
    QLabel* matches_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTextBrowser* detail_ = nullptr;
    QLabel* example_ = nullptr;
    QPushButton* insert_ = nullptr;
    QPushButton* close_ = nullptr;
    QThreadPool pool_;
    std::shared_ptr<CancelToken> token_;
    std::uint64_t generation_ = 0;  // of the example shown; an older result is not shown
};

}  // namespace quaternionen
