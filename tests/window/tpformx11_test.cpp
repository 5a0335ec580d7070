// The main window under the offscreen platform: its start state, keys, the rows of a run and the
// fault report.
#include <array>
#include <string>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include "calculator/calculation.h"
#include "core/encoding.h"
#include "app/window/tpformx11.h"
#include "window_test_support.h"

namespace {

using namespace quaternionen;
using namespace window_test;

// What the calculation run itself gives for these field texts, as the list must show it.
CalculationResult RunFor(const QStringList& texts)
{
    // Each of the eight field texts is converted with ToEngineText before the run, so texts must
    // hold at least eight entries: indices 0 to 7 are read without a size check.
    std::array<std::string, 8> engineTexts;
    for (std::size_t n = 0; n < engineTexts.size(); ++n) engineTexts[n] = ToEngineText(texts[qsizetype(n)]);
    // A new Session is made for every call, so each expected result comes from its own session
    // rather than one shared across tests.
    Session session;
    return RunCalculation(session, engineTexts);
}

// Keeps the run's row order and passes each row through RowText and FromEngineText, giving strings
// in the same form ListRows returns for the window's list.
QStringList RowTexts(const CalculationResult& result)
{
    QStringList rows;
    for (const ResultRow& row : result.rows) rows << FromEngineText(RowText(row));
    return rows;
}

// Turns DefaultFieldTexts into QStrings in order. Tests use it to put the fields back before
// checking that a normal run still works.
QStringList DefaultTexts()
{
    QStringList texts;
    for (const std::string& text : DefaultFieldTexts()) texts << QString::fromStdString(text);
    return texts;
}

// The x of the rightmost dark pixel in a band of the picture, or -1.
int RightmostInk(const QImage& image, const QRect& band)
{
    // Columns are scanned from right to left, and each column from top to bottom, so the first
    // dark pixel found lies in the rightmost column that has ink. For example, a band from x 0 to
    // 99 with ink at x 40 and x 70 returns 70 after columns 99 to 71 come up empty. Only pixels
    // with gray below 128 count as dark, and a band with no such pixel gives -1.
    for (int x = band.right(); x >= band.left(); --x)
        for (int y = band.top(); y <= band.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) return x;
    return -1;
}

}  // namespace

