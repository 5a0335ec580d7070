// The calculation run on a thread of its own: the window keeps answering, the button cancels, a
// cancel keeps the list, the list greys when the fields change, and screen readers hear the end.
#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QtTest>

#include "app/window/result_list.h"
#include "app/window/tpformx11.h"
#include "window_test_support.h"


namespace {

using namespace window_test;

// Eight fields of 2^31 rounds each: without a working cancel the run would go on for half a minute
// and then replace the list.
QStringList EightLongTexts()
{
    return QStringList(8, kLongText);
}

// The accessibility events that reach the platform, as one test sees them.
struct AccessibleEvent {
    QObject* object;
    QAccessible::Event type;
    QString description;
};

QList<AccessibleEvent> recordedEvents;

void RecordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* target = event->accessibleInterface();
    recordedEvents.append({event->object(), event->type(),
                           target != nullptr ? target->text(QAccessible::Description) : QString()});
}

}  // namespace

class CalculationRunTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        form = ShowNewWindow();
        QVERIFY(form != nullptr);
    }

    void cleanup()
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
        form.reset();
    }

    void eventLoopServesTimersDuringALongRun()
    {
        Field(*form, "eq1")->setText(kLongText);
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        QTRY_VERIFY(ticks >= 5);
        QVERIFY(form->IsRunning());
        QCOMPARE(RunButton(*form)->text(), QStringLiteral("Abbrechen"));
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);

        QTest::keyClick(Field(*form, "eq1"), Qt::Key_Escape);
        QVERIFY(WaitForRun(*form));
        QCOMPARE(RunButton(*form)->text(), QStringLiteral("Berechnung"));
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    void enterDuringARunIsIgnored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("field") << "eq3";
        QTest::newRow("button") << "D8";
        QTest::newRow("result list") << "LB1";
    }

    void enterDuringARunIsIgnored()
    {
        QFETCH(QString, name);
        Field(*form, "eq1")->setText(kLongText);
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        QSignalSpy clicks(RunButton(*form), &QPushButton::clicked);
        auto* control = form->findChild<QWidget*>(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QTest::keyClick(control, Qt::Key_Enter);
        QCOMPARE(clicks.count(), 0);
        QVERIFY(form->IsRunning());
        RunButton(*form)->click();  // cancels
        QVERIFY(WaitForRun(*form));
    }

    void cancelKeepsThePreviousList_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("button") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelKeepsThePreviousList()
    {
        QFETCH(bool, byEscape);
        QVERIFY(ClickAndWait(*form));
        const QStringList previous = ListRows(*form);
        QCOMPARE(previous.size(), 39);

        SetFields(*form, EightLongTexts());
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        if (byEscape)
            QTest::keyClick(Field(*form, "eq2"), Qt::Key_Escape);
        else
            RunButton(*form)->click();
        QVERIFY(WaitForRun(*form));
        QCOMPARE(ListRows(*form), previous);
        QVERIFY(ListOf(*form)->accessibleDescription().startsWith(QStringLiteral("Berechnung abgebrochen")));
    }

    void closingDuringARunCancelsIt()
    {
        SetFields(*form, EightLongTexts());
        RunButton(*form)->click();
        QVERIFY(form->IsRunning());
        form->close();
        QVERIFY(WaitForRun(*form));
        QCOMPARE(ListOf(*form)->count(), 0);
    }

    // Fields changed since the run grey the list; the texts of the run make it current again.
    void listGreysWhileTheFieldsDiffer()
    {
        QVERIFY(ClickAndWait(*form));
        auto* list = form->findChild<quaternionen::ResultList*>(QStringLiteral("LB1"));
        const QColor current = list->palette().color(QPalette::Text);
        QVERIFY(!list->IsOutOfDate());

        Field(*form, "eq4")->setText(QStringLiteral("5"));
        QVERIFY(list->IsOutOfDate());
        QVERIFY(list->palette().color(QPalette::Text) != current);
        QVERIFY(list->accessibleDescription().contains(QStringLiteral("veraltet")));

        Field(*form, "eq4")->setText(QStringLiteral("4"));
        QVERIFY(!list->IsOutOfDate());
        QCOMPARE(list->palette().color(QPalette::Text), current);
    }

    // What a screen reader reads from the list once a run has ended.
    void screenReadersReadTheEndOfARun()
    {
        QVERIFY(ClickAndWait(*form));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ListOf(*form));
        QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Berechnung fertig: 39 Zeilen."));
    }

    // The change is also sent as an event, which reaches the update handler only where the
    // platform has an active accessibility bridge (not on the offscreen platform).
    void screenReadersHearTheEndOfARun()
    {
        QAccessible::setActive(true);
        if (!QAccessible::isActive()) QSKIP("the platform has no active accessibility bridge");
        recordedEvents.clear();
        QAccessible::installUpdateHandler(RecordEvent);
        QVERIFY(ClickAndWait(*form));
        QAccessible::installUpdateHandler(nullptr);
        const QString expected = QStringLiteral("Berechnung fertig: 39 Zeilen.");
        bool heard = false;
        for (const AccessibleEvent& event : recordedEvents)
            heard = heard || (event.object == ListOf(*form) && event.type == QAccessible::DescriptionChanged &&
                              event.description == expected);
        QVERIFY(heard);
    }

    // A fault while a field is read leaves the list with the row that says so and nothing else
    // when no run came before.
    void faultIsAnnouncedWithItsMessage()
    {
        SetFields(*form, {"1", "-2", "-1", "4", "3", "1", "-1", "5%0,3"});
        QVERIFY(ClickAndCloseMessage(*form).shown);
        QCOMPARE(ListOf(*form)->count(), 1);
        QCOMPARE(ListOf(*form)->accessibleDescription(),
                 QStringLiteral("Berechnung abgebrochen bei Feld Q2 · k: Division durch Null. Die Liste zeigt nur diese "
                                "Zeile."));
    }

    // The row of a second such fault takes the place of the first one's, under a whole run's rows.
    void faultAfterAFaultIsAnnouncedUnderTheEarlierRows()
    {
        QVERIFY(ClickAndWait(*form));
        Field(*form, "eq8")->setText(QStringLiteral("5%0,3"));
        QVERIFY(ClickAndCloseMessage(*form).shown);
        Field(*form, "eq8")->setText(QStringLiteral("1"));
        Field(*form, "eq7")->setText(QStringLiteral("5%0,3"));
        QVERIFY(ClickAndCloseMessage(*form).shown);
        QCOMPARE(ListOf(*form)->count(), 40);
        QCOMPARE(ListOf(*form)->item(39)->text(),
                 QStringLiteral("Berechnung abgebrochen bei Feld Q2 · j: Division durch Null."));
        // The notice that the list is out of date follows.
        QVERIFY(ListOf(*form)->accessibleDescription().startsWith(
            QStringLiteral("Berechnung abgebrochen bei Feld Q2 · j: Division durch Null. Die Liste endet mit dieser "
                           "Zeile, unter den 39 Zeilen einer früheren Berechnung. ")));
    }

    // Previews stopped by a run read their fields once it has ended.
    void previewsResumeAfterARun()
    {
        QLineEdit* field = Field(*form, "eq6");
        field->setText(QStringLiteral("2,5"));
        QVERIFY(ClickAndWait(*form));
        QTRY_COMPARE(field->toolTip(), QStringLiteral("Wert: 2,5"));
    }

private:
    std::unique_ptr<Tpformx11> form;
};

QTEST_MAIN(CalculationRunTest)
#include "calculation_run_test.moc"
