// Helpers shared by the window tests: the controls by name, the list's rows, and a run awaited.
#pragma once

#include <array>
#include <cstring>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QStringList>
#include <QTest>

#include <vector>

#include "app/window/engine_text.h"
#include "app/window/result_list.h"
#include "app/window/tpformx11.h"

namespace window_test {

inline constexpr std::array<const char*, 8> kFieldNames = {"eq1", "eq2", "eq3", "eq4", "eq5", "eq6", "eq7", "eq8"};

// A run of 2^31 rounded multiplications, some seconds of work in one field.
inline const QString kLongText = QStringLiteral("0.9999999^2147483646");

// Whether two values are the same bits: equal, with the same sign of zero.
inline bool SameBits(double x, double y)
{
    return std::memcmp(&x, &y, sizeof x) == 0;
}

inline bool SameBits(const quaternionen::Quaternion& p, const quaternionen::Quaternion& q)
{
    return SameBits(p.a, q.a) && SameBits(p.b, q.b) && SameBits(p.c, q.c) && SameBits(p.d, q.d);
}

inline QLineEdit* Field(const Tpformx11& form, const char* name)
{
    return form.findChild<QLineEdit*>(QString::fromLatin1(name));
}

inline quaternionen::ResultList* ListOf(const Tpformx11& form)
{
    return form.findChild<quaternionen::ResultList*>(QStringLiteral("LB1"));
}

// Rows written as the list shows them: "" for an empty row, a heading alone, "label\tvalue" for a
// result (whose value is left 0).
inline std::vector<quaternionen::ResultRow> RowsOf(const QStringList& texts)
{
    std::vector<quaternionen::ResultRow> rows;
    for (const QString& text : texts) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        quaternionen::ResultRow row;
        if (tab >= 0) {
            row.kind = quaternionen::RowKind::Result;
            row.label = quaternionen::ToEngineText(text.left(tab));
            row.valueText = quaternionen::ToEngineText(text.mid(tab + 1));
        } else if (!text.isEmpty()) {
            row.kind = quaternionen::RowKind::Heading;
            row.label = quaternionen::ToEngineText(text);
        }
        rows.push_back(row);
    }
    return rows;
}

inline QPushButton* RunButton(const Tpformx11& form)
{
    return form.findChild<QPushButton*>(QStringLiteral("D8"));
}

inline void SetFields(Tpformx11& form, const QStringList& texts)
{
    for (std::size_t n = 0; n < kFieldNames.size(); ++n) Field(form, kFieldNames[n])->setText(texts[qsizetype(n)]);
}

inline QStringList ListRows(const Tpformx11& form)
{
    QStringList rows;
    const QListWidget* list = ListOf(form);
    for (int n = 0; n < list->count(); ++n) rows << list->item(n)->text();
    return rows;
}

// A new main window, shown and exposed; nothing when it could not be shown. Each test function
// starts from one.
inline std::unique_ptr<Tpformx11> ShowNewWindow()
{
    auto form = std::make_unique<Tpformx11>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) return nullptr;
    return form;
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

struct MessageReport {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Clicks "Berechnung"; a message box that the run opens is read and closed by its OK button.
inline MessageReport ClickAndCloseMessage(Tpformx11& form)
{
    MessageReport report;
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, &form, [&] {
        auto* box = form.findChild<QMessageBox*>();
        if (box == nullptr || !box->isVisible()) return;
        report = {true, box->windowTitle(), box->text(), box->icon()};
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    ClickAndWait(form);
    watcher.stop();
    return report;
}

}  // namespace window_test
