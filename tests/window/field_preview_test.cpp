// The fields read as the user types: a note per field with the value or why the field counts as 0,
// read on the side without touching the window's session.
#include <QAccessible>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

#include "app/window/field_edit.h"
#include "app/window/field_note.h"
#include "app/window/tpformx11.h"
#include "window_test_support.h"


namespace {

using namespace quaternionen;
using namespace window_test;

// Looks the field up as a FieldEdit rather than a QLineEdit, so a test can ask for IsMarked; it
// yields null when no child has that name and type.
quaternionen::FieldEdit* Edit(const Tpformx11& form, const char* name)
{
    return form.findChild<quaternionen::FieldEdit*>(QString::fromLatin1(name));
}

// Types the text into the field as a user would, replacing what it held.
void Type(QLineEdit* field, const QString& text)
{
    // Selecting all and pressing Delete empties the field through key events, so an empty text
    // still changes the field; for the "empty field" row nothing is typed after the Delete.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Whether the picture of the field shows the red mark.
bool ShowsRed(QWidget* field)
{
    // Grabs the field and scans every pixel, stopping at the first whose red is above 180 while
    // green and blue are both below 60: (200, 40, 40) counts as the mark, (200, 80, 40) does not.
    const QImage picture = field->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.red() > 180 && colour.green() < 60 && colour.blue() < 60) return true;
        }
    return false;
}

// The sentence that ends each note of a field that counts as 0; notes of faults that stop the
// calculation, such as "5%0,3", end differently and do not use it.
const QString kCountsAsZero = QStringLiteral(": Das Feld zählt als 0.");

}  // namespace

