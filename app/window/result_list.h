// The result list: the rows of a run with every value at one tab stop, greyed while the fields no
// longer match them, copied as shown (Ctrl+C), with exact components (Ctrl+Shift+C) or whole, and
// told to screen readers with headings as headings and empty rows as separators.
#pragma once

#include <vector>

#include <QListWidget>

#include "calculator/calculation.h"

class QAction;

namespace quaternionen {

class ResultList : public QListWidget {
    Q_OBJECT

public:
    explicit ResultList(QWidget* parent = nullptr);

    // Replaces the rows with those of a run.
    void ShowRows(const std::vector<ResultRow>& rows);

    // Greys the rows while the fields no longer hold the texts they were computed from.
    void SetOutOfDate(bool outOfDate);
    bool IsOutOfDate() const { return outOfDate_; }

    // Tells screen readers how a run ended.
    void Announce(const QString& text);

    void CopyCurrentRow() const;
    void CopyCurrentRowExactly() const;
    void CopyAllRows() const;

    // The run's row behind an item, or nothing.
    const ResultRow* RowAt(int row) const;

private:
    void UpdateDescription();

    std::vector<ResultRow> rows_;  // the run's rows behind the items, for the exact copy
    bool outOfDate_ = false;
    QString announcement_;
};

// Lets screen readers see ResultList through its own accessible interface.
void InstallResultListAccessibility();

}  // namespace quaternionen
