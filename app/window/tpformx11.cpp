#include "app/window/tpformx11.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QThread>

#include <optional>
#include <utility>

#include "app/window/field_edit.h"
#include "app/window/field_previewer.h"
#include "app/window/focus_ring.h"
#include "app/window/help_link.h"
#include "app/window/note_line.h"
#include "app/window/main_window_accessible.h"
#include "app/window/result_list.h"
#include "app/window/window_layout.h"
#include "app/window/rotation_link.h"
#include "calculator/calculation.h"
#include "calculator/format.h"
#include "app/window/engine_text.h"
#include "ui_tpformx11.h"

// The engine's names, wherever they are declared.
using namespace quaternionen;

namespace quaternionen {

// One calculation run, handed to its thread and back: the thread alone touches it until it ends.
struct RunJob {
    Session session;
    std::array<std::string, 8> texts;
    std::array<QString, 8> typed;  // the same texts as typed, which the notes' positions count in
    CancelToken token;
    CalculationResult result;
};

}  // namespace quaternionen

namespace {

constexpr int kWindowFontPixels = 12;

// The form description names the family (its substitute where the system lacks it); the height
// is 12 pixels on every screen, and characters advance by whole pixels as the layout was designed
// for: with fractional advances the blanks of the "+ ... · i" captions come out narrower and the
// edit box hides the dot.
void SetWindowFontHeight(QWidget& window)
{
    QFont font = window.font();
    font.setPixelSize(kWindowFontPixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    window.setFont(font);
}

// Every label is as wide as its caption, so a substitute for the window's font never cuts one off;
// a label that wraps its text keeps its width.
void FitLabelsToText(QWidget& panel)
{
    for (QLabel* label : panel.findChildren<QLabel*>())
        if (!label->wordWrap()) label->resize(label->sizeHint().width(), label->height());
}

// The "+ … · i" captions stand on the text line of the field they frame.
void AlignFieldCaptions(const Ui::Tpformx11& form)
{
    const std::array<std::pair<QLabel*, QLineEdit*>, 6> captions = {{
        {form.L45, form.eq2}, {form.L65, form.eq3}, {form.L66, form.eq4},
        {form.L63, form.eq6}, {form.L60, form.eq7}, {form.L58, form.eq8},
    }};
    for (const auto& [caption, field] : captions) SitOnFieldBaseline(*caption, *field);
}

std::array<FieldEdit*, 8> Fields(const Ui::Tpformx11& form)
{
    return {form.eq1, form.eq2, form.eq3, form.eq4, form.eq5, form.eq6, form.eq7, form.eq8};
}

std::array<std::string, 8> FieldTexts(const Ui::Tpformx11& form)
{
    const std::array<FieldEdit*, 8> fields = Fields(form);
    std::array<std::string, 8> texts;
    for (std::size_t n = 0; n < fields.size(); ++n) texts[n] = ToEngineText(fields[n]->text());
    return texts;
}

void ReportFault(QWidget* window, FaultKind kind)
{
    QMessageBox::critical(window, QString::fromLatin1(kApplicationTitle), FromEngineText(FaultMessage(kind)));
}

// What a screen reader hears when a run has ended. `earlierRows` are the rows of an earlier run
// that the list still shows.
QString RunAnnouncement(const CalculationResult& result, int earlierRows)
{
    if (result.cancelled) return QStringLiteral("Berechnung abgebrochen; die Liste ist unverändert.");
    // A field's reading faulted: the list keeps an earlier run's rows and ends with the row that
    // says so, in place of the row of an earlier fault.
    if (result.fault && !result.listReplaced) {
        const QString marker = FromEngineText(FaultMarkerText(result));
        if (earlierRows == 0) return marker + QStringLiteral(" Die Liste zeigt nur diese Zeile.");
        return marker + QStringLiteral(" Die Liste endet mit dieser Zeile, unter den %1 Zeilen einer früheren Berechnung.")
                            .arg(earlierRows);
    }
    QString text = QStringLiteral("Berechnung fertig: %1 Zeilen.").arg(result.rows.size());
    if (result.fault) text += QStringLiteral(" Abgebrochen: ") + FromEngineText(FaultMessage(*result.fault));
    return text;
}

// The note line's words on a run: a cancel, or the fields that counted as 0; nothing otherwise.
std::optional<RunNote> RunNoteOf(const std::array<QString, 8>& typed, const CalculationResult& result)
{
    if (result.cancelled) return DescribeCancelledRun();
    RunNote fieldErrors = DescribeFieldErrorsOfRun(typed, result);
    if (fieldErrors.text.isEmpty()) return std::nullopt;
    return fieldErrors;
}

bool IsEnterKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The input events that can click the button; the last one's time is the click's.
bool IsButtonInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return false;
    }
}

