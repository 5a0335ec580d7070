// The main window: the eight fields of Q1 and Q2, "Berechnung", the explanation and the result list.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "interpreter/session.h"
#include "quaternion/quaternion.h"

namespace Ui {
class Tpformx11;
}

namespace quaternionen {
class FieldPreviewer;
class FocusRing;
class NoteLine;
struct RunJob;
}  // namespace quaternionen

class QKeyEvent;
class QShortcut;
class QThread;

// The application's title, also the caption of the window and of the fault report.
inline constexpr char kApplicationTitle[] = "Quaternionen";

class Tpformx11 : public QWidget {
    Q_OBJECT

public:
    explicit Tpformx11(QWidget* parent = nullptr);
    ~Tpformx11() override;

    // "Berechnung": starts the calculation run on a thread of its own; while it works the same
    // button reads "Abbrechen" and cancels it.
    void D8Click();

    bool IsRunning() const { return runThread_ != nullptr; }

    // Cancels the run and every preview and waits for their threads at most this long; false when
    // one of them is still working, which the program then does not wait for.
    bool FinishWork(int milliseconds);

signals:
    void RunFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartRun();
    void CancelRun();
    void TakeRunResult();
    // Writes a result row's value into the fields of Q1 (1) or Q2 (2), every digit kept.
    void TakeOver(int quaternion, const quaternionen::Quaternion& value);
    void FieldChanged(int field);
    void UpdateOutOfDate();

    std::unique_ptr<Ui::Tpformx11> ui;
    quaternionen::Session session_;  // P and the random state, carried from run to run
    quaternionen::FieldPreviewer* previewer_ = nullptr;
    quaternionen::FocusRing* focusRing_ = nullptr;
    quaternionen::NoteLine* noteLine_ = nullptr;
    QShortcut* cancelKey_ = nullptr;
    QThread* runThread_ = nullptr;
    std::shared_ptr<quaternionen::RunJob> runJob_;
    std::array<std::string, 8> shownTexts_;  // the field texts the list's rows come from
    bool listFromRun_ = false;
    bool closing_ = false;
    // When the input that clicked «Berechnung» happened: the click's, and the one that started the run.
    std::optional<quint64> buttonEventAt_;
    std::optional<quint64> runClickedAt_;
};
