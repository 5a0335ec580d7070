// The result list: the rows of a run with every value at one tab stop, greyed while the fields no
// longer match them, copied as shown (Ctrl+C), with exact components (Ctrl+Shift+C) or whole, and
// told to screen readers with headings as headings and empty rows as separators.
#pragma once

#include <memory>
#include <vector>

#include <QListWidget>

#include "calculator/calculation.h"

class QAction;
class QMenu;

namespace quaternionen {

class ResultList : public QListWidget {
    Q_OBJECT

public:
    explicit ResultList(QWidget* parent = nullptr);

    // Replaces the rows with those of a run.
    void ShowRows(const std::vector<ResultRow>& rows);

    // Ends the list with a row set apart (italic) that says where and why a run stopped.
    void ShowFaultMarker(const QString& text);

    // Greys the rows while the fields no longer hold the texts they were computed from.
    void SetOutOfDate(bool outOfDate);
    bool IsOutOfDate() const { return outOfDate_; }

    // Tells screen readers how a run ended.
    void Announce(const QString& text);

    void CopyCurrentRow() const;
    void CopyCurrentRowExactly() const;
    // Every row as the command line writes it, and the fault's row; an out-of-date list says so
    // in a first line. An empty list leaves the clipboard alone.
    void CopyAllRows() const;

    // The context menu of the current row, as the mouse, the menu key and Shift+F10 open it: the
    // copies, and taking the row's value over as Q1 or Q2 where the fields can hold it.
    std::unique_ptr<QMenu> CreateContextMenu();

    // The run's row behind an item, or nothing.
    const ResultRow* RowAt(int row) const;
    // The rows of the run the list shows, without the row of a fault.
    int RowsShown() const { return int(rows_.size()); }

signals:
    // «Als Q1 übernehmen» (quaternion 1) or «Als Q2 übernehmen» (2) on a result row.
    void TakeOverRequested(int quaternion, const Quaternion& value);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateDescription();
    QPoint CurrentRowMenuPosition() const;

    std::vector<ResultRow> rows_;  // the run's rows behind the items, for the exact copy
    QString marker_;               // the row that ends a list cut short by a fault, or empty
    QAction* copyAll_ = nullptr;
    bool outOfDate_ = false;
    QString announcement_;
};

// Lets screen readers see ResultList through its own accessible interface.
void InstallResultListAccessibility();

}  // namespace quaternionen