// Qt Test calls init before each test function and each data row, and cleanup after it. Every case
// therefore starts from a newly shown window held in form. Each *_data slot supplies the rows for
// the slot of the same name without the suffix.
class Tpformx11Test : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        // Stops the test here, so later steps never dereference a null window.
        QVERIFY(form != nullptr);
    }

    // Resetting the pointer destroys the window, so rows, field texts and focus from one case
    // cannot reach the next.
    void cleanup() { form.reset(); }

    void fieldAtStart_data()
    {
        // Each row gives a field's objectName, its starting text and the accessible name a screen
        // reader announces.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("Q1 real part") << "eq1" << "1" << "Q1 Realteil";
        QTest::newRow("Q1 i") << "eq2" << "-2" << "Q1 i-Anteil";
        QTest::newRow("Q1 j") << "eq3" << "-1" << "Q1 j-Anteil";
        QTest::newRow("Q1 k") << "eq4" << "4" << "Q1 k-Anteil";
        QTest::newRow("Q2 real part") << "eq5" << "3" << "Q2 Realteil";
        QTest::newRow("Q2 i") << "eq6" << "1" << "Q2 i-Anteil";
        QTest::newRow("Q2 j") << "eq7" << "-1" << "Q2 j-Anteil";
        QTest::newRow("Q2 k") << "eq8" << "1" << "Q2 k-Anteil";
    }

    void fieldAtStart()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, accessibleName);
        // findChild looks the field up by objectName among all of the window's descendants. The
        // null check makes a missing field fail the case instead of crashing it.
        const auto* field = form->findChild<QLineEdit*>(name);
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), text);
        QCOMPARE(field->accessibleName(), accessibleName);
    }

    void windowAtStart()
    {
        QCOMPARE(form->objectName(), QStringLiteral("pformx11"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Quaternionen"));
        // No run has happened yet, so the result list must start with no rows.
        QCOMPARE(ListOf(*form)->count(), 0);
        QCOMPARE(RunButton(*form)->text(), QStringLiteral("Berechnung"));
        // Being the default button is what lets Return in other controls trigger it, as enterKey
        // checks.
        QVERIFY(RunButton(*form)->isDefault());
        // Compared character for character, so the trailing spaces before several line breaks are
        // part of the expected text.
        const QString memo = QStringLiteral(
            "Ein Quaternion ist eine \n"
            "Zahl der Form\n"
            "  a + b·i + c·j + d·k, \n"
            "wobei i, j und k drei \n"
            "imaginäre Einheiten sind.\n"
            "\n"
            "Es gilt:\n"
            "  i² = j² = k² = -1\n"
            "  i·j = k , j·k = i , k·i = j\n"
            "  j·i = -k, k·j = -i , i·k = -j\n"
            "Die Multiplikation ist nicht \n"
            "kommutativ.");
        QCOMPARE(form->findChild<QPlainTextEdit*>(QStringLiteral("Me1"))->toPlainText(), memo);
    }

    // It opens at its designed size and can be resized, minimised and maximised.
    void windowOpensAtItsSizeAndCanBeResized()
    {
        // Both minimum dimensions must be below 907 by 603, so the user can shrink the window as
        // well as enlarge it.
        const QSize clientArea(907, 603);
        QCOMPARE(form->size(), clientArea);
        QVERIFY(form->minimumWidth() < clientArea.width());
        QVERIFY(form->minimumHeight() < clientArea.height());
        form->resize(1000, 700);
        QCOMPARE(form->size(), QSize(1000, 700));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // A fixed-size dialog hint would stop resizing, so it must be absent even though every
        // button hint is present.
        QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    }

    void controlGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // geometry() is in parent coordinates. The left panel's width of 201 plus the right
        // panel's 706 gives the window width of 907. Below the 41-pixel heading, the margin and
        // the list fill the remaining 562 of 603 pixels. The list starts at x 16, right after the
        // 16-pixel margin, and 16 + 690 = 706.
        QTest::newRow("left panel") << "P22" << QRect(0, 0, 201, 603);
        QTest::newRow("right panel") << "P23" << QRect(201, 0, 706, 603);
        QTest::newRow("heading panel") << "P24" << QRect(0, 0, 706, 41);
        QTest::newRow("margin panel") << "P25" << QRect(0, 41, 16, 562);
        QTest::newRow("result list") << "LB1" << QRect(16, 41, 690, 562);
        // Only the first and last field of each quaternion are pinned: eq1 to eq4 and eq5 to eq8
        // each span 84 pixels vertically, and Q2 starts 36 pixels below Q1's first field.
        QTest::newRow("Q1 real part") << "eq1" << QRect(56, 44, 105, 22);
        QTest::newRow("Q1 k") << "eq4" << QRect(56, 128, 105, 22);
        QTest::newRow("Q2 real part") << "eq5" << QRect(56, 164, 105, 22);
        QTest::newRow("Q2 k") << "eq8" << QRect(56, 248, 105, 22);
        QTest::newRow("button") << "D8" << QRect(24, 288, 145, 25);
        QTest::newRow("memo") << "Me1" << QRect(16, 336, 169, 180);
    }

    void controlGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        const auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), geometry);
    }

    void controlColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        const QColor white(255, 255, 255);
        const QColor lightGrey(240, 240, 240);
        const QColor navy(0, 0, 128);
        QTest::newRow("right panel") << "P23" << QPalette::Window << white;
        QTest::newRow("margin panel") << "P25" << QPalette::Window << white;
        QTest::newRow("left panel") << "P22" << QPalette::Window << lightGrey;
        QTest::newRow("heading panel") << "P24" << QPalette::Window << lightGrey;
        QTest::newRow("heading caption") << "P24" << QPalette::WindowText << navy;
        QTest::newRow("title label") << "L43" << QPalette::WindowText << navy;
        QTest::newRow("result list") << "LB1" << QPalette::Base << white;
        QTest::newRow("memo") << "Me1" << QPalette::Base << lightGrey;
    }

    void controlColour()
    {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        const auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // Checking the Inactive group as well as Active means the colour must not change when the
        // window loses focus.
        QCOMPARE(control->palette().color(QPalette::Active, role), colour);
        QCOMPARE(control->palette().color(QPalette::Inactive, role), colour);
    }

    void tabVisitsFieldsMemoButtonList()
    {
        QStringList order;
        // The focus chain is circular, so following nextInFocusChain from eq1 ends when it comes
        // back to eq1. Only widgets that accept Tab focus are recorded, so panels and labels in
        // the chain are left out of the order.
        QWidget* widget = Field(*form, "eq1");
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) != 0) order << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != Field(*form, "eq1"));
        const QStringList expected = {"eq1", "eq2", "eq3", "eq4", "eq5", "eq6", "eq7", "eq8",
                                      "Me1", "D8", "rotationButton", "LB1"};
        QCOMPARE(order, expected);
    }

    void enterKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("runs");
        // Every field named in kFieldNames gets its own row and must start exactly one run.
        for (const char* name : kFieldNames) QTest::newRow(name) << name << 1;
        QTest::newRow("button") << "D8" << 1;
        QTest::newRow("result list") << "LB1" << 1;
        // The memo consumes Return itself, so the run button must see no click.
        QTest::newRow("memo takes it for a new line") << "Me1" << 0;
    }

    void enterKey()
    {
        QFETCH(QString, name);
        QFETCH(int, runs);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        widget->setFocus();
        // The spy is attached after focus moves and before the key press, so it counts only clicks
        // caused by that key.
        QSignalSpy clicks(RunButton(*form), &QPushButton::clicked);
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(clicks.count(), runs);
    }

    void memoEnterStartsNewLine()
    {
        auto* memo = form->findChild<QPlainTextEdit*>(QStringLiteral("Me1"));
        const int lines = memo->document()->blockCount();
        memo->setFocus();
        // Sends the keypad Enter key, while enterKey uses Return; the memo must gain exactly one
        // text block.
        QTest::keyClick(memo, Qt::Key_Enter);
        QCOMPARE(memo->document()->blockCount(), lines + 1);
    }

    void escapeKeepsWindowOpen()
    {
        // Escape goes to a field that has the focus, and afterwards the window must still be
        // visible.
        QTest::keyClick(Field(*form, "eq1"), Qt::Key_Escape);
        QVERIFY(form->isVisible());
    }

    void ctrlCCopiesSelectedRow()
    {
        quaternionen::ResultList* list = ListOf(*form);
        // Row 0 is empty and row 1 is selected, so the copied text must equal that row exactly.
        // The clipboard is cleared first so that stale content cannot pass the comparison.
        list->ShowRows(RowsOf({QString(), QStringLiteral("Quaternion 1\t1 -2 ·i -1 ·j +4 ·k"), QStringLiteral("Betrag\t4,6904")}));
        list->setCurrentRow(1);
        list->setFocus();
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Quaternion 1\t1 -2 ·i -1 ·j +4 ·k"));
    }

    // The value after the tab starts in one column whatever the label's length; rows are 14 pixels.
    void valuesShareOneColumn()
    {
        quaternionen::ResultList* list = ListOf(*form);
        // The three labels have 0, 6 and 20 characters, and every row carries the same value "1".
        // If the value starts in one column, the rightmost ink falls at the same x in every row.
        const QStringList rows = {QStringLiteral("\t1"), QStringLiteral("Betrag\t1"),
                                  QStringLiteral("Kosinus hyperbolicus\t1")};
        list->ShowRows(RowsOf(rows));
        QCoreApplication::processEvents();  // lets the list lay out its new rows
        // visualItemRect gives rectangles in viewport coordinates, which is why the viewport
        // rather than the whole list is grabbed.
        const QImage picture = list->viewport()->grab().toImage();
        QList<int> ends;
        for (int n = 0; n < rows.size(); ++n) {
            const QRect band = list->visualItemRect(list->item(n));
            QCOMPARE(band.height(), 14);
            ends << RightmostInk(picture, band);
        }
        // Rules out -1 (no ink found), so the equalities below cannot pass because every row came
        // up blank.
        QVERIFY(ends[0] > 0);
        QCOMPARE(ends[1], ends[0]);
        QCOMPARE(ends[2], ends[0]);
    }

    void clickShowsTheRowsOfTheRun()
    {
        // The expected rows come straight from the calculation code with the default texts,
        // independently of the window.
        const QStringList expected = RowTexts(RunFor(DefaultTexts()));
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(ListRows(*form), expected);
        // The row count plus two sample rows pin the layout: row 1 holds the first operand and row
        // 14 a heading.
        QCOMPARE(ListRows(*form).size(), 39);
        QCOMPARE(ListRows(*form)[1], QStringLiteral("Quaternion 1\t1 -2 ·i -1 ·j +4 ·k"));
        QCOMPARE(ListRows(*form)[14], QStringLiteral("Quaternion Q1"));
        // A second click must give the same 39 rows, so the list is replaced rather than appended
        // to.
        QVERIFY(ClickAndWait(*form));
        QCOMPARE(ListRows(*form), expected);
    }

    void faultInTheRunKeepsTheRowsBefore_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("message");
        // Each row gives the eight field texts, the number of rows the run produces before the
        // fault, and the message the window must show.
        QTest::newRow("zero half to a negative power")
            << QStringList{"0", "0", "0", "0", "-1", "2", "0", "0"} << 11
            << QStringLiteral("Gleitkommadivision durch Null.");
        QTest::newRow("power beyond the double range")
            << QStringList{"10000000000", "-2", "-1", "4", "3", "1", "-1", "1"} << 12
            << QStringLiteral("Gleitkommaüberlauf.");
    }

    void faultInTheRunKeepsTheRowsBefore()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, rows);
        QFETCH(QString, message);
        SetFields(*form, texts);
        // The returned report records whether a message box appeared, along with its caption, text
        // and icon.
        const MessageReport report = ClickAndCloseMessage(*form);
        QVERIFY(report.shown);
        QCOMPARE(report.caption, QStringLiteral("Quaternionen"));
        QCOMPARE(report.text, message);
        QCOMPARE(report.icon, QMessageBox::Critical);
        // The rows computed before the fault, then the row that says where the list stops.
        const CalculationResult expected = RunFor(texts);
        // The list holds the rows of the faulting run plus one marker row, so the first case
        // expects 11 + 1 = 12 rows.
        QCOMPARE(ListRows(*form), RowTexts(expected) << FromEngineText(FaultMarkerText(expected)));
        QCOMPARE(ListRows(*form).size(), rows + 1);

        // The window works as before.
        SetFields(*form, DefaultTexts());
        QVERIFY(!ClickAndCloseMessage(*form).shown);
        QCOMPARE(ListRows(*form).size(), 39);
    }

    void faultWhileReadingAFieldKeepsThePreviousRows()
    {
        QVERIFY(ClickAndWait(*form));
        const QStringList previous = ListRows(*form);
        QVERIFY(!previous.isEmpty());
        // 0,3 reads as 0.3, which rounds to the integer divisor 0.
        Field(*form, "eq8")->setText(QStringLiteral("5%0,3"));
        const MessageReport report = ClickAndCloseMessage(*form);
        QVERIFY(report.shown);
        QCOMPARE(report.text, QStringLiteral("Division durch Null."));
        // Here the earlier rows stay in place and one row naming the field Q2 · k and the error is
        // appended after them.
        QCOMPARE(ListRows(*form), previous + QStringList{QStringLiteral("Berechnung abgebrochen bei Feld Q2 · k: Division durch Null.")});
    }

    void copyFormats_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("exactly");
        QTest::addColumn<QString>("copied");
        // shown means a plain Ctrl+C, and exact adds Shift; copyFormats turns this flag into the
        // extra modifier.
        constexpr bool shown = false;
        constexpr bool exact = true;
        QTest::newRow("result row as shown") << 1 << shown << QStringLiteral("Quaternion 1\t1 -2 ·i -1 ·j +4 ·k");
        // The exact copy of a result row drops the i, j and k markers and lists the four
        // components separated by spaces.
        QTest::newRow("result row exactly") << 1 << exact << QStringLiteral("Quaternion 1\t1 -2 -1 4");
        // |Q1| = sqrt(22), whose nearest double prints as 4.69041575982343.
        QTest::newRow("rounded value exactly") << 15 << exact << QStringLiteral("Betrag\t4.69041575982343 0 0 0");
        // A heading has no value, so its exact copy is the heading text unchanged.
        QTest::newRow("heading exactly") << 14 << exact << QStringLiteral("Quaternion Q1");
    }

    void copyFormats()
    {
        QFETCH(int, row);
        QFETCH(bool, exactly);
        QFETCH(QString, copied);
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        list->setCurrentRow(row);
        list->setFocus();
        QApplication::clipboard()->clear();
        // Shift is added only for exact copies, so both formats come from the same Ctrl+C key.
        const Qt::KeyboardModifiers shift = exactly ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | shift);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    void contextMenuCopiesRowsAndAll()
    {
        quaternionen::ResultList* list = ListOf(*form);
        QStringList texts;
        // The test owns the menu through the returned pointer. The empty string at index 3 in the
        // expected list is the separator's text.
        const std::unique_ptr<QMenu> menu = list->CreateContextMenu();
        for (const QAction* action : menu->actions()) texts << action->text();
        QCOMPARE(texts, (QStringList{"Kopieren", "Genaue Werte kopieren", "Alles kopieren", QString(),
                                     "Als Q1 übernehmen – nur eine Ergebniszeile hat einen Wert",
                                     "Als Q2 übernehmen – nur eine Ergebniszeile hat einen Wert"}));

        list->ShowRows(RowsOf({QString(), QStringLiteral("Quaternion Q1"), QStringLiteral("Betrag\t4,6904")}));
        QApplication::clipboard()->clear();
        // The last of the list's own actions is expected to copy every row, with a newline after
        // each one. The leading empty row therefore gives the opening "\n" of the expected text.
        list->actions().last()->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\nQuaternion Q1\nBetrag\t4,6904\n"));
    }

    // Every control shows a ring in the window's navy while it has the focus, the button included.
    void focusIsVisibleOnEveryControl_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("field") << "eq5";
        QTest::newRow("memo") << "Me1";
        QTest::newRow("button") << "D8";
        QTest::newRow("result list") << "LB1";
    }

    void focusIsVisibleOnEveryControl()
    {
        QFETCH(QString, name);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        // The probe sits one pixel left of the control at half its height, mapped into window
        // coordinates, where the focus ring should be drawn.
        const QPoint leftOfControl = control->mapTo(form.get(), QPoint(-1, control->height() / 2));
        const QColor navy(0, 0, 128);

        const auto colourLeftOfControl = [&] {
            const QImage picture = form->grab().toImage();
            // grab returns device pixels, so the logical point is scaled. At ratio 2, for example,
            // the logical point (55, 100) reads the pixel at (110, 200).
            return picture.pixelColor(leftOfControl * picture.devicePixelRatio());
        };

        // Focus first moves to eq1, which is never a tested control here, to check that no navy
        // ring shows while the control is unfocused.
        Field(*form, "eq1")->setFocus();
        QTRY_VERIFY(!control->hasFocus());
        QVERIFY(colourLeftOfControl() != navy);

        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        // QTRY_COMPARE retries until the repaint after the focus change shows the navy ring, or
        // until it times out.
        QTRY_COMPARE(colourLeftOfControl(), navy);
    }

    void listTellsScreenReadersItsRows()
    {
        quaternionen::ResultList* list = ListOf(*form);
        list->ShowRows(RowsOf({QString(), QStringLiteral("Quaternion Q1"), QStringLiteral("Betrag\t4,6904")}));
        // In the expected roles, the empty row is a separator, the row without a tab is a heading,
        // and the tab in an ordinary row becomes ": " in its accessible name.
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list);
        QVERIFY(view != nullptr);
        QCOMPARE(view->role(), QAccessible::List);
        QCOMPARE(view->childCount(), 3);
        QCOMPARE(view->child(0)->role(), QAccessible::Separator);
        QCOMPARE(view->child(1)->role(), QAccessible::Heading);
        QCOMPARE(view->child(1)->text(QAccessible::Name), QStringLiteral("Quaternion Q1"));
        QCOMPARE(view->child(2)->role(), QAccessible::ListItem);
        QCOMPARE(view->child(2)->text(QAccessible::Name), QStringLiteral("Betrag: 4,6904"));
        // The child's index and its parent must agree with how it was reached, so assistive tools
        // can walk the list in both directions.
        QCOMPARE(view->indexOfChild(view->child(2)), 2);
        QCOMPARE(view->child(2)->parent(), view);
    }

    void emptyRowsOfARunAreSkipped()
    {
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        // The empty first row of a run has no item flags, so it can be neither selected nor
        // focused. Row 1 can still be selected.
        QVERIFY(list->item(0)->text().isEmpty());
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        QVERIFY(list->item(1)->flags().testFlag(Qt::ItemIsSelectable));
        QVERIFY(!QAccessible::queryAccessibleInterface(list)->child(0)->state().focusable);
    }

    // The fixed layout keeps its logical size and is drawn at the screen's density
    // (the suite runs a second time with QT_SCALE_FACTOR=2).
    void layoutScalesWithTheScreen()
    {
        // When QT_SCALE_FACTOR is set, the device pixel ratio must equal it. Otherwise only the
        // logical checks below constrain the ratio.
        const qreal ratio = form->devicePixelRatioF();
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        QCOMPARE(form->size(), QSize(907, 603));
        // Only the grabbed picture grows with the ratio: at 2 it is 1814 by 1206, while every
        // logical size and position stays the same.
        QCOMPARE(form->grab().size(), QSize(qRound(907 * ratio), qRound(603 * ratio)));
        QCOMPARE(RunButton(*form)->geometry(), QRect(24, 288, 145, 25));
    }

private:
    // Created in init and destroyed in cleanup, so it holds a window only while a test case runs.
    std::unique_ptr<Tpformx11> form;
};

// QTEST_MAIN creates the application and runs every private slot. The moc include below is needed
// because this Q_OBJECT class is declared in this source file.
QTEST_MAIN(Tpformx11Test)
#include "tpformx11_test.moc"
