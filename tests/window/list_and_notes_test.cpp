// What the window tells about a run and a field: the note line, undefined rows and why, the row that
// ends a list cut short, copying the whole list, the context menu from the keyboard, long texts kept
// whole and a double-click that starts one run.
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include "app/window/field_edit.h"
#include "app/window/result_list.h"
#include "app/window/tpformx11.h"
#include "window_test_support.h"

namespace {

using namespace window_test;

// A field whose reading takes about a second: long enough to cancel the run that reads it, short
// enough to let a run end.
const QString kShortLongText = QStringLiteral("0.9999999^429496729");

QLabel* NoteLineOf(const Tpformx11& form)
{
    return form.findChild<QLabel*>(QStringLiteral("noteLine"));
}

// The command line's text of a calculation on the same fields, which «Alles kopieren» must equal.
QString CommandLineText(const QStringList& fields)
{
    QProcess process;
    process.start(QStringLiteral(QUATERNIONEN_CLI), fields);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Sends a press and a release on the button with the given event times, as a mouse would.
void ClickAt(QWidget* button, quint64 timestamp)
{
    const QPointF centre = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press.setTimestamp(timestamp);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release.setTimestamp(timestamp);
    QApplication::sendEvent(button, &release);
}

// Closes the next menu that opens and keeps its entries and where it opened.
struct MenuCatcher {
    QStringList entries;
    QPoint where;

    void CatchNext()
    {
        QTimer::singleShot(0, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) return;
            for (const QAction* action : menu->actions()) entries << action->text();
            where = menu->pos();
            menu->close();
        });
    }
};

// The entry of the context menu on the current row whose text begins with `start`.
QAction* MenuEntry(QMenu& menu, const QString& start)
{
    for (QAction* action : menu.actions())
        if (action->text().startsWith(start)) return action;
    return nullptr;
}

}  // namespace

class ListAndNotesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
    }

    void cleanup() { form.reset(); }

    // The line shows the note in few words; its description and tooltip name the field and give
    // the whole note.
    void noteLineShowsTheFocusedFieldsNote()
    {
        QLabel* noteLine = NoteLineOf(*form);
        QVERIFY(noteLine != nullptr);
        QLineEdit* field = Field(*form, "eq2");
        field->setFocus();
        field->setText(QStringLiteral("2*"));
        QTRY_COMPARE(noteLine->text(), QStringLiteral("Syntaxfehler am Ende des Textes – zählt als 0"));
        QCOMPARE(noteLine->textFormat(), Qt::PlainText);
        QCOMPARE(noteLine->accessibleDescription(),
                 QStringLiteral("Q1 · i: Syntaxfehler am Ende des Textes: Das Feld zählt als 0."));
        QCOMPARE(noteLine->toolTip(), noteLine->accessibleDescription());
        Field(*form, "eq5")->setFocus();
        QTRY_COMPARE(noteLine->text(), QStringLiteral("= 3"));
        QCOMPARE(noteLine->accessibleDescription(), QStringLiteral("Q2 Realteil: Wert: 3"));
        // Another control than a field: no field's note.
        ListOf(*form)->setFocus();
        QCOMPARE(noteLine->text(), QString());
    }

    // Each typical note fits the line at the window's font, and its description holds the whole
    // text.
    void noteLineTextFitsTheLine_data()
    {
        QTest::addColumn<QString>("text");    // of the field Q1 · i, the others as at the start
        QTest::addColumn<QString>("action");  // "read" with the focus in the field, "run" or "cancel"
        QTest::addColumn<QString>("whole");
        const QString counts = QStringLiteral(": Das Feld zählt als 0.");
        QTest::newRow("value") << "2,5" << "read" << "Q1 · i: Wert: 2,5";
        // -2^-310, formed by exact multiplications of halves.
        QTest::newRow("long value") << "0-0,5^310" << "read" << "Q1 · i: Wert: -4,794036587204811 · 10^-94";
        QTest::newRow("syntax error") << "2+*3" << "read" << "Q1 · i: Syntaxfehler bei Zeichen 3 (»*«)" + counts;
        QTest::newRow("error at the end") << "2*" << "read" << "Q1 · i: Syntaxfehler am Ende des Textes" + counts;
        QTest::newRow("cap") << "20000000000" << "read"
                             << "Q1 · i: Wert zu groß oder nicht berechenbar am Ende des Textes" + counts;
        // 2^63 is beyond the signed 64-bit integer that MCARLO truncates to.
        QTest::newRow("fault") << "MCARLO(9223372036854775808)" << "read"
                               << "Q1 · i: Ungültige Gleitkommaoperation: Die Berechnung bricht bei diesem Feld ab.";
        // P is 0 in a new window.
        QTest::newRow("P caveat") << "P-1/3" << "read"
                                  << "Q1 · i: Wert: -0,3333333333333333 – die Berechnung kann einen anderen Wert "
                                     "ergeben, da das Feld P liest oder Zufallszahlen zieht.";
        QTest::newRow("nested too deeply")
            << QString(1000, QLatin1Char('(')) + "1" + QString(1000, QLatin1Char(')')) << "read"
            << "Q1 · i: Syntaxfehler: Der Text ist zu tief verschachtelt (mehr als 999 Klammern und Aufrufe "
               "ineinander)." + counts.mid(1);
        QTest::newRow("summary of one field") << "2*)" << "run" << "Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0";
        QTest::newRow("summary of one field nested too deeply")
            << QString(1000, QLatin1Char('(')) + "1" + QString(1000, QLatin1Char(')')) << "run"
            << "Q1 · i: Syntaxfehler: zu tief verschachtelt – zählt als 0";
        // Q1 Realteil and Q2 Realteil are in error as well, see the test.
        QTest::newRow("summary of three fields") << "2*)" << "run three"
                                                 << "Q1 Realteil: Rechenfehler bei Zeichen 2 – zählt als 0\n"
                                                    "Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0\n"
                                                    "Q2 Realteil: Wert zu groß oder nicht berechenbar am Ende des "
                                                    "Textes – zählt als 0";
        QTest::newRow("cancel") << kLongText << "cancel" << "Berechnung abgebrochen.";
    }

    void noteLineTextFitsTheLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, action);
        QFETCH(QString, whole);
        QLabel* noteLine = NoteLineOf(*form);
        QLineEdit* field = Field(*form, "eq2");
        field->setFocus();
        field->setText(text);
        if (action == QLatin1String("run three")) {
            Field(*form, "eq1")->setText(QStringLiteral("1/0"));
            Field(*form, "eq5")->setText(QStringLiteral("20000000000"));
        }
        if (action == QLatin1String("cancel")) {
            RunButton(*form)->click();
            QVERIFY(form->IsRunning());
            QTest::keyClick(form.get(), Qt::Key_Escape);
            QVERIFY(WaitForRun(*form));
        } else if (action != QLatin1String("read")) {
            QVERIFY(ClickAndWait(*form));
        }
        QTRY_COMPARE(noteLine->accessibleDescription(), whole);
        QCOMPARE(noteLine->toolTip(), whole);
        QVERIFY2(noteLine->heightForWidth(noteLine->width()) <= noteLine->height(), qPrintable(noteLine->text()));
    }

    void openTooltipFollowsTheNote()
    {
        QLineEdit* field = Field(*form, "eq3");
        QTest::mouseMove(field);
        QTRY_VERIFY(field->underMouse());
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Wert: -1"));
        QToolTip::showText(field->mapToGlobal(QPoint(2, 2)), field->toolTip(), field);
        QTRY_VERIFY(QToolTip::isVisible());
        field->setText(QStringLiteral("2,5"));
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Wert: 2,5"));
    }

    void noteLineSaysWhichFieldsCountedAsZeroAfterARun()
    {
        SetFields(*form, {"1", "2*)", "-1", "4", "π*/2", "1", "-1", "1"});
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(NoteLineOf(*form)->text(), QStringLiteral("Q1 · i, Q2 Realteil: Fehler – zählen als 0"));
        // π counts as one character as typed.
        QCOMPARE(NoteLineOf(*form)->accessibleDescription(),
                 QStringLiteral("Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0\n"
                                "Q2 Realteil: Syntaxfehler bei Zeichen 3 – zählt als 0"));
        Field(*form, "eq5")->setText(QStringLiteral("3"));
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(NoteLineOf(*form)->text(), QStringLiteral("Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0"));
    }

    // Enter right after typing starts the run before the field's preview; the preview that follows
    // the run leaves the run's note on the line.
    void runNoteStaysWhenTheFieldIsReadAfterTheRun()
    {
        QLineEdit* field = Field(*form, "eq2");
        field->setFocus();
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Wert: -2"));
        QSignalSpy finished(form.get(), &Tpformx11::RunFinished);
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("2*)"));
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(finished.count() > 0 || finished.wait(60000));
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Syntaxfehler bei Zeichen 3 (»)«): Das Feld zählt als 0."));
        QCOMPARE(NoteLineOf(*form)->text(), QStringLiteral("Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0"));
        // It goes when the focus moves to another field.
        Field(*form, "eq3")->setFocus();
        QTRY_COMPARE(NoteLineOf(*form)->text(), QStringLiteral("= -1"));
    }

    // A run without anything to say gives the line back to the focused field's note.
    void runWithoutANoteShowsTheFocusedFieldsNote()
    {
        QLabel* noteLine = NoteLineOf(*form);
        Field(*form, "eq1")->setFocus();
        QTRY_COMPARE(noteLine->text(), QStringLiteral("= 1"));
        Field(*form, "eq1")->setText(kShortLongText);
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(WaitForRun(*form));
        QCOMPARE(noteLine->text(), QStringLiteral("Berechnung abgebrochen."));
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(noteLine->accessibleDescription(), QStringLiteral("Q1 Realteil: ") + Field(*form, "eq1")->toolTip());

        // A field mended while another has the focus: the next run no longer names it.
        Field(*form, "eq1")->setText(QStringLiteral("1"));
        Field(*form, "eq2")->setText(QStringLiteral("2*)"));
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(noteLine->text(), QStringLiteral("Q1 · i: Syntaxfehler bei Zeichen 3 – zählt als 0"));
        Field(*form, "eq2")->setText(QStringLiteral("-2"));
        QVERIFY(ClickAndWait(*form));
        QTRY_COMPARE(noteLine->text(), QStringLiteral("= 1"));
        // With the focus on another control than a field, nothing.
        ListOf(*form)->setFocus();
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(noteLine->text(), QString());
    }

    void noteLineSaysACancel()
    {
        SetFields(*form, QStringList(8, kLongText));
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        QVERIFY(WaitForRun(*form));
        QCOMPARE(NoteLineOf(*form)->text(), QStringLiteral("Berechnung abgebrochen."));
    }

    void undefinedRowsKeepTheirPlacesAndSayWhy()
    {
        SetFields(*form, {"0", "0", "0", "0", "0", "5", "0", "0"});
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        QCOMPARE(list->count(), 39);
        QCOMPARE(list->item(10)->text(), QStringLiteral("Quotient Q2/Q1\tnicht definiert"));
        QCOMPARE(list->item(10)->toolTip(), QStringLiteral("Division durch 0"));
        QCOMPARE(list->item(11)->toolTip(), QStringLiteral("0 hoch rein imaginär"));
        QCOMPARE(list->item(19)->toolTip(), QStringLiteral("ln 0"));
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list)->child(10);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("Quotient Q2/Q1: nicht definiert"));
        QCOMPARE(row->text(QAccessible::Description), QStringLiteral("Division durch 0"));
    }

    void faultEndsTheListWithItsRow()
    {
        // e^1000 leaves the double range after the first rows of Q1's section.
        SetFields(*form, {"1000", "0", "0", "1", "0", "0", "0", "0"});
        QVERIFY(ClickAndCloseMessage(*form).shown);
        quaternionen::ResultList* list = ListOf(*form);
        QCOMPARE(list->count(), 19);
        const QListWidgetItem* marker = list->item(18);
        QCOMPARE(marker->text(),
                 QStringLiteral("Berechnung abgebrochen bei Potenz e^Q (Quaternion Q1): Gleitkommaüberlauf."));
        QVERIFY(marker->font().italic());
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->child(18)->text(QAccessible::Name), marker->text());
    }

    void faultWhileReadingAFieldEndsThePreviousList()
    {
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        QCOMPARE(list->count(), 39);
        Field(*form, "eq8")->setText(QStringLiteral("1") + QString(309, QLatin1Char('0')));
        QVERIFY(ClickAndCloseMessage(*form).shown);
        QCOMPARE(list->count(), 40);
        QCOMPARE(list->item(39)->text(), QStringLiteral("Berechnung abgebrochen bei Feld Q2 · k: Gleitkommaüberlauf."));
        QVERIFY(list->IsOutOfDate());
    }

    void copyAllEqualsTheCommandLinesText()
    {
        const QStringList fields = {"1", "-2", "0", "0", "0", "5", "0", "0"};
        SetFields(*form, fields);
        QVERIFY(ClickAndWait(*form));
        QApplication::clipboard()->clear();
        ListOf(*form)->CopyAllRows();
        QCOMPARE(QApplication::clipboard()->text(), CommandLineText(fields));
        // Out of date, the copied text says so in its first line, before the same rows.
        Field(*form, "eq1")->setText(QStringLiteral("7"));
        QTRY_VERIFY(ListOf(*form)->IsOutOfDate());
        ListOf(*form)->CopyAllRows();
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Die Eingaben wurden seitdem geändert; die Liste ist veraltet.\n") + CommandLineText(fields));
    }

    void copyAllIsDisabledOnAnEmptyList()
    {
        quaternionen::ResultList* list = ListOf(*form);
        QAction* copyAll = list->actions().last();
        QCOMPARE(copyAll->text(), QStringLiteral("Alles kopieren"));
        QCOMPARE(copyAll->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
        QVERIFY(!copyAll->isEnabled());
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(ClickAndWait(*form));
        QVERIFY(copyAll->isEnabled());
    }

    void shiftF10OpensTheMenuOnTheCurrentRow()
    {
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        list->setFocus();
        list->setCurrentRow(15);
        MenuCatcher catcher;
        catcher.CatchNext();
        QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(catcher.entries.contains(QStringLiteral("Alles kopieren")));
        // It opens under the row (moved to the left where the screen ends).
        const QRect row = list->visualItemRect(list->item(15));
        const QPoint underTheRow = list->viewport()->mapToGlobal(row.bottomLeft());
        QCOMPARE(catcher.where.y(), underTheRow.y());
        QVERIFY(catcher.where.x() <= underTheRow.x());
        // The menu key, for which the platform sends a context menu event from the keyboard, opens
        // the same menu at the same place.
        MenuCatcher byMenuKey;
        byMenuKey.CatchNext();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), list->mapToGlobal(QPoint(0, 0)));
        QApplication::sendEvent(list->viewport(), &menuKey);
        QCOMPARE(byMenuKey.entries, catcher.entries);
        QCOMPARE(byMenuKey.where, catcher.where);
    }

    void takingARowOverReadsItBackBitForBit_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("quaternion");
        // Quotients with repeating decimals, Q1·conj(Q2)/|Q2|² = (6 - 10i - 8j + 8k)/12.
        QTest::newRow("thirds and sixths") << QStringList{} << 9 << 1;
        // e^Q1 with negative components of 17 significant digits.
        QTest::newRow("negative components") << QStringList{} << 18 << 2;
        // Q1 - Q2 = -2 - 3i + 0j + 3k: a zero component is written 0.
        QTest::newRow("a zero component") << QStringList{} << 5 << 1;
        // 0.5^1000 = 2^-1000, a tiny value written out in full.
        QTest::newRow("tiny components") << QStringList{"0,5^1000", "0-0,5^1070", "0", "1", "3", "1", "-1", "1"} << 1 << 2;
        // «Quaternion 1» holds the largest value a field takes, 10^10 itself.
        QTest::newRow("a component of 10^10") << QStringList{"10000000000", "-2", "-1", "4", "3", "1", "-1", "1"} << 1 << 2;
        // Below -10^10 nothing is capped.
        QTest::newRow("a component below -10^10")
            << QStringList{"0-20000000000", "-2", "-1", "4", "3", "1", "-1", "1"} << 1 << 2;
    }

    void takingARowOverReadsItBackBitForBit()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, row);
        QFETCH(int, quaternion);
        if (!fields.isEmpty()) SetFields(*form, fields);
        ClickAndCloseMessage(*form);
        quaternionen::ResultList* list = ListOf(*form);
        const quaternionen::Quaternion taken = list->RowAt(row)->value;
        list->setCurrentRow(row);
        const std::unique_ptr<QMenu> menu = list->CreateContextMenu();
        QAction* entry = MenuEntry(*menu, QStringLiteral("Als Q%1 übernehmen").arg(quaternion));
        QVERIFY(entry != nullptr);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        // A run with the huge part may stop with a fault after its first rows; they are enough.
        ClickAndCloseMessage(*form);
        // «Quaternion 1» is row 1, «Quaternion 2» row 2.
        const quaternionen::Quaternion read = list->RowAt(quaternion)->value;
        QVERIFY2(SameBits(read, taken), qPrintable(ListRows(*form).at(quaternion)));
    }

    void takingOverIsRefusedWhereNoFieldHoldsTheRow_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("why");
        // Q1 = 10^10 - 2i - j + 4k: Q1·Q2 has a real part of 29999999997.
        QTest::newRow("a component above 10^10") << 7 << QStringLiteral("ein Feld hält höchstens 10000000000");
        // The run stops with an overflow at Q2^Q1; the row that says so has no value.
        QTest::newRow("the row of the fault") << 12 << QStringLiteral("nur eine Ergebniszeile hat einen Wert");
    }

    void takingOverIsRefusedWhereNoFieldHoldsTheRow()
    {
        QFETCH(int, row);
        QFETCH(QString, why);
        SetFields(*form, {"10000000000", "-2", "-1", "4", "3", "1", "-1", "1"});
        QVERIFY(ClickAndCloseMessage(*form).shown);
        quaternionen::ResultList* list = ListOf(*form);
        list->setCurrentRow(row);
        const std::unique_ptr<QMenu> menu = list->CreateContextMenu();
        for (const QString& start : {QStringLiteral("Als Q1 übernehmen"), QStringLiteral("Als Q2 übernehmen")}) {
            QAction* entry = MenuEntry(*menu, start);
            QVERIFY(entry != nullptr);
            QVERIFY(!entry->isEnabled());
            QCOMPARE(entry->text(), start + QStringLiteral(" – ") + why);
        }
    }

    void takingOverAnEmptyRowOrAHeadingIsRefused()
    {
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        // Row 0 is empty, row 14 the heading «Quaternion Q1».
        for (const int row : {0, 14}) {
            list->setCurrentRow(row);
            const std::unique_ptr<QMenu> menu = list->CreateContextMenu();
            QAction* entry = MenuEntry(*menu, QStringLiteral("Als Q2 übernehmen"));
            QVERIFY(entry != nullptr);
            QVERIFY(!entry->isEnabled());
            QCOMPARE(entry->text(), QStringLiteral("Als Q2 übernehmen – nur eine Ergebniszeile hat einen Wert"));
        }
    }

    void takingOverAnUndefinedRowIsRefused()
    {
        SetFields(*form, {"0", "0", "0", "0", "0", "5", "0", "0"});
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        list->setCurrentRow(10);
        const std::unique_ptr<QMenu> menu = list->CreateContextMenu();
        QAction* entry = MenuEntry(*menu, QStringLiteral("Als Q1 übernehmen"));
        QVERIFY(!entry->isEnabled());
        QCOMPARE(entry->text(), QStringLiteral("Als Q1 übernehmen – der Wert ist nicht definiert"));
    }

    void longPasteIsKeptWholeAndRead()
    {
        // 2 MB of "1+" and a final 1: 1048577 in all.
        QString text;
        text.reserve(2 * 1024 * 1024 + 1);
        for (int n = 0; n < 1024 * 1024; ++n) text += QStringLiteral("1+");
        text += QLatin1Char('1');
        quaternionen::FieldEdit* field = form->findChild<quaternionen::FieldEdit*>(QStringLiteral("eq1"));
        field->setText(text);
        QCOMPARE(field->text().size(), text.size());
        QTRY_COMPARE_WITH_TIMEOUT(field->toolTip(), QStringLiteral("Wert: 1048577"), 30000);
    }

    void doubleClickStartsOneRunThatGoesOn()
    {
        SetFields(*form, QStringList(8, kLongText));
        QPushButton* button = RunButton(*form);
        const quint64 start = 100000;
        ClickAt(button, start);
        QVERIFY(form->IsRunning());
        // The second click of the double-click comes within the interval: no cancel.
        ClickAt(button, start + quint64(QApplication::doubleClickInterval()) / 2);
        QTest::qWait(50);
        QVERIFY(form->IsRunning());
        // A click beyond the interval cancels.
        ClickAt(button, start + quint64(QApplication::doubleClickInterval()) + 1);
        QVERIFY(WaitForRun(*form));
        QCOMPARE(NoteLineOf(*form)->text(), QStringLiteral("Berechnung abgebrochen."));
    }

private:
    std::unique_ptr<Tpformx11> form;
};

QTEST_MAIN(ListAndNotesTest)
#include "list_and_notes_test.moc"
