// The main window: the eight fields of Q1 and Q2, "Berechnung", the explanation and the result list.
#pragma once

#include <memory>

#include <QWidget>

#include "interpreter/session.h"

namespace Ui {
class Tpformx11;
}

class QKeyEvent;

// The application's title, also the caption of the window and of the fault report.
inline constexpr char ApplicationTitle[] = "Quaternionen";

class Tpformx11 : public QWidget {
    Q_OBJECT

public:
    explicit Tpformx11(QWidget* parent = nullptr);
    ~Tpformx11() override;

    // The calculation run: reads the eight fields, writes the rows, reports a fault.
    void D8Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::Tpformx11> ui;
    quaternionen::Session session;  // P and the random state carry over from run to run
};
