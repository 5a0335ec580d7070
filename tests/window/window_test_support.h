// Helpers shared by the window tests: the controls by name, the list's rows, and a run awaited.
#pragma once

#include <array>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>

#include "app/window/tpformx11.h"

namespace window_test {

inline constexpr std::array<const char*, 8> FieldNames = {"eq1", "eq2", "eq3", "eq4", "eq5", "eq6", "eq7", "eq8"};

// A run of 2^31 rounded multiplications, some seconds of work in one field.
inline const QString LongText = QStringLiteral("0.9999999^2147483646");

inline QLineEdit* Field(const Tpformx11& form, const char* name)
{
    return form.findChild<QLineEdit*>(QString::fromLatin1(name));
}

inline QListWidget* ResultList(const Tpformx11& form)
{
    return form.findChild<QListWidget*>(QStringLiteral("LB1"));
}

inline QPushButton* RunButton(const Tpformx11& form)
{
    return form.findChild<QPushButton*>(QStringLiteral("D8"));
}

inline void SetFields(Tpformx11& form, const QStringList& texts)
{
    for (std::size_t n = 0; n < FieldNames.size(); ++n) Field(form, FieldNames[n])->setText(texts[qsizetype(n)]);
}

inline QStringList ListRows(const Tpformx11& form)
{
    QStringList rows;
    const QListWidget* list = ResultList(form);
    for (int n = 0; n < list->count(); ++n) rows << list->item(n)->text();
    return rows;
}

// Waits for the run under way to end; false when it has not ended within the time.
inline bool WaitForRun(Tpformx11& form, int milliseconds = 60000)
{
    if (!form.IsRunning()) return true;
    QSignalSpy finished(&form, &Tpformx11::RunFinished);
    return finished.wait(milliseconds);
}

// Clicks "Berechnung" and waits for the run to end, its fault report included.
inline bool ClickAndWait(Tpformx11& form, int milliseconds = 60000)
{
    QSignalSpy finished(&form, &Tpformx11::RunFinished);
    RunButton(form)->click();
    return finished.count() > 0 || finished.wait(milliseconds);
}

}  // namespace window_test