// Each test and each data row gets its own window from init, destroyed again in cleanup, so texts
// typed by one row never reach the next.
class FieldPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
        // The default texts are read once at the start.
        QTRY_COMPARE(Field(*form, "eq8")->toolTip(), QStringLiteral("Wert: 1"));
    }

    // Resetting the pointer destroys the window, and any reading still under way belongs to the
    // window that goes with it.
    void cleanup() { form.reset(); }

    void defaultFieldsShowTheirValues()
    {
        // The default texts in field order: values[n] belongs to kFieldNames[n], so the list needs
        // as many entries as there are field names.
        const QStringList values = {"1", "-2", "-1", "4", "3", "1", "-1", "1"};
        for (std::size_t n = 0; n < kFieldNames.size(); ++n)
            QTRY_COMPARE(Field(*form, kFieldNames[n])->toolTip(), QStringLiteral("Wert: ") + values[qsizetype(n)]);
    }

    // The note of a text.
    void noteOfTheText_data()
    {
        QTest::addColumn<QString>("text");
        // Notes are given as patterns; anchoredPattern in noteOfTheText makes each one match the
        // whole tooltip, not just a part of it.
        QTest::addColumn<QString>("note");  // a regular expression matched against the whole note
        QTest::addColumn<bool>("marked");
        // Escaping lets literal notes contain characters such as "(", "." or "?" without their
        // acting as pattern syntax.
        const auto exactly = [](const QString& note) { return QRegularExpression::escape(note); };

        QTest::newRow("decimal comma") << "2,5" << exactly("Wert: 2,5") << false;
        QTest::newRow("shortest digits of a third") << "1/3" << exactly("Wert: 0,3333333333333333") << false;
        QTest::newRow("negative") << "-2" << exactly("Wert: -2") << false;
        QTest::newRow("lower-case name") << "sqrt(2,25)" << exactly("Wert: 1,5") << false;
        // A field that is empty, or holds only blanks as in the next row, counts as 0 without
        // being marked.
        QTest::newRow("empty field") << "" << exactly("Das Feld ist leer und zählt als 0.") << false;
        QTest::newRow("blanks only") << "   " << exactly("Das Feld ist leer und zählt als 0.") << false;
        // Positions count from 1: the "/" of "1/0" is character 2.
        QTest::newRow("division by zero")
            << "1/0" << exactly("Rechenfehler bei Zeichen 2 (»/«)" + kCountsAsZero) << true;
        QTest::newRow("above the limit")
            << "20000000000" << exactly("Wert zu groß oder nicht berechenbar am Ende des Textes" + kCountsAsZero)
            << true;
        QTest::newRow("missing operand at the end")
            << "2+" << exactly("Syntaxfehler am Ende des Textes" + kCountsAsZero) << true;
        // This fault stops the whole calculation, so its note says that rather than ending with
        // kCountsAsZero.
        QTest::newRow("integer division fault")
            << "5%0,3" << exactly("Division durch Null: Die Berechnung bricht bei diesem Feld ab.") << true;
        // The whole text is the first of the 1000 levels: 1000 brackets are one too many.
        QTest::newRow("nested too deeply")
            << QString(1000, QLatin1Char('(')) + "1" + QString(1000, QLatin1Char(')'))
            << exactly("Syntaxfehler: Der Text ist zu tief verschachtelt (mehr als 999 Klammern und Aufrufe ineinander). "
                       "Das Feld zählt als 0.")
            << true;
        // Together with the row before, this pins the limit exactly: 999 nested brackets still
        // read, 1000 do not.
        QTest::newRow("nested as deeply as allowed")
            << QString(999, QLatin1Char('(')) + "1" + QString(999, QLatin1Char(')')) << exactly("Wert: 1") << false;

        QTest::newRow("syntax error at its character")
            << "2+*3" << exactly("Syntaxfehler bei Zeichen 3 (»*«)" + kCountsAsZero) << true;
        // The unknown name is quoted whole, as typed, at the position of its first character.
        QTest::newRow("unknown name as typed")
            << "1+bla" << exactly("Syntaxfehler bei Zeichen 3 (»bla«)" + kCountsAsZero) << true;
        // The multiplication dot is one character, though two bytes in UTF-8.
        QTest::newRow("position counts characters")
            << "2·*3" << exactly("Syntaxfehler bei Zeichen 3 (»*«)" + kCountsAsZero) << true;
        // The preview reads P as 0, so "P+2" shows 2, and the note warns that the run may give
        // another value.
        QTest::newRow("reads P")
            << "P+2"
            << exactly("Wert: 2 – die Berechnung kann einen anderen Wert ergeben, da das Feld P liest oder "
                       "Zufallszahlen zieht.")
            << false;
        // The first draw from the start state 0 is 1 / 2^32.
        QTest::newRow("draws a random number")
            << "MCARLO(0)*4294967296"
            << exactly("Wert: 1 – die Berechnung kann einen anderen Wert ergeben, da das Feld P liest oder "
                       "Zufallszahlen zieht.")
            << false;
    }

    void noteOfTheText()
    {
        QFETCH(QString, text);
        QFETCH(QString, note);
        QFETCH(bool, marked);
        // Every row types into the same field, eq3, replacing the text of the row before.
        quaternionen::FieldEdit* field = Edit(*form, "eq3");
        Type(field, text);
        const QRegularExpression expected(QRegularExpression::anchoredPattern(note));
        // The reading arrives some time after the typing, so the check retries; a failure prints
        // the tooltip actually shown.
        QTRY_VERIFY2(expected.match(field->toolTip()).hasMatch(), qPrintable(field->toolTip()));
        // The description says the tooltip's note, after "Fehler: " while the field is marked.
        QCOMPARE(field->accessibleDescription(), (marked ? QStringLiteral("Fehler: ") : QString()) + field->toolTip());
        // The mark, its red picture and the "Fehler: " prefix must all agree with the row's marked
        // column.
        QCOMPARE(field->IsMarked(), marked);
        QCOMPARE(ShowsRed(field), marked);
    }

    // The wording for each outcome a reading can have, as the engine reports it.
    void noteOfAReading_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("readsSession");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("marked");
        // The typed text only supplies the characters that a note quotes at a position; the value
        // and code come from the other columns.
        QTest::addColumn<QString>("line");  // the note line's words
        QTest::newRow("value") << "2,5" << 0 << 0 << false << 2.5 << "Wert: 2,5" << false << "= 2,5";
        // The value is given directly rather than computed from "1E5": the row checks how a small
        // value is written with a power of ten.
        QTest::newRow("value as a power of ten")
            << "1E5" << 0 << 0 << false << 6.123233995736766e-17 << "Wert: 6,123233995736766 · 10^-17" << false
            << "= 6,123233995736766 · 10^-17";
        QTest::newRow("value of a session")
            << "P" << 0 << 0 << true << 7.0
            << "Wert: 7 – die Berechnung kann einen anderen Wert ergeben, da das Feld P liest oder Zufallszahlen zieht."
            << false << "= 7 – hängt von P/Zufall ab";
        QTest::newRow("syntax error at an operator")
            << "2+*3" << 1 << 3 << false << 0.0 << "Syntaxfehler bei Zeichen 3 (»*«): Das Feld zählt als 0." << true
            << "Syntaxfehler bei Zeichen 3 (»*«) – zählt als 0";
        QTest::newRow("whole name at the position")
            << "1+bla(2)" << 1 << 3 << false << 0.0 << "Syntaxfehler bei Zeichen 3 (»bla«): Das Feld zählt als 0." << true
            << "Syntaxfehler bei Zeichen 3 (»bla«) – zählt als 0";
        // "SIN" has three characters, so position 4 lies past its end and the note says "am Ende
        // des Textes" instead of naming a character.
        QTest::newRow("position beyond the last character")
            << "SIN" << 1 << 4 << false << 0.0 << "Syntaxfehler am Ende des Textes: Das Feld zählt als 0." << true
            << "Syntaxfehler am Ende des Textes – zählt als 0";
        // Position 0 means no place at all, so the note names none.
        QTest::newRow("no position") << "" << 1 << 0 << false << 0.0 << "Syntaxfehler: Das Feld zählt als 0." << true
                                     << "Syntaxfehler – zählt als 0";
        QTest::newRow("arithmetic error")
            << "1/0" << 2 << 2 << false << 0.0 << "Rechenfehler bei Zeichen 2 (»/«): Das Feld zählt als 0." << true
            << "Rechenfehler bei Zeichen 2 (»/«) – zählt als 0";
        QTest::newRow("too large")
            << "20000000000" << 4 << 0 << false << 0.0 << "Wert zu groß oder nicht berechenbar: Das Feld zählt als 0."
            << true << "Wert zu groß oder nicht berechenbar – zählt als 0";
        // The cap lies at the end of every text: the line leaves the place out.
        QTest::newRow("cap")
            << "20000000000" << 4 << 12 << false << 0.0
            << "Wert zu groß oder nicht berechenbar am Ende des Textes: Das Feld zählt als 0." << true
            << "Wert zu groß oder nicht berechenbar – zählt als 0";
        // When the reading touches the session, the warning about another value follows the
        // counts-as-zero sentence.
        QTest::newRow("error in a session")
            << "LN(P)" << 2 << 1 << true << 0.0
            << "Rechenfehler bei Zeichen 1 (»LN«): Das Feld zählt als 0. Die Berechnung kann einen anderen Wert "
               "ergeben, da das Feld P liest oder Zufallszahlen zieht."
            << true << "Rechenfehler bei Zeichen 1 (»LN«) – zählt als 0";
    }

    void noteOfAReading()
    {
        QFETCH(QString, typed);
        QFETCH(int, code);
        QFETCH(int, position);
        QFETCH(bool, readsSession);
        QFETCH(double, value);
        QFETCH(QString, note);
        QFETCH(bool, marked);
        QFETCH(QString, line);
        // The reading is built by hand, so DescribeField is tested on its own, apart from the
        // engine; the int codes 0, 1, 2 and 4 are cast to EvalErrorCode.
        quaternionen::FieldReading reading;
        reading.evaluation.value = value;
        reading.evaluation.code = quaternionen::EvalErrorCode(code);
        reading.evaluation.position = position;
        reading.evaluation.readsSession = readsSession;
        const quaternionen::FieldNote described = quaternionen::DescribeField(typed, reading);
        QCOMPARE(described.text, note);
        QCOMPARE(described.marked, marked);
        QCOMPARE(described.line, line);
    }

    // Only the fault is set and the evaluation keeps its defaults; the note and its line then
    // describe the stop instead of a value.
    void noteOfAFault()
    {
        quaternionen::FieldReading reading;
        reading.fault = FaultKind::Overflow;
        const quaternionen::FieldNote described = quaternionen::DescribeField(QStringLiteral("EXPP(1)"), reading);
        QCOMPARE(described.text, QStringLiteral("Gleitkommaüberlauf: Die Berechnung bricht bei diesem Feld ab."));
        QVERIFY(described.marked);
        QCOMPARE(described.line, QStringLiteral("Stopp: Gleitkommaüberlauf"));
    }

    void markGoesWhenTheTextIsMended()
    {
        QLineEdit* field = Field(*form, "eq2");
        Type(field, QStringLiteral("2+*3"));
        // The check retries until the red appears, since the reading arrives later than the
        // typing.
        QTRY_VERIFY(ShowsRed(field));
        Type(field, QStringLiteral("2*3"));
        // Waiting for the new value first ensures that the mended text's reading has arrived
        // before the red is checked to be gone.
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Wert: 6"));
        QVERIFY(!ShowsRed(field));
    }

    // Only the text after the last keystroke is shown, however long an earlier one takes to read.
    void newerTextReplacesASlowReading()
    {
        QLineEdit* field = Field(*form, "eq1");
        Type(field, kLongText);
        // kLongText reads for so long that the waiting note appears; typing "7" afterwards must
        // then show 7, and the long reading's result must not replace it.
        QTRY_COMPARE(field->toolTip(), QStringLiteral("rechnet …"));
        QCOMPARE(field->accessibleDescription(), QStringLiteral("rechnet …"));
        Type(field, QStringLiteral("7"));
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Wert: 7"));
    }

    // Field 2 reads P, which field 5 sets, and field 1 draws the first random number: previews of
    // all of them, many times over, leave the window's session as it was, so the run still sees
    // P = 0 in field 2 and the first draw 1 / 2^32 in field 1.
    void previewsLeaveTheSessionAlone()
    {
        // Retyping the same texts starts a fresh preview each time, nine in all over three rounds.
        SetFields(*form, {"MCARLO(0)*4294967296", "P+2", "-1", "4", "3;7", "1", "-1", "1"});
        for (int round = 0; round < 3; ++round)
            for (const char* name : {"eq1", "eq2", "eq5"}) {
                QLineEdit* field = Field(*form, name);
                const QString text = field->text();
                Type(field, text);
                QTRY_VERIFY(field->toolTip().startsWith(QStringLiteral("Wert: ")));
            }
        QVERIFY(ClickAndWait(*form));
        quaternionen::ResultList* list = ListOf(*form);
        // The run shows 1 for field 1 and 2 for field 2, as it would in a fresh session: P still 0
        // and the first draw still 1 / 2^32.
        QCOMPARE(list->item(1)->text(), QStringLiteral("Quaternion 1\t1 +2 ·i -1 ·j +4 ·k"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Quaternion 2\t3 +1 ·i -1 ·j +1 ·k"));
    }

private:
    std::unique_ptr<Tpformx11> form;
};

// QTEST_MAIN makes the program's main, which creates the application and runs each private slot,
// each data row between init and cleanup.
QTEST_MAIN(FieldPreviewTest)
#include "field_preview_test.moc"
