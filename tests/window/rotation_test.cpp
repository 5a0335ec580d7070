// «Drehung – Quaternionen» beside the main window: the button and Ctrl+D open one window; its
// readings of Q1 and Q2 follow the field previews and are those of the rotation layer; «Alles
// kopieren» is the command line's text; gimbal lock, fields in error and the conventions' errors
// give notes; «→ Q1» and «→ Q2» write texts that the next run reads back bit for bit; the picture
// draws and says the rotation in words; every control is reached by Tab; the window fits the screen.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "app/window/field_edit.h"
#include "app/window/rotation_picture.h"
#include "app/window/rotation_window.h"
#include "app/window/tpformx11.h"
#include "app/window/view_projection.h"
#include "calculator/calculation.h"
#include "calculator/format.h"
#include "calculator/rotation_text.h"
#include "core/encoding.h"
#include "rotation/rotation.h"
#include "window_test_support.h"

namespace {

using namespace quaternionen;
using namespace window_test;

// Timeout in milliseconds for every polling check and for the command-line process. Readings,
// notes and field tooltips are waited for rather than read once.
constexpr int kWait = 10000;

// Returns nullptr until the rotation button or Ctrl+D has created the window.
// buttonAndCtrlDOpenOneWindow checks exactly that before its first click.
RotationWindow* Rotation(const Tpformx11& form)
{
    return form.findChild<RotationWindow*>();
}

// Looks the button up by its object name, so renaming "rotationButton" in the main window breaks
// every test here.
QPushButton* RotationButton(const Tpformx11& form)
{
    return form.findChild<QPushButton*>(QStringLiteral("rotationButton"));
}

// Finds a control of the given type by object name anywhere below the window, or nullptr. Most
// callers dereference the result at once, so a misnamed control crashes the test instead of
// failing a check.
template <typename Control>
Control* Part(const QWidget& window, const QString& name)
{
    return window.findChild<Control*>(name);
}

// Engine texts arrive as std::string, which this converts through Cp1252ToUtf8 so they compare
// equal to the widgets' QStrings.
QString Utf8(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Joins a set of reading rows into one text, so whole readings compare in one check with a
// readable difference.
QString RowsText(const std::vector<RotationRow>& rows)
{
    return Utf8(RotationRowsText(rows));
}

// What quaternionen-cli --rotation prints for the quaternion, without running it.
QString CommandLineText(const Quaternion& q, const char* sequence, AngleUnit unit, RotationTextForm form)
{
    // Builds the rows from the quaternion's four components a, b, c and d with the same library
    // call the command line uses. Only copyAllIsWhatTheCommandLinePrints runs the real binary.
    return RowsText(RotationReadingText(q.a, q.b, q.c, q.d, sequence, unit, form).rows);
}

// Selects the sequence and the unit as a user does.
void Choose(RotationWindow& window, const char* sequence, AngleUnit unit)
{
    // The combo box items carry the sequence text as their data. A sequence missing from the list
    // yields index -1, which leaves no item selected.
    auto* chooser = Part<QComboBox>(window, QStringLiteral("rotationSequence"));
    chooser->setCurrentIndex(chooser->findData(QString::fromLatin1(sequence)));
    // click() rather than setChecked() reaches the radio button through the same signals a mouse
    // press does.
    const QString unitName = unit == AngleUnit::Degrees ? QStringLiteral("unitDegrees") : QStringLiteral("unitRadians");
    Part<QRadioButton>(window, unitName)->click();
}

QString NoteOf(const RotationWindow& window)
{
    // Empty when the window has nothing to warn about; the tests compare against the empty string
    // for that case.
    return Part<QLabel>(window, QStringLiteral("rotationNote"))->text();
}

QStringList ShownRows(const RotationWindow& window)
{
    // Each top-level item gives "label<Tab>value", the same shape ExpectedRows builds. Child items
    // are not looked at.
    QStringList rows;
    const auto* tree = Part<QTreeWidget>(window, QStringLiteral("rotationReadings"));
    for (int n = 0; n < tree->topLevelItemCount(); ++n)
        rows << tree->topLevelItem(n)->text(0) + QLatin1Char('\t') + tree->topLevelItem(n)->text(1);
    return rows;
}

// The rows the table must show for the quaternion: the reading form, a matrix on three lines.
QStringList ExpectedRows(const Quaternion& q, const char* sequence, AngleUnit unit)
{
    QStringList rows;
    // The value's "; " separators become line feeds, because the table shows a matrix on three
    // lines. For example "1 0 0; 0 1 0; 0 0 1" becomes three lines.
    for (const RotationRow& row : RotationReadingText(q.a, q.b, q.c, q.d, sequence, unit, RotationTextForm::Reading).rows)
        rows << Utf8(row.label) + QLatin1Char('\t') + Utf8(row.value).replace(QStringLiteral("; "), QStringLiteral("\n"));
    return rows;
}

FieldEdit* Input(const RotationWindow& window, const char* name)
{
    // The input fields are FieldEdit, the same field class as the main window's, found by object
    // name.
    return Part<FieldEdit>(window, QString::fromLatin1(name));
}

// Axis and angle typed into the input as a user does.
void TypeAxisAngle(RotationWindow& window, const char* x, const char* y, const char* z, const char* angle)
{
    // Kind index 0 is the axis-and-angle input, whose fields are inputAxisX, inputAxisY,
    // inputAxisZ and inputAngle; inputNotes uses index 0 for the same fields.
    Part<QComboBox>(window, QStringLiteral("inputKind"))->setCurrentIndex(0);
    Input(window, "inputAxisX")->setText(QString::fromUtf8(x));
    Input(window, "inputAxisY")->setText(QString::fromUtf8(y));
    Input(window, "inputAxisZ")->setText(QString::fromUtf8(z));
    Input(window, "inputAngle")->setText(QString::fromUtf8(angle));
}

// Each field's text read on a fresh session, as the command line reads its values.
double Read(const char* text)
{
    // A new Session per call keeps P and any other state from the main window out of the value.
    // The expected quaternion is then computed from exactly the doubles the command line would
    // read.
    Session session;
    return ReadField(session, ToEngineText(QString::fromUtf8(text))).value;
}

Quaternion DefaultQ1()
{
    // The main window's default Q1. copyAllIsWhatTheCommandLinePrints passes the same components 1
    // -2 -1 4 to the command line.
    return {1, -2, -1, 4};
}

// The quaternion of a run's «Quaternion 1» or «Quaternion 2» row.
const ResultRow* RunRow(const Tpformx11& form, const char* label)
{
    // Walks the result list of the last run. Entries for which RowAt gives nullptr are skipped,
    // the first row with a matching label wins, and nullptr means no such row, which callers check
    // with QVERIFY.
    const ResultList* list = ListOf(form);
    for (int n = 0; n < list->count(); ++n)
        if (const ResultRow* row = list->RowAt(n); row != nullptr && row->label == label) return row;
    return nullptr;
}

// Whether the picture has pixels near the colour, the strong axes being drawn in full colour.
bool HasColour(const QImage& image, const QColor& colour)
{
    // Scans every pixel and stops at the first close one. Each channel must lie within 23 of the
    // target, so (220, 10, 10) counts as (204, 0, 0) while anti-aliased edges of weaker colours do
    // not.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 24 && std::abs(c.green() - colour.green()) < 24 &&
                std::abs(c.blue() - colour.blue()) < 24)
                return true;
        }
    return false;
}

}  // namespace

