// «Hilfe – Funktionen» beside the main window: F1 opens it once, on the entry of the name at the
// field's cursor; the search folds case and umlauts; an entry goes into the field that had the
// focus, which gets it back; the example's value comes from a copy of the window's session.
#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include "app/window/help_window.h"
#include "app/window/tpformx11.h"
#include "core/encoding.h"
#include "interpreter/language_help.h"
#include "window_test_support.h"

namespace {

using namespace quaternionen;
using namespace window_test;

// Null until F1 is first pressed; f1OpensOneHelpWindowInFront checks this before opening it.
HelpWindow* Help(const Tpformx11& form)
{
    return form.findChild<HelpWindow*>();
}

// Looks up one of the help window's controls by object name and type; null if none matches.
template <typename Control>
Control* Part(const HelpWindow& help, const char* name)
{
    return help.findChild<Control*>(QString::fromLatin1(name));
}

QLineEdit* SearchField(const HelpWindow& help)
{
    return Part<QLineEdit>(help, "helpSearch");
}

QTreeWidget* EntryList(const HelpWindow& help)
{
    return Part<QTreeWidget>(help, "helpList");
}

QLabel* ExampleLine(const HelpWindow& help)
{
    return Part<QLabel>(help, "helpExample");
}

QString CurrentCall(const HelpWindow& help)
{
    // The call is held in CP-1252 and converted to UTF-8, so umlauts compare equal with the tests'
    // QStrings; no entry gives the empty string, which the data rows use for "no entry".
    const LanguageEntry* entry = help.CurrentEntry();
    return entry != nullptr ? QString::fromStdString(Cp1252ToUtf8(entry->call)) : QString();
}

// The texts of the entries the list shows.
QStringList ShownEntries(const HelpWindow& help)
{
    QStringList shown;
    const QTreeWidget* list = EntryList(help);
    // A hidden heading is skipped with all its entries, and hidden entries are skipped under a
    // visible one, so the list counts exactly the entries the search leaves; with an empty search
    // that is LanguageEntries().size().
    for (int g = 0; g < list->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* heading = list->topLevelItem(g);
        if (heading->isHidden()) continue;
        for (int n = 0; n < heading->childCount(); ++n)
            if (!heading->child(n)->isHidden()) shown << heading->child(n)->text(0);
    }
    return shown;
}

// Puts the cursor into the field and presses F1 there.
HelpWindow* PressF1In(Tpformx11& form, QLineEdit* field, int cursor)
{
    // An earlier call may have left the help window in front; activating the main window first
    // makes sure F1 reaches the field and not the help window.
    form.activateWindow();
    // Not qWaitForWindowActive: it also counts the help window, which belongs to the main one.
    if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; }))
        qWarning("the main window did not become active");
    // The cursor is set after the focus, so it stays where the test wants it, and F1 then looks up
    // the name at that place.
    field->setFocus();
    field->setCursorPosition(cursor);
    QTest::keyClick(field, Qt::Key_F1);
    return Help(form);
}

