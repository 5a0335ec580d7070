// The window among the desktop's programs: Qt's own texts in German, and what screen readers are
// told (the window is a frame, and the list announces its rows as they change).
#include <cstdio>
#include <memory>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

// Qt switches its accessibility on only when a screen reader asks for it; the platform's
// accessibility object is how the test stands in for one.
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include "app/window/german_texts.h"
#include "app/window/tpformx11.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

// The texts of a menu's entries without their accelerator marks and shortcuts.
QStringList EntryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator()) texts << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
    return texts;
}

void RemoveGermanQtTexts()
{
    qDeleteAll(qApp->findChildren<QTranslator*>());  // a deleted translator leaves the application
}

// What the program writes on standard error while the function runs.
template <typename Function>
QString StandardErrorOf(Function function)
{
    QTemporaryFile capture;
    if (!capture.open()) return QStringLiteral("(no temporary file)");
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    function();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return QString::fromLocal8Bit(capture.readAll());
}

// One accessibility event about a row of the list, as a screen reader's bridge would take it.
struct RowEvent {
    QAccessible::Event type;
    bool validWhenSent;  // a removed row must still be readable when its removal is told
    QString name;
    int index;
};

std::vector<RowEvent>* rowEvents = nullptr;
QAccessibleInterface* watchedList = nullptr;

void RecordRowEvent(QAccessibleEvent* event)
{
    if (rowEvents == nullptr) return;
    if (event->type() != QAccessible::ObjectCreated && event->type() != QAccessible::ObjectDestroyed) return;
    QAccessibleInterface* row = event->accessibleInterface();
    if (row == nullptr || row->parent() != watchedList) return;
    rowEvents->push_back({event->type(), row->isValid(), row->text(QAccessible::Name), watchedList->indexOfChild(row)});
}

QPlatformAccessibility* PlatformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
    }

    void cleanup()
    {
        form.reset();
        RemoveGermanQtTexts();
    }

    void qtTextsAreGerman()
    {
        QVERIFY(quaternionen::LoadGermanQtTexts(*qApp));
        std::unique_ptr<QMenu> menu(Field(*form, "eq1")->createStandardContextMenu());
        const QStringList entries = EntryTexts(*menu);
        for (const char* entry : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Alles auswählen"})
            QVERIFY2(entries.contains(QString::fromUtf8(entry)), qPrintable(entries.join(QLatin1Char('|'))));
        QCOMPARE(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), QStringLiteral("Strg+C"));
    }

    // Without Qt's translation the window keeps Qt's English texts and says so once.
    void missingTranslationLeavesEnglish()
    {
        bool loaded = true;
        const QString said = StandardErrorOf([&] { loaded = quaternionen::LoadGermanQtTexts(*qApp, QStringLiteral("/nonexistent")); });
        QVERIFY(!loaded);
        QCOMPARE(said.count(QLatin1Char('\n')), 1);
        QVERIFY(said.startsWith(QStringLiteral("quaternionen: ")));
        QVERIFY(said.contains(QStringLiteral("/nonexistent/qtbase_de.qm")));
        QCOMPARE(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+C"));
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
    }

    // Screen readers list the window among the desktop's frames, by its title.
    void windowIsAFrame()
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QVERIFY(window != nullptr);
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Quaternionen"));
        QVERIFY(window->childCount() > 0);
    }

    // New rows replace the rows a screen reader has seen: each old one is announced as removed
    // while it can still be read, each new one as added, and the old rows' interfaces are gone.
    void fillingTheListAnnouncesItsRows()
    {
        quaternionen::ResultList* list = ListOf(*form);
        list->ShowRows(RowsOf({QString(), QStringLiteral("Quaternion Q1")}));
        watchedList = QAccessible::queryAccessibleInterface(list);
        const QAccessible::Id oldRow = QAccessible::uniqueId(watchedList->child(1));

        std::vector<RowEvent> events;
        rowEvents = &events;
        QAccessible::installUpdateHandler(RecordRowEvent);
        PlatformAccessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        list->ShowRows(RowsOf({QString(), QStringLiteral("Quaternion Q2"), QStringLiteral("Betrag\t4,6904")}));
        PlatformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        rowEvents = nullptr;

        QCOMPARE(events.size(), std::size_t(5));
        for (std::size_t n = 0; n < 2; ++n) {
            QCOMPARE(events[n].type, QAccessible::ObjectDestroyed);
            QVERIFY(events[n].validWhenSent);
            QCOMPARE(events[n].index, int(n));
        }
        QCOMPARE(events[1].name, QStringLiteral("Quaternion Q1"));
        const QStringList added = {QString(), QStringLiteral("Quaternion Q2"), QStringLiteral("Betrag: 4,6904")};
        for (std::size_t n = 2; n < events.size(); ++n) {
            QCOMPARE(events[n].type, QAccessible::ObjectCreated);
            QVERIFY(events[n].validWhenSent);
            QCOMPARE(events[n].index, int(n - 2));
            QCOMPARE(events[n].name, added[qsizetype(n - 2)]);
        }
        QCOMPARE(QAccessible::accessibleInterface(oldRow), nullptr);
        QCOMPARE(watchedList->childCount(), 3);
        QCOMPARE(watchedList->child(1)->text(QAccessible::Name), QStringLiteral("Quaternion Q2"));
    }

    // A run fills the list the same way: its 39 rows are each announced once.
    void aRunAnnouncesEveryRow()
    {
        watchedList = QAccessible::queryAccessibleInterface(ListOf(*form));
        std::vector<RowEvent> events;
        rowEvents = &events;
        QAccessible::installUpdateHandler(RecordRowEvent);
        PlatformAccessibility()->setActive(true);
        const bool ran = ClickAndWait(*form);
        PlatformAccessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        rowEvents = nullptr;
        QVERIFY(ran);
        QCOMPARE(ListOf(*form)->count(), 39);
        QCOMPARE(events.size(), std::size_t(39));
        for (std::size_t n = 0; n < events.size(); ++n) {
            QCOMPARE(events[n].type, QAccessible::ObjectCreated);
            QCOMPARE(events[n].index, int(n));
        }
    }

private:
    std::unique_ptr<Tpformx11> form;
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