// Each slot gets its own main window from init and loses it in cleanup, so no rotation window,
// choice or field text carries over between tests.
class RotationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // ShowNewWindow comes from window_test_support and yields the shown main window or
        // nullptr.
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
        // Waits until field eq8 reports its value, so the form's fields have been read before a
        // test changes them or opens the rotation window.
        QTRY_COMPARE_WITH_TIMEOUT(Field(*form, "eq8")->toolTip(), QStringLiteral("Wert: 1"), kWait);
    }

    // Destroying the main window also destroys the rotation window created as its child.
    // Rotation() therefore starts at nullptr in the next test.
    void cleanup() { form.reset(); }

    void buttonSitsBelowTheMemoAfterBerechnung()
    {
        QPushButton* button = RotationButton(*form);
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("Drehung …"));
        // The exact geometry pins the button below the memo at the main window's fixed layout.
        // Moving other controls there must keep this rectangle or change the test.
        QCOMPARE(button->geometry(), QRect(24, 566, 145, 25));
        QCOMPARE(button->font(), RunButton(*form)->font());
        // Tab from «Berechnung» must land on this button next, so keyboard users reach it in
        // reading order.
        QCOMPARE(RunButton(*form)->nextInFocusChain(), button);
        QVERIFY(!button->accessibleDescription().isEmpty());
    }

    void buttonAndCtrlDOpenOneWindow()
    {
        QVERIFY(Rotation(*form) == nullptr);
        RotationButton(*form)->click();
        RotationWindow* window = Rotation(*form);
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(window->isWindow());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Drehung – Quaternionen"));
        // Activation goes through the window system and is not immediate, hence the polling checks
        // around every change of the active window.
        QTRY_VERIFY(window->isActiveWindow());

        // A second press brings the same window to the front; Escape closes it, Ctrl+D shows it again.
        form->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == form.get());
        RotationButton(*form)->click();
        // A second press reuses the window found by Rotation() and does not create another child.
        QCOMPARE(form->findChildren<RotationWindow*>().size(), 1);
        QTRY_VERIFY(window->isActiveWindow());
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        form->activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == form.get());
        // The shortcut is sent to a field of the main window, so Ctrl+D must work while typing in
        // a field.
        QTest::keyClick(Field(*form, "eq1"), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(window->isVisible());
        QCOMPARE(form->findChildren<RotationWindow*>().size(), 1);
        QTRY_VERIFY(window->isActiveWindow());

        // Enter on the focused button opens the window instead of starting a run.
        window->close();
        // Counts clicks of the run button to show that Return below went to the focused rotation
        // button only.
        QSignalSpy runs(RunButton(*form), &QPushButton::clicked);
        form->activateWindow();
        RotationButton(*form)->setFocus();
        QTest::keyClick(RotationButton(*form), Qt::Key_Return);
        QVERIFY(window->isVisible());
        QCOMPARE(runs.count(), 0);
    }

    void readingsOfTheDefaultQ1()
    {
        RotationButton(*form)->click();
        const RotationWindow& window = *Rotation(*form);
        // EulerSequence{} here and "ZYX" in ExpectedRows must name the same sequence for both
        // comparisons to hold.
        const RotationResult<RotationReadings> readings = ReadingsOf(DefaultQ1(), EulerSequence{}, AngleUnit::Degrees);
        QVERIFY(readings.Ok());
        const std::vector<RotationRow> expected = ReadingRows(readings.value, EulerSequence{}, AngleUnit::Degrees,
                                                              RotationTextForm::Reading);
        // First checks the rows the window keeps against the library's rows, then, below, the
        // table's text against the same readings as shown with line feeds.
        QTRY_COMPARE_WITH_TIMEOUT(RowsText(window.ReadingRowsShown()), RowsText(expected), kWait);
        QCOMPARE(ShownRows(window), ExpectedRows(DefaultQ1(), "ZYX", AngleUnit::Degrees));
        // The default reading gives six rows for the default Q1.
        QCOMPARE(ShownRows(window).size(), 6);
        QVERIFY(NoteOf(window).isEmpty());
        const auto* picture = Part<RotationPicture>(window, QStringLiteral("rotationPicture"));
        // The picture describes the rotation in words built from the normalised quaternion the
        // readings carry.
        QCOMPARE(picture->accessibleDescription(), RotationInWords(readings.value.unit, AngleUnit::Degrees));
    }

    void readingsFollowTheChoices_data()
    {
        // The four rows cover both quaternions, both units, and an uppercase and a lowercase
        // sequence, which the row names call intrinsic and extrinsic.
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("radians");
        QTest::newRow("Q1, ZYX in degrees") << false << "ZYX" << false;
        QTest::newRow("Q1, extrinsic xzx in radians") << false << "xzx" << true;
        QTest::newRow("Q2, YXY in degrees") << true << "YXY" << false;
        QTest::newRow("Q2, extrinsic zyx in radians") << true << "zyx" << true;
    }

    // «Alles kopieren» gives what quaternionen-cli --rotation prints; Ctrl+C a row in full.
    void readingsFollowTheChoices()
    {
        QFETCH(bool, second);
        QFETCH(QString, sequence);
        QFETCH(bool, radians);
        const AngleUnit unit = radians ? AngleUnit::Radians : AngleUnit::Degrees;
        const std::string sequenceText = sequence.toStdString();
        // {3, 1, -1, 1} is the Q2 the main window starts with; slerpWrittenToQ2ReadsBackBitForBit
        // uses the same value.
        const Quaternion q = second ? Quaternion{3, 1, -1, 1} : DefaultQ1();
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        Choose(window, sequenceText.c_str(), unit);
        Part<QRadioButton>(window, second ? QStringLiteral("readingQ2") : QStringLiteral("readingQ1"))->click();

        const QString printed = CommandLineText(q, sequenceText.c_str(), unit, RotationTextForm::Reading);
        // The command line's text is the reference for the shown rows as well as for «Alles
        // kopieren» below.
        QTRY_COMPARE_WITH_TIMEOUT(RowsText(window.ReadingRowsShown()), printed, kWait);
        QCOMPARE(ShownRows(window), ExpectedRows(q, sequenceText.c_str(), unit));
        // Clearing first keeps a clipboard text left from an earlier step from passing the
        // comparison.
        QApplication::clipboard()->clear();
        Part<QPushButton>(window, QStringLiteral("rotationCopyAll"))->click();
        QCOMPARE(QApplication::clipboard()->text(), printed);

        // A row copied is that row of quaternionen-cli --rotation --raw, without its line feed.
        const QStringList raw = CommandLineText(q, sequenceText.c_str(), unit, RotationTextForm::Raw).split('\n');
        auto* tree = Part<QTreeWidget>(window, QStringLiteral("rotationReadings"));
        // The Ctrl+C shortcut reaches the tree only while its window is active and the tree has
        // the focus.
        QTRY_VERIFY(window.isActiveWindow());
        tree->setFocus();
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            tree->setCurrentItem(tree->topLevelItem(row));
            QApplication::clipboard()->clear();
            QTest::keyClick(tree, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), raw[row]);
        }
    }

    void copyAllIsWhatTheCommandLinePrints()
    {
        // The variable names the command-line binary. Without it the test is skipped, not failed.
        const QString cli = qEnvironmentVariable("QUATERNIONEN_CLI");
        if (cli.isEmpty()) QSKIP("QUATERNIONEN_CLI names no command line to run");
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        // zxz in radians differs from the window's initial choices, so the comparison covers the
        // choices and not only the defaults.
        Choose(window, "zxz", AngleUnit::Radians);
        QTRY_VERIFY_WITH_TIMEOUT(!window.ReadingRowsShown().empty(), kWait);
        QApplication::clipboard()->clear();
        Part<QPushButton>(window, QStringLiteral("rotationCopyAll"))->click();

        QProcess process;
        // "--" ends the options, so "-2" and "-1" are read as the components of the default Q1 and
        // not as options.
        process.start(cli, {"--rotation", "--euler", "zxz", "--radians", "--", "1", "-2", "-1", "4"});
        QVERIFY(process.waitForFinished(kWait));
        QCOMPARE(process.exitCode(), 0);
        // Compares the copied text with the program's standard output read as UTF-8, line feeds
        // included.
        QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8(process.readAllStandardOutput()));
    }

    void contextMenuOfTheReadings()
    {
        RotationButton(*form)->click();
        auto* tree = Part<QTreeWidget>(*Rotation(*form), QStringLiteral("rotationReadings"));
        // ActionsContextMenu makes the right-click menu list the tree's own actions, in the order
        // they were added.
        QCOMPARE(tree->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (const QAction* action : tree->actions()) texts << action->text();
        QCOMPARE(texts, (QStringList{"Genauen Wert kopieren", "Alles kopieren"}));
        // The first action's Ctrl+C is the shortcut readingsFollowTheChoices presses to copy one
        // row in full.
        QCOMPARE(tree->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    }

    void gimbalLockNote_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QStringList>("q1");
        QTest::addColumn<QString>("euler");
        QTest::addColumn<QString>("bound");
        QTest::addColumn<QString>("combination");
        // A quarter turn about y: R = Rz(0)·Ry(90°)·Rx(0), and Ry(90°)·Rx(θ3) = Rz(−θ3)·Ry(90°).
        QTest::newRow("ZYX, a quarter turn about y")
            << "ZYX" << QStringList{"1", "0", "1", "0"} << "0 90 0 ° (kardanische Blockade)" << "90°" << "θ1 − θ3";
        // The identity: θ2 = 0 for equal outer axes, where the outer turns add.
        QTest::newRow("ZXZ, the identity") << "ZXZ" << QStringList{"1", "0", "0", "0"} << "0 0 0 ° (kardanische Blockade)"
                                           << "0°" << "θ1 + θ3";
    }

    void gimbalLockNote()
    {
        QFETCH(QString, sequence);
        QFETCH(QStringList, q1);
        QFETCH(QString, euler);
        QFETCH(QString, bound);
        QFETCH(QString, combination);
        // kFieldNames lists eq1 to eq4 in component order, so q1[n] sets the nth component of Q1.
        for (int n = 0; n < 4; ++n) Field(*form, kFieldNames[std::size_t(n)])->setText(q1[n]);
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        Choose(window, sequence.toStdString().c_str(), AngleUnit::Degrees);
        const QString label = QStringLiteral("Euler-Winkel %1 (intrinsisch)").arg(sequence);
        // Waits for the locked reading row itself: its angles end in «(kardanische Blockade)» and
        // θ3 is set to 0.
        QTRY_VERIFY_WITH_TIMEOUT(ShownRows(window).contains(label + QLatin1Char('\t') + euler), kWait);
        const QString note = NoteOf(window);
        // The note names where θ2 sits (90° for unequal outer axes, 0° for equal ones) and which
        // combination of θ1 and θ3 alone is determined.
        QVERIFY2(note.startsWith(QStringLiteral("Kardanische Blockade: θ2 liegt bei ") + bound + QLatin1Char(',')),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("Bestimmt sind dann nur θ2 und ") + combination + QLatin1Char(';')),
                 qPrintable(note));
        QVERIFY2(note.contains(QStringLiteral("θ3 ist deshalb auf 0 gesetzt")), qPrintable(note));
        QVERIFY(Part<QLabel>(window, QStringLiteral("rotationNote"))->isVisible());
        // The tree's accessible description repeats the note, so a screen reader reading the table
        // also hears the warning.
        QCOMPARE(Part<QTreeWidget>(window, QStringLiteral("rotationReadings"))->accessibleDescription(), note);

        // Away from the lock the note goes.
        Field(*form, "eq2")->setText(QStringLiteral("0,3"));
        QTRY_VERIFY_WITH_TIMEOUT(NoteOf(window).isEmpty(), kWait);
    }

    void notesInsteadOfReadings_data()
    {
        QTest::addColumn<QStringList>("q1");
        QTest::addColumn<QString>("note");
        // Each row ends in a note that replaces the readings. The zero row has an empty j-field
        // and still yields the zero quaternion.
        QTest::newRow("field in error")
            << QStringList{"1", "-2", "2+*3", "4"}
            << QStringLiteral("Keine Ablesung, solange das Feld »Q1 j-Anteil« keinen Wert hat: "
                              "Syntaxfehler bei Zeichen 3 (»*«): Das Feld zählt als 0.");
        QTest::newRow("field stopped by a fault")
            << QStringList{"1", "5%0,3", "-1", "4"}
            << QStringLiteral("Keine Ablesung, solange das Feld »Q1 i-Anteil« keinen Wert hat: "
                              "Division durch Null: Die Berechnung bricht bei diesem Feld ab.");
        QTest::newRow("zero quaternion") << QStringList{"0", "0", "", "0"}
                                         << QStringLiteral("Q1 ist das Nullquaternion, und das ist keine Drehung.");
    }

    void notesInsteadOfReadings()
    {
        QFETCH(QStringList, q1);
        QFETCH(QString, note);
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        // Waiting for the default readings first proves that the note and the emptied table below
        // follow the change of the fields.
        QTRY_VERIFY_WITH_TIMEOUT(!window.ReadingRowsShown().empty(), kWait);
        for (int n = 0; n < 4; ++n) Field(*form, kFieldNames[std::size_t(n)])->setText(q1[n]);
        QTRY_COMPARE_WITH_TIMEOUT(NoteOf(window), note, kWait);
        QVERIFY(window.ReadingRowsShown().empty());
        QVERIFY(ShownRows(window).isEmpty());
        // With no readings, «Alles kopieren» is disabled instead of copying an empty text.
        QVERIFY(!Part<QPushButton>(window, QStringLiteral("rotationCopyAll"))->isEnabled());
        const auto* picture = Part<RotationPicture>(window, QStringLiteral("rotationPicture"));
        // The picture also drops its rotation and says so.
        QCOMPARE(picture->accessibleDescription(), QStringLiteral("Keine Drehung gewählt"));
    }

    void sessionCaveat()
    {
        // A MCARLO term in Q1 makes the window add a note about the session, as the check below
        // shows.
        Field(*form, "eq1")->setText(QStringLiteral("MCARLO(0)+1"));
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        QTRY_VERIFY_WITH_TIMEOUT(NoteOf(window).contains(QStringLiteral("P oder zieht Zufallszahlen")), kWait);
        // That note is a caveat only: the readings are still shown next to it.
        QVERIFY(!window.ReadingRowsShown().empty());
    }

    void inputWrittenToQ1ReadsBackBitForBit()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        TypeAxisAngle(window, "1", "WURZEL(2)", "-3", "ARCTAN(0,5)*180/PI");
        // The expected quaternion comes from the same field texts read on a fresh session, with
        // the angle in degrees as the window's default unit.
        const RotationResult<Quaternion> unit =
            FromAxisAngle({1, Read("WURZEL(2)"), -3}, Read("ARCTAN(0,5)*180/PI"), AngleUnit::Degrees);
        QVERIFY(unit.Ok());
        auto* result = Part<QLabel>(window, QStringLiteral("inputResult"));
        const RotationRow row = UnitQuaternionRows(unit.value, RotationTextForm::Reading).front();
        // The result line shows the first row of UnitQuaternionRows as "label: value".
        QTRY_COMPARE_WITH_TIMEOUT(result->text(), Utf8(row.label + ": " + row.value), kWait);

        Part<QPushButton>(window, QStringLiteral("inputToQ1"))->click();
        const std::array<double, 4> components = {unit.value.a, unit.value.b, unit.value.c, unit.value.d};
        for (std::size_t n = 0; n < components.size(); ++n)
            QCOMPARE(Field(*form, kFieldNames[n])->text(), Utf8(FieldTextOf(components[n])));
        QVERIFY(ClickAndWait(*form));
        const ResultRow* q1 = RunRow(*form, "Quaternion 1");
        QVERIFY(q1 != nullptr);
        // SameBits holds only if the written texts read back to identical doubles, so any rounding
        // in FieldTextOf or in reading would show here.
        QVERIFY(SameBits(q1->value, unit.value));
        // The readings follow the new Q1.
        QTRY_COMPARE_WITH_TIMEOUT(RowsText(window.ReadingRowsShown()),
                                  CommandLineText(unit.value, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading), kWait);
    }

    // A field that reads P is read anew after a run has changed P, as the main window's are.
    void inputReadingPFollowsARun()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        // The angle refers to P, so its value depends on the main window's run state.
        TypeAxisAngle(window, "0", "0", "1", "P+90");
        FieldEdit* angle = Input(window, "inputAngle");
        // Before any run the angle reads as 90, so P counts as 0 there.
        QTRY_VERIFY_WITH_TIMEOUT(angle->toolTip().startsWith(QStringLiteral("Wert: 90")), kWait);
        // 1;90 sets P to 90: the angle becomes a half turn about z.
        Field(*form, "eq1")->setText(QStringLiteral("1;90"));
        QVERIFY(ClickAndWait(*form));
        // After the run the field is read again without being edited, and P+90 becomes 180.
        QTRY_VERIFY_WITH_TIMEOUT(angle->toolTip().startsWith(QStringLiteral("Wert: 180")), kWait);
        // A half turn about z is the unit quaternion {0, 0, 0, 1}, which the result line must now
        // show.
        const RotationRow row = UnitQuaternionRows({0, 0, 0, 1}, RotationTextForm::Reading).front();
        QTRY_COMPARE_WITH_TIMEOUT(Part<QLabel>(window, QStringLiteral("inputResult"))->text(),
                                  Utf8(row.label + ": " + row.value), kWait);
    }

    void slerpWrittenToQ2ReadsBackBitForBit()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        Input(window, "applySlerpT")->setText(QStringLiteral("1/3"));
        // The slerp parameter is read like any field, so "1/3" yields the same double as the
        // command line would. The end points are the default Q1 and Q2.
        const RotationResult<Quaternion> slerp = Slerp(DefaultQ1(), {3, 1, -1, 1}, Read("1/3"));
        QVERIFY(slerp.Ok());
        auto* line = Part<QLabel>(window, QStringLiteral("applySlerp"));
        const RotationRow row = UnitQuaternionRows(slerp.value, RotationTextForm::Reading).front();
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), Utf8(row.label + ": " + row.value), kWait);
        Part<QPushButton>(window, QStringLiteral("slerpToQ2"))->click();
        QVERIFY(ClickAndWait(*form));
        const ResultRow* q2 = RunRow(*form, "Quaternion 2");
        QVERIFY(q2 != nullptr);
        // The run's Q2 must equal the slerp result bit for bit, so the texts «→ Q2» wrote read
        // back exactly.
        QVERIFY(SameBits(q2->value, slerp.value));
    }

    void rotatedVectorAndAngleBetween()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        // A quarter turn about z in Q1 takes x to y.
        const QStringList q1 = {"1", "0", "0", "1"};
        // Setting Q1 through the main window's fields, with the rotation window open, shows the
        // apply section following field edits.
        for (int n = 0; n < 4; ++n) Field(*form, kFieldNames[std::size_t(n)])->setText(q1[n]);
        QTRY_COMPARE_WITH_TIMEOUT(Part<QLabel>(window, QStringLiteral("applyRotated"))->text(),
                                  QStringLiteral("Gedrehter Vektor R·v mit Q1: 0 1 0"), kWait);
        const Quaternion a{1, 0, 0, 1}, b{3, 1, -1, 1};
        // The expected lines come from the library's angle, relative rotation and composition for
        // the same two quaternions, formatted as the window formats them.
        const std::vector<RotationRow> between =
            BetweenRows(AngleBetween(a, b, AngleUnit::Degrees).value, RelativeRotation(a, b).value,
                        ComposeRotations(a, b).value, AngleUnit::Degrees, RotationTextForm::Reading);
        QStringList lines;
        for (const RotationRow& row : between) lines << Utf8(row.label + ": " + row.value);
        QTRY_COMPARE_WITH_TIMEOUT(Part<QLabel>(window, QStringLiteral("applyBetween"))->text(), lines.join('\n'), kWait);
        // The composition is the last line, with Q1 applied first.
        QVERIFY(lines.last().startsWith(QStringLiteral("Erst Q1, dann Q2: ")));
    }

    void inputNotes_data()
    {
        QTest::addColumn<int>("kind");
        // Pairs of object name and text. The loop in inputNotes sets them in order, and the last
        // field named is the one whose note is checked.
        QTest::addColumn<QStringList>("texts");  // field name, text, field name, text, …
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("fieldNote");  // of the last field
        // Kind 0 is axis and angle, 3 the matrix with inputMatrix33, and 4 the kind with the field
        // inputToY.
        QTest::newRow("field in error") << 0 << QStringList{"inputAngle", "2+*3"}
                                        << "Kein Ergebnis: Das Feld »Winkel« hat keinen Wert."
                                        << "Syntaxfehler bei Zeichen 3 (»*«): Das Feld hat keinen Wert.";
        QTest::newRow("field stopped by a fault") << 0 << QStringList{"inputAngle", "5%0,3"}
                                                  << "Kein Ergebnis: Das Feld »Winkel« hat keinen Wert."
                                                  << "Division durch Null: Das Feld hat keinen Wert.";
        QTest::newRow("zero axis with an angle")
            << 0 << QStringList{"inputAxisX", "0", "inputAxisY", "0", "inputAxisZ", "0*5"}
            << "Die Achse ist der Nullvektor, der Winkel aber nicht 0: Das ist keine Drehung." << "Wert: 0";
        // A negative determinant is refused whatever its size: even -1 · 10^-20 gets the same note
        // as -1.
        QTest::newRow("reflection matrix") << 3 << QStringList{"inputMatrix33", "-1"}
                                           << "Die Matrix ist keine Drehung: Ihre Determinante -1 ist nicht positiv."
                                           << "Wert: -1";
        QTest::newRow("nearly singular matrix")
            << 3 << QStringList{"inputMatrix33", "-0,00000000000000000001"}
            << "Die Matrix ist keine Drehung: Ihre Determinante -1 · 10^-20 ist nicht positiv."
            << "Wert: -1 · 10^-20";
        // MᵀM − I has 1,01² − 1 = 0,0201 in its corner.
        QTest::newRow("matrix far from orthogonal") << 3 << QStringList{"inputMatrix33", "1,01"}
                                                    << "Die Matrix ist keine Drehung: Der größte Eintrag von MᵀM − I ist 0,0201, "
                                                       "weiter als 0,001 von 0."
                                                    << "Wert: 1,01";
        // A field may be valid and still give a note for the whole input, as the zero vector does
        // here.
        QTest::newRow("zero vector") << 4 << QStringList{"inputToY", "0"}
                                     << "Der Vektor v ist der Nullvektor und hat keine Richtung." << "Wert: 0";
    }

    void inputNotes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, texts);
        QFETCH(QString, note);
        QFETCH(QString, fieldNote);
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        Part<QComboBox>(window, QStringLiteral("inputKind"))->setCurrentIndex(kind);
        FieldEdit* edit = nullptr;
        // Stops at the last complete pair, so an odd trailing name is ignored. edit ends as the
        // last field written.
        for (qsizetype n = 0; n + 1 < texts.size(); n += 2) {
            edit = Part<FieldEdit>(window, texts[n]);
            edit->setText(texts[n + 1]);
        }
        QTRY_COMPARE_WITH_TIMEOUT(Part<QLabel>(window, QStringLiteral("inputNote"))->text(), note, kWait);
        QCOMPARE(edit->toolTip(), fieldNote);
        // Only a field without a value is marked. Fields whose tooltip reads "Wert: …" stay
        // unmarked even while the input as a whole fails.
        QCOMPARE(edit->IsMarked(), fieldNote.contains(QStringLiteral("keinen Wert")));
        // As in the main window, the description of a marked field begins with "Fehler:".
        QCOMPARE(edit->accessibleDescription(), (edit->IsMarked() ? QStringLiteral("Fehler: ") : QString()) + fieldNote);
        // While the input has a note, neither write button is enabled, so nothing invalid reaches
        // the main window's fields.
        QVERIFY(!Part<QPushButton>(window, QStringLiteral("inputToQ1"))->isEnabled());
        QVERIFY(!Part<QPushButton>(window, QStringLiteral("inputToQ2"))->isEnabled());
    }

    void eulerInputFollowsTheSequence()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        // Kind 2 is the Euler input, whose three fields follow the sequence chosen for the
        // readings.
        Part<QComboBox>(window, QStringLiteral("inputKind"))->setCurrentIndex(2);
        Choose(window, "xzx", AngleUnit::Radians);
        // For xzx the middle axis is z, and the second field's name says so.
        QCOMPARE(Input(window, "inputEuler2")->accessibleName(), QStringLiteral("θ2 um z"));
        Input(window, "inputEuler1")->setText(QStringLiteral("PI/2"));
        // θ2 and θ3 are taken as 0, their fields being left empty, and the unit is radians as
        // chosen above.
        const Quaternion unit = FromEulerAngles({Read("PI/2"), 0, 0}, ParseEulerSequence("xzx").value, AngleUnit::Radians);
        const RotationRow row = UnitQuaternionRows(unit, RotationTextForm::Reading).front();
        QTRY_COMPARE_WITH_TIMEOUT(Part<QLabel>(window, QStringLiteral("inputResult"))->text(),
                                  Utf8(row.label + ": " + row.value), kWait);
    }

    void pictureRendersAtTwoSizes()
    {
        const QStringList q1 = {"1", "1", "1", "1"};
        // Q1 = 1 + i + j + k normalises to one half in each part: 2·arccos(0,5) = 120°, about the
        // axis (1, 1, 1)/√3 ≈ (0,577; 0,577; 0,577).
        for (int n = 0; n < 4; ++n) Field(*form, kFieldNames[std::size_t(n)])->setText(q1[n]);
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        auto* picture = Part<RotationPicture>(window, QStringLiteral("rotationPicture"));
        QTRY_COMPARE_WITH_TIMEOUT(picture->accessibleDescription(),
                                  QStringLiteral("Drehung um 120° um die Achse (0,577; 0,577; 0,577)"), kWait);
        // Any warning printed while painting fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        for (const QSize size : {QSize(180, 160), QSize(520, 400)}) {
            picture->resize(size);
            const QImage image = picture->grab().toImage();
            const qreal ratio = picture->devicePixelRatioF();
            // The grab is in device pixels: 180 × 160 at a ratio of 2 gives 360 × 320.
            QCOMPARE(image.size(), (QSizeF(size) * ratio).toSize());
            // The rotated axes in full colour: R·x, R·y, R·z.
            QVERIFY(HasColour(image, QColor(204, 0, 0)));
            QVERIFY(HasColour(image, QColor(0, 128, 0)));
            QVERIFY(HasColour(image, QColor(0, 0, 204)));
        }
    }

    // The picture's projection by hand: seen from +x the screen's right is y and up is z; seen
    // from +y the right is −x; from above (elevation 90°) up is −x. Right × up is the depth.
    void projectionAndArcByHand()
    {
        // The axis test values are exact to within 1e-15, so rounding in the sines and cosines of
        // 0° and 90° still passes.
        const auto same = [](const ViewPoint& p, const ViewPoint& q) {
            return std::abs(p.right - q.right) < 1e-15 && std::abs(p.up - q.up) < 1e-15 && std::abs(p.depth - q.depth) < 1e-15;
        };
        // ViewDirection is azimuth then elevation, both in degrees, as front, side and above show.
        const ViewDirection front{0, 0}, side{90, 0}, above{0, 90};
        QVERIFY(same(Project({1, 0, 0}, front), {0, 0, 1}));
        QVERIFY(same(Project({0, 1, 0}, front), {1, 0, 0}));
        QVERIFY(same(Project({0, 0, 1}, front), {0, 1, 0}));
        QVERIFY(same(Project({1, 0, 0}, side), {-1, 0, 0}));
        QVERIFY(same(Project({0, 1, 0}, side), {0, 0, 1}));
        QVERIFY(same(Project({1, 0, 0}, above), {0, -1, 0}));
        QVERIFY(same(Project({0, 0, 1}, above), {0, 0, 1}));

        // 350 + 20 = 370 comes back as azimuth 10, while elevation 80 + 20 = 100 stops at
        // kMostElevation.
        const ViewDirection turned = Turned({350, 80}, 20, 20);
        QCOMPARE(turned.azimuth, 10.0);
        QCOMPARE(turned.elevation, kMostElevation);

        // A quarter turn about z in the positive sense ends where z × (its start) points.
        const std::vector<Vector3> arc = TurnArc({0, 0, 1}, 0.5, 2, std::numbers::pi / 2, 8);
        QCOMPARE(arc.size(), std::size_t(9));
        const Vector3 start = arc.front(), end = arc.back();
        QVERIFY(std::abs(start.z - 0.5) < 1e-15 && std::abs(std::hypot(start.x, start.y) - 2) < 1e-15);
        // The end point is the start turned 90° counterclockwise about z: (x, y) becomes (−y, x)
        // at the same height.
        QVERIFY(std::abs(end.x - -start.y) < 1e-15 && std::abs(end.y - start.x) < 1e-15 && std::abs(end.z - 0.5) < 1e-15);
    }

    void pictureTurnsByDragAndResetsByDoubleClick()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        auto* picture = Part<RotationPicture>(window, QStringLiteral("rotationPicture"));
        // The view before any drag, which a double-click and Home must both restore exactly.
        const ViewDirection start = picture->View();
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseMove(picture, QPoint(90, 70));
        // This move is sent by hand with Qt::LeftButton in its buttons, so the picture sees a move
        // with the button held. It is 40 pixels right and 20 down from the press.
        QMouseEvent move(QEvent::MouseMove, QPointF(90, 70), picture->mapToGlobal(QPointF(90, 70)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(90, 70));
        // The drag changes both angles, the horizontal part the azimuth and the vertical part the
        // elevation.
        QVERIFY(picture->View().azimuth != start.azimuth);
        QVERIFY(picture->View().elevation != start.elevation);
        QTest::mouseDClick(picture, Qt::LeftButton, {}, QPoint(90, 70));
        QCOMPARE(picture->View().azimuth, start.azimuth);
        QCOMPARE(picture->View().elevation, start.elevation);
        picture->setFocus();
        // The keyboard turns the view too, so it can be used without a mouse.
        QTest::keyClick(picture, Qt::Key_Left);
        QVERIFY(picture->View().azimuth != start.azimuth);
        QTest::keyClick(picture, Qt::Key_Home);
        QCOMPARE(picture->View().azimuth, start.azimuth);
    }

    // Every control is reached by Tab, each field has a name, and its note is its description.
    void tabReachesEveryControl()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        QSet<QString> reached;
        QStringList order;
        QWidget* first = Part<QComboBox>(window, QStringLiteral("rotationSequence"));
        QWidget* widget = first;
        // Follows the focus chain once around from the sequence chooser. Only widgets that take
        // Tab focus and lie inside the rotation window are counted.
        do {
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && window.isAncestorOf(widget)) {
                reached << widget->objectName();
                order << widget->objectName();
            }
            widget = widget->nextInFocusChain();
        } while (widget != first);
        // «Anwenden» from top to bottom.
        const QStringList applyOrder = {"applyVectorZ", "applyRotated", "applyBetween", "applySlerpT", "applySlerp", "slerpToQ1"};
        // Each name in the apply section must come after the one before it in the Tab order.
        for (qsizetype n = 1; n < applyOrder.size(); ++n)
            QVERIFY2(order.indexOf(applyOrder[n - 1]) < order.indexOf(applyOrder[n]), qPrintable(applyOrder[n]));
        for (const char* name : {"rotationSequence", "unitDegrees", "readingQ1", "rotationCopyAll", "rotationReadings",
                                 "rotationPicture", "inputKind", "inputAxisX", "inputAngle", "inputResult", "inputToQ1",
                                 "inputToQ2", "applyVectorX", "applyVectorZ", "applyRotated", "applySlerpT", "slerpToQ1",
                                 "slerpToQ2", "rotationClose"})
            QVERIFY2(reached.contains(QString::fromLatin1(name)), name);
        // The scroll area around them would be a stop without a ring.
        QVERIFY(!reached.contains(QStringLiteral("rotationScroll")));
        for (const FieldEdit* field : window.findChildren<FieldEdit*>()) {
            QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
            // Notes are filled in after the fields are read, hence the wait before comparing the
            // description with the tooltip.
            QTRY_VERIFY_WITH_TIMEOUT(!field->accessibleDescription().isEmpty(), kWait);
            QCOMPARE(field->accessibleDescription(), field->toolTip());
        }
    }

    // A control with the focus shows the ring in the main window's navy, also where the content
    // scrolls.
    void focusIsVisible_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sequence") << "rotationSequence";
        QTest::newRow("readings") << "rotationReadings";
        QTest::newRow("picture") << "rotationPicture";
        QTest::newRow("input field") << "inputAngle";
        QTest::newRow("slerp button") << "slerpToQ2";
    }

    void focusIsVisible()
    {
        QFETCH(QString, name);
        // Each data row names a control that must show a navy ring when it has the focus.
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        QTRY_VERIFY(window.isActiveWindow());
        auto* control = Part<QWidget>(window, name);
        QVERIFY(control != nullptr);
        // Some controls, such as slerpToQ2, become enabled only once a result exists, and a
        // disabled one cannot take the focus.
        QTRY_VERIFY_WITH_TIMEOUT(control->isEnabled(), kWait);
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const auto colourLeftOfControl = [&] {
            const QImage picture = window.grab().toImage();
            // One logical pixel left of the control at half its height is where the ring is
            // expected; it is scaled by the grab's pixel ratio to index the image.
            const QPoint leftOfControl = control->mapTo(&window, QPoint(-1, control->height() / 2));
            return picture.pixelColor(leftOfControl * picture.devicePixelRatio());
        };
        // Polls because the ring may be painted after the focus change; (0, 0, 128) is navy.
        QTRY_COMPARE(colourLeftOfControl(), QColor(0, 0, 128));
    }

    // The window fits the screen, scrolling what does not fit (the suite runs a second time with
    // QT_SCALE_FACTOR=2).
    void windowFitsTheScreen()
    {
        RotationButton(*form)->click();
        RotationWindow& window = *Rotation(*form);
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(window.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QSize available = window.screen()->availableGeometry().size();
        QVERIFY(window.width() <= available.width());
        QVERIFY(window.height() <= available.height());
        auto* scroll = Part<QScrollArea>(window, QStringLiteral("rotationScroll"));
        QVERIFY(scroll != nullptr);
        QVERIFY(scroll->widgetResizable());
        // On 1920 × 1080 at twice the density (960 × 540) only the height needs to scroll.
        const int contentWidth = scroll->widget()->minimumSizeHint().width();
        // The content's minimum width must fit the 960 logical pixels of such a screen.
        QVERIFY2(contentWidth <= 960, qPrintable(QString::number(contentWidth)));
        // On a narrower screen the viewport may be narrower than the content, so the last check
        // runs only from 960 up.
        if (available.width() >= 960) {
            QTRY_VERIFY(window.isVisible());
            QVERIFY2(contentWidth <= scroll->viewport()->width(), qPrintable(QString::number(scroll->viewport()->width())));
        }
    }

private:
    // Owned here and replaced by init before each test; its rotation window lives and dies with
    // it.
    std::unique_ptr<Tpformx11> form;
};

// QTEST_MAIN creates the application and runs each private slot, the _data slots feeding their
// tests. The moc include is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(RotationWindowTest)
#include "rotation_test.moc"