const QString kRunCaption = QStringLiteral("Berechnung");
const QString kCancelCaption = QStringLiteral("Abbrechen");

}  // namespace

Tpformx11::Tpformx11(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tpformx11>())
{
    InstallResultListAccessibility();
    InstallMainWindowAccessibility();
    ui->setupUi(this);
    SetWindowFontHeight(*this);
    FitLabelsToText(*ui->P22);
    AlignFieldCaptions(*ui);
    ScrollPanelWithFocus(*ui->leftScroll);

    previewer_ = new FieldPreviewer(Fields(*ui), [this] { return session_; }, this);
    const std::array<FieldEdit*, 8> fields = Fields(*ui);
    for (int n = 0; n < int(fields.size()); ++n)
        connect(fields[std::size_t(n)], &QLineEdit::textChanged, this, [this, n] { FieldChanged(n); });
    previewer_->ScheduleAll();

    connect(ui->D8, &QPushButton::clicked, this, &Tpformx11::D8Click);
    ui->D8->installEventFilter(this);
    cancelKey_ = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &Tpformx11::CancelRun);
    cancelKey_->setEnabled(false);

    connect(ui->LB1, &ResultList::TakeOverRequested, this, &Tpformx11::TakeOver);
    focusRing_ = new FocusRing(*this);
    noteLine_ = new NoteLine(*ui->noteLine, Fields(*ui), this);
    ui->eq1->setFocus();

    // F1 opens «Hilfe – Funktionen», which inserts into the field that had the focus last.
    auto* help = new HelpLink(*this, Fields(*ui), [this] { return session_; });
    connect(this, &Tpformx11::RunFinished, help, &HelpLink::SessionChanged);
    // «Drehung …» and Ctrl+D open «Drehung – Quaternionen», which follows the fields' previews.
    new RotationLink(*this, *ui->rotationButton, Fields(*ui), *previewer_, [this] { return session_; });
}

Tpformx11::~Tpformx11()
{
    closing_ = true;
    if (runThread_ != nullptr) {
        runJob_->token.Cancel();
        runThread_->wait();
        delete runThread_;
        QApplication::restoreOverrideCursor();
    }
    delete previewer_;  // waits for its workers before the fields go
}

void Tpformx11::D8Click()
{
    const std::optional<quint64> clickedAt = std::exchange(buttonEventAt_, std::nullopt);
    if (!IsRunning()) {
        runClickedAt_ = clickedAt;
        StartRun();
        return;
    }
    // The second click of a double-click on «Berechnung» does not cancel the run it started.
    const bool secondOfADoubleClick = clickedAt && runClickedAt_ &&
                                      *clickedAt - *runClickedAt_ <= quint64(QApplication::doubleClickInterval());
    if (!secondOfADoubleClick) CancelRun();
}

