// A ring drawn around whichever control of the window has the keyboard focus, the same for every
// control, also for those whose style shows focus faintly or not at all (the button, the borderless
// memo and list).
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace quaternionen {

class FocusRing : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 2;

    // Follows the focus among the window's controls; a child of the window, above all others.
    explicit FocusRing(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QPointer<QWidget> focused_;
    // The control and the panels it sits in: when one of them moves (a panel scrolls) or changes
    // its size (the window is resized), the ring goes with it.
    std::vector<QPointer<QWidget>> watched_;
};

}  // namespace quaternionen
