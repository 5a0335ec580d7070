// The window among the desktop's programs: Qt's own texts in German.
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryFile>
#include <QTranslator>
#include <QtTest>

#include <unistd.h>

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

private:
    std::unique_ptr<Tpformx11> form;
};

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