void Tpformx11::StartRun()
{
    previewer_->Pause();
    runJob_ = std::make_shared<RunJob>();
    runJob_->session = session_;
    runJob_->texts = FieldTexts(*ui);
    for (std::size_t n = 0; n < runJob_->typed.size(); ++n) runJob_->typed[n] = Fields(*ui)[n]->text();
    runThread_ = QThread::create([job = runJob_] { job->result = RunCalculation(job->session, job->texts, &job->token); });
    // Queued to this thread: the job is read only after its thread has ended.
    connect(runThread_, &QThread::finished, this, &Tpformx11::TakeRunResult, Qt::QueuedConnection);
    ui->D8->setText(kCancelCaption);
    cancelKey_->setEnabled(true);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    runThread_->start();
}

void Tpformx11::CancelRun()
{
    if (runJob_ != nullptr) runJob_->token.Cancel();
}

void Tpformx11::TakeRunResult()
{
    runThread_->wait();
    delete runThread_;
    runThread_ = nullptr;
    const std::shared_ptr<RunJob> job = std::move(runJob_);
    QApplication::restoreOverrideCursor();
    cancelKey_->setEnabled(false);
    ui->D8->setText(kRunCaption);
    session_ = job->session;
    if (closing_) {
        emit RunFinished();
        return;
    }

    const CalculationResult& result = job->result;
    if (!result.cancelled) {
        if (result.listReplaced) {
            ui->LB1->ShowRows(result.rows);
            shownTexts_ = job->texts;
            listFromRun_ = true;
            UpdateOutOfDate();
        }
        // A list cut short ends with a row that says where and why, under the previous run's rows
        // when a field's reading faulted.
        if (result.fault) ui->LB1->ShowFaultMarker(FromEngineText(FaultMarkerText(result)));
    }
    noteLine_->RunEnded(RunNoteOf(job->typed, result));
    ui->LB1->Announce(RunAnnouncement(result, ui->LB1->RowsShown()));
    previewer_->Resume();
    if (!result.cancelled && result.fault) ReportFault(this, *result.fault);
    emit RunFinished();
}

bool Tpformx11::FinishWork(int milliseconds)
{
    closing_ = true;
    const QDeadlineTimer deadline(milliseconds);
    CancelRun();
    const bool previewsDone = previewer_->Finish(int(deadline.remainingTime()));
    const bool runDone = runThread_ == nullptr || runThread_->wait(deadline);
    return previewsDone && runDone;
}

void Tpformx11::TakeOver(int quaternion, const Quaternion& value)
{
    const std::array<FieldEdit*, 8> fields = Fields(*ui);
    const std::size_t first = quaternion == 1 ? 0 : 4;
    const double components[] = {value.a, value.b, value.c, value.d};
    for (std::size_t n = 0; n < 4; ++n) fields[first + n]->setText(FromEngineText(FieldTextOf(components[n])));
    fields[first]->setFocus();
}

void Tpformx11::FieldChanged(int field)
{
    previewer_->Schedule(field);
    UpdateOutOfDate();
}

void Tpformx11::UpdateOutOfDate()
{
    if (listFromRun_) ui->LB1->SetOutOfDate(FieldTexts(*ui) != shownTexts_);
}

// Enter that no control has taken (in a field or the list) clicks the default button; the memo
// takes Enter itself for a new line, and the button clicks itself. During a run Enter does
// nothing: only a deliberate click, Space on the button or Escape cancels.
void Tpformx11::keyPressEvent(QKeyEvent* event)
{
    if (IsEnterKey(*event)) {
        if (!IsRunning()) ui->D8->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Tpformx11::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->D8) {
        if (event->type() == QEvent::KeyPress && IsRunning() && IsEnterKey(*static_cast<QKeyEvent*>(event))) return true;
        if (IsButtonInput(event->type())) buttonEventAt_ = static_cast<QInputEvent*>(event)->timestamp();
    }
    return QWidget::eventFilter(watched, event);
}

// Closing during a run cancels it; the program does not wait for it (see main).
void Tpformx11::closeEvent(QCloseEvent* event)
{
    closing_ = true;
    CancelRun();
    previewer_->Pause();
    event->accept();
}