// Types as a keyboard does, umlauts included (QTest::keyClicks takes ASCII only).
void Type(QWidget* widget, const QString& text)
{
    // Each character goes as the text of a key event with Key_unknown, so the widget receives it
    // through its text alone.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void TypeSearch(HelpWindow& help, const QString& text)
{
    QLineEdit* search = SearchField(help);
    // Clearing before typing makes each spelling start from an empty search and not append to the
    // one before.
    search->setFocus();
    search->clear();
    Type(search, text);
}

bool HasFocus(QWidget* widget)
{
    // Focus moves through events, so callers wrap this check in QTRY_VERIFY.
    return QApplication::focusWidget() == widget;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The window is made here and waited for until active, because PressF1In and the focus
        // checks depend on which window is active.
        form = std::make_unique<Tpformx11>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void f1OpensOneHelpWindowInFront()
    {
        QVERIFY(Help(*form) == nullptr);
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        QCOMPARE(help->windowTitle(), QStringLiteral("Hilfe – Funktionen"));
        QVERIFY(!help->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QTRY_VERIFY(help->isActiveWindow());
        QTRY_VERIFY(HasFocus(SearchField(*help)));

        // F1 again brings the same window to the front; Escape closes it, F1 shows it again.
        PressF1In(*form, Field(*form, "eq2"), 0);
        // F1 from a second field reuses the window, so the form holds exactly one.
        QCOMPARE(form->findChildren<HelpWindow*>().size(), 1);
        QTRY_VERIFY(help->isActiveWindow());
        // Escape hides the window without destroying it: the next F1 returns the same pointer.
        QTest::keyClick(SearchField(*help), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
        QCOMPARE(PressF1In(*form, Field(*form, "eq2"), 0), help);
        QVERIFY(help->isVisible());
    }

    void listsTheGroupsInOrder()
    {
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        const QTreeWidget* list = EntryList(*help);
        QStringList titles;
        for (int g = 0; g < list->topLevelItemCount(); ++g) titles << list->topLevelItem(g)->text(0);
        const QStringList expected = {"Operatoren und Klammern",
                                      "Elementare Funktionen",
                                      "Trigonometrische und hyperbolische Funktionen",
                                      "Statistik, Zufall, Zeit und eigene Funktionen",
                                      "Spezielle Funktionen",
                                      "Konstanten und Variablen"};
        QCOMPARE(titles, expected);
        // With no search every entry of the language is shown once.
        QCOMPARE(ShownEntries(*help).size(), qsizetype(LanguageEntries().size()));
        QCOMPARE(list->topLevelItem(1)->child(2)->text(0),
                 QStringLiteral("WURZEL(x) – Quadratwurzel von x, wie SQRT."));
    }

    // Every spelling finds the same entries and selects the same best one.
    void searchFindsWhateverTheSpelling_data()
    {
        QTest::addColumn<QStringList>("spellings");
        QTest::addColumn<QString>("best");
        QTest::addColumn<QStringList>("among");
        QTest::newRow("German name") << QStringList{"wurzel", "Wurzel", "WURZEL"} << "WURZEL(x)"
                                     << QStringList{"SQRT(x)", "W3(x)", "WP(x;n)"};
        QTest::newRow("plain name") << QStringList{"sqrt", "Sqrt", "SQRT"} << "SQRT(x)" << QStringList{"WURZEL(x)"};
        QTest::newRow("umlaut") << QStringList{"natürlich", "natuerlich", "naturlich", "NATÜRLICH"} << "LN(x)"
                                << QStringList{"GAMMALN(x)"};
        QTest::newRow("sharp s") << QStringList{"Gauß", "gauss", "GAUSS"} << "GAUSS(x)" << QStringList{"GSUMME(x)"};
        QTest::newRow("umlaut in a name's summary") << QStringList{"größte", "groesste", "grosste"} << "[a]"
                                                    << QStringList{"INT(x)"};
    }

    void searchFindsWhateverTheSpelling()
    {
        QFETCH(QStringList, spellings);
        QFETCH(QString, best);
        QFETCH(QStringList, among);
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        QStringList first;
        for (const QString& spelling : spellings) {
            TypeSearch(*help, spelling);
            const QStringList shown = ShownEntries(*help);
            if (first.isEmpty()) first = shown;
            // Every spelling must show the same list as the first one typed and select the same
            // best entry.
            QCOMPARE(shown, first);
            QCOMPARE(CurrentCall(*help), best);
            const QString count =
                shown.size() == 1 ? QStringLiteral("1 Eintrag") : QStringLiteral("%1 Einträge").arg(shown.size());
            QCOMPARE(Part<QLabel>(*help, "helpMatches")->text(), count);
        }
        for (const QString& call : among) {
            // An entry is listed when its text starts with the call followed by " – ", the way the
            // list writes its entries.
            const bool listed = std::any_of(first.begin(), first.end(), [&](const QString& text) {
                return text.startsWith(call + QStringLiteral(" – "));
            });
            QVERIFY2(listed, qPrintable(call));
        }
        // The search must narrow the list, not just show everything.
        QVERIFY(first.size() < qsizetype(LanguageEntries().size()));
    }

    void searchWithoutMatch()
    {
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        TypeSearch(*help, QStringLiteral("qqq"));
        QVERIFY(ShownEntries(*help).isEmpty());
        QVERIFY(help->CurrentEntry() == nullptr);
        QCOMPARE(Part<QLabel>(*help, "helpMatches")->text(), QStringLiteral("Kein Eintrag gefunden"));
        // With no current entry there is nothing to insert, so the insert button is off.
        QVERIFY(!Part<QPushButton>(*help, "helpInsert")->isEnabled());
        QVERIFY(SearchField(*help)->accessibleDescription().endsWith(QStringLiteral("Kein Eintrag gefunden.")));
        // An empty search shows every entry again.
        TypeSearch(*help, QString());
        QCOMPARE(ShownEntries(*help).size(), qsizetype(LanguageEntries().size()));
    }

    // However the entry is taken, the call goes in at the field's cursor, and the field has the
    // focus again.
    void insertsAtTheCursorAndGivesTheFocusBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Enter in the search field") << "search";
        QTest::newRow("Enter in the list") << "list";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("button") << "button";
    }

    void insertsAtTheCursorAndGivesTheFocusBack()
    {
        QFETCH(QString, how);
        QLineEdit* field = Field(*form, "eq3");
        field->setText(QStringLiteral("2*+1"));
        // Cursor 2 lies between "*" and "+" of "2*+1".
        HelpWindow* help = PressF1In(*form, field, 2);
        TypeSearch(*help, QStringLiteral("wurzel"));
        QCOMPARE(CurrentCall(*help), QStringLiteral("WURZEL(x)"));
        QTreeWidget* list = EntryList(*help);
        if (how == "search") {
            QTest::keyClick(SearchField(*help), Qt::Key_Return);
        } else if (how == "list") {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        } else if (how == "double-click") {
            // A widget's double-click in QTest is the second press alone.
            const QPoint place = list->visualItemRect(list->currentItem()).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, place);
        } else {
            QTest::mouseClick(Part<QPushButton>(*help, "helpInsert"), Qt::LeftButton);
        }
        // "WURZEL(" goes in at the cursor, not the whole call "WURZEL(x)": "2*" + "WURZEL(" +
        // "+1", and the cursor moves by its 7 characters from 2 to 9.
        QCOMPARE(field->text(), QStringLiteral("2*WURZEL(+1"));
        QCOMPARE(field->cursorPosition(), 9);
        QTRY_VERIFY(form->isActiveWindow());
        QTRY_VERIFY(HasFocus(field));
        QVERIFY(help->isVisible());  // it stays open for the next entry
    }

    // F1 from a control that is no field: the entry goes into the field that had the focus last.
    void insertsIntoTheFieldThatHadTheFocusLast()
    {
        QLineEdit* field = Field(*form, "eq6");
        field->setText(QStringLiteral("3*"));
        field->setFocus();
        QTRY_VERIFY(HasFocus(field));
        // The focus moves from the field to the button, so F1 is pressed on a control that is not
        // a field.
        QPushButton* button = RunButton(*form);
        button->setFocus();
        QTRY_VERIFY(HasFocus(button));
        QTest::keyClick(button, Qt::Key_F1);
        HelpWindow* help = Help(*form);
        QVERIFY(help != nullptr);
        QTRY_VERIFY(HasFocus(SearchField(*help)));
        TypeSearch(*help, QStringLiteral("kreiszahl"));
        QTest::keyClick(SearchField(*help), Qt::Key_Return);
        // setText leaves the cursor at the end, so PI is appended to "3*".
        QCOMPARE(field->text(), QStringLiteral("3*PI"));
        QTRY_VERIFY(HasFocus(field));
    }

    // The entry that the language itself finds for the name at the cursor.
    void f1OnANameOpensItsEntry_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("call");  // empty: no entry
        // The cursor is counted in characters from the start: 3 in "2*W(9)" stands right behind
        // the W.
        QTest::newRow("leading part W") << "2*W(9)" << 3 << "WURZEL(x)";
        QTest::newRow("inside a name") << "1+GAMMALN(3)" << 4 << "GAMMALN(x)";
        QTest::newRow("lower case") << "sin(1)" << 1 << "SIN(x)";
        QTest::newRow("behind a name") << "COSH(1)" << 4 << "COSH(x)";
        QTest::newRow("constant") << "SIN(PI/2)" << 6 << "PI";
        QTest::newRow("operator") << "5~2" << 1 << "a ~ b";
        // B is a name with no entry, and digits are no name; both rows leave no current entry.
        QTest::newRow("inside another name") << "B(1)" << 1 << "";
        QTest::newRow("number") << "125" << 1 << "";
    }

    void f1OnANameOpensItsEntry()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, call);
        QLineEdit* field = Field(*form, "eq4");
        field->setText(text);
        HelpWindow* help = PressF1In(*form, field, cursor);
        QVERIFY(help != nullptr);
        QTRY_VERIFY(help->isActiveWindow());
        QCOMPARE(CurrentCall(*help), call);
        // Without an entry the focus stays in the search field; with one it goes to the list, the
        // detail starts with the call, and the example line shows a result.
        if (call.isEmpty()) {
            QTRY_VERIFY(HasFocus(SearchField(*help)));
            return;
        }
        QTRY_VERIFY(HasFocus(EntryList(*help)));
        QVERIFY(Part<QTextBrowser>(*help, "helpDetail")->toPlainText().startsWith(call));
        QTRY_VERIFY(ExampleLine(*help)->text().contains(QStringLiteral(" ergibt ")));
    }

    // A search that hides the entry gives way to it.
    void f1ClearsASearchThatHidesTheEntry()
    {
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        // A search for "cos" hides the WURZEL entry that the next F1 must select.
        TypeSearch(*help, QStringLiteral("cos"));
        QLineEdit* field = Field(*form, "eq2");
        field->setText(QStringLiteral("W(9)"));
        PressF1In(*form, field, 1);
        // F1 empties the search, so the entry it selects is shown and every entry is listed again.
        QCOMPARE(SearchField(*help)->text(), QString());
        QCOMPARE(CurrentCall(*help), QStringLiteral("WURZEL(x)"));
        QCOMPARE(ShownEntries(*help).size(), qsizetype(LanguageEntries().size()));
    }

    // MCARLO(6) of a fresh session draws 0; after a run that drew twice the window's session draws
    // 5 next, which the open window then shows. Showing the example draws on a copy, so the next
    // run still draws that 5.
    void exampleRunsOnACopyOfTheWindowsSession()
    {
        QLineEdit* field = Field(*form, "eq1");
        field->setText(QStringLiteral("MCARLO(6)"));
        HelpWindow* help = PressF1In(*form, field, 0);
        QCOMPARE(CurrentCall(*help), QStringLiteral("MCARLO(n)"));
        const QString sessionNote = QStringLiteral(" (mit P und den Zufallszahlen dieses Fensters)");
        QTRY_COMPARE(ExampleLine(*help)->text(), QStringLiteral("Beispiel: MCARLO(6) ergibt 0") + sessionNote);

        SetFields(*form, {"MCARLO(0)", "MCARLO(0)", "0", "0", "3", "1", "-1", "1"});
        QVERIFY(ClickAndWait(*form));
        // The open window follows the run's session.
        QTRY_COMPARE(ExampleLine(*help)->text(), QStringLiteral("Beispiel: MCARLO(6) ergibt 5") + sessionNote);
        field->setText(QStringLiteral("MCARLO(6)"));
        for (int shown = 0; shown < 2; ++shown) {
            // The spy exists before F1 is pressed, so an example shown at once is counted and one
            // shown later is waited for.
            QSignalSpy examples(help, &HelpWindow::ExampleShown);
            PressF1In(*form, field, 0);
            QVERIFY(examples.count() > 0 || examples.wait());
            // Showing the example twice gives the same 5 both times: each showing draws on a copy
            // and never on the window's session.
            QCOMPARE(ExampleLine(*help)->text(), QStringLiteral("Beispiel: MCARLO(6) ergibt 5") + sessionNote);
        }

        SetFields(*form, {"MCARLO(6)", "0", "0", "0", "3", "1", "-1", "1"});
        QVERIFY(ClickAndWait(*form));
        // The run's first draw is still 5, so no showing of the example advanced the window's
        // session.
        QCOMPARE(ListRows(*form).at(1), QStringLiteral("Quaternion 1\t5"));
    }

    void exampleWithAnErrorCode()
    {
        QLineEdit* field = Field(*form, "eq1");
        field->setText(QStringLiteral("F2(1)"));
        // Cursor 1 stands inside "F2", so its entry opens; the example's code appears with its
        // name in the line and in the detail.
        HelpWindow* help = PressF1In(*form, field, 1);
        QTRY_COMPARE(ExampleLine(*help)->text(), QStringLiteral("Beispiel: F2(2) ergibt 0 mit Code 1 (Syntaxfehler)"));
        const QString detail = Part<QTextBrowser>(*help, "helpDetail")->toPlainText();
        QVERIFY2(detail.contains(QStringLiteral("Code 1 (Syntaxfehler): der Text von F2 ist leer; Wert 0.")),
                 qPrintable(detail));
    }

    void tabVisitsEveryControl()
    {
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        QTest::keyClicks(SearchField(*help), QStringLiteral("sqrt"));  // an entry, so "Einfügen" is on
        QStringList order;
        QWidget* widget = SearchField(*help);
        // The walk follows the focus chain from the search field around back to it, keeping only
        // controls that take Tab focus and are visible and enabled, so a disabled insert button
        // would drop out of the list.
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisible() && widget->isEnabled())
                order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != SearchField(*help));
        const QStringList expected = {"helpSearch", "helpList", "helpDetail", "helpExample", "helpInsert", "helpClose"};
        QCOMPARE(order, expected);
    }

    // Captions name their controls for screen readers, and their mnemonics lead there.
    void controlsHaveNamesAndCaptions()
    {
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        QTRY_VERIFY(help->isActiveWindow());
        QHash<QWidget*, QString> captions;
        // Each caption is keyed by the control it names; its text keeps the "&" that marks its
        // mnemonic.
        for (QLabel* label : help->findChildren<QLabel*>())
            if (label->buddy() != nullptr) captions[label->buddy()] = label->text();
        QCOMPARE(captions.value(SearchField(*help)), QStringLiteral("&Suchen:"));
        QCOMPARE(captions.value(EntryList(*help)), QStringLiteral("Ein&träge:"));
        QCOMPARE(captions.value(Part<QTextBrowser>(*help, "helpDetail")), QStringLiteral("&Beschreibung:"));
        for (const char* name : {"helpSearch", "helpList", "helpDetail", "helpInsert", "helpClose"}) {
            QAccessibleInterface* control = QAccessible::queryAccessibleInterface(Part<QWidget>(*help, name));
            QVERIFY(control != nullptr);
            QVERIFY2(!control->text(QAccessible::Name).isEmpty(), name);
        }
        QVERIFY(!EntryList(*help)->accessibleDescription().isEmpty());
        // Alt+T is the mnemonic of "Ein&träge:", so it moves the focus to the list.
        QTest::keyClick(help, Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(HasFocus(EntryList(*help)));
    }

    // Every control shows the ring of the main window while it has the focus.
    void focusIsVisibleOnEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"helpSearch", "helpList", "helpDetail", "helpInsert", "helpClose"})
            QTest::newRow(name) << name;
    }

    void focusIsVisibleOnEveryControl()
    {
        QFETCH(QString, name);
        HelpWindow* help = PressF1In(*form, Field(*form, "eq1"), 0);
        QTest::keyClicks(SearchField(*help), QStringLiteral("sqrt"));
        auto* control = help->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The point one pixel left of the control at half its height, in the help window's
        // coordinates, where a visible focus ring is drawn.
        const QPoint leftOfControl = control->mapTo(help, QPoint(-1, control->height() / 2));
        const QColor navy(0, 0, 128);
        const auto colourLeftOfControl = [&] {
            const QImage picture = help->grab().toImage();
            // The grab is in device pixels, so the point is scaled: at a ratio of 2, (10, 20)
            // becomes (20, 40).
            return picture.pixelColor(leftOfControl * picture.devicePixelRatio());
        };
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        QTRY_COMPARE(colourLeftOfControl(), navy);
    }

private:
    std::unique_ptr<Tpformx11> form;
};

// QTEST_MAIN runs each private slot, each data row between init and cleanup, with a window of its
// own.
QTEST_MAIN(HelpTest)
#include "help_test.moc"
