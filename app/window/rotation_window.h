// «Drehung – Quaternionen»: Q1 or Q2 of the main window read as a rotation (unit quaternion,
// angle, axis, rotation vector, matrix and Euler angles in a sequence chosen, in degrees or
// radians), following the main window's field previews; a picture of it; a rotation typed in any
// representation and taken over into the main window's fields; and rotations put to work. A
// window of its own beside the main one, never modal; it evaluates nothing on the GUI thread.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "app/window/rotation_notes.h"
#include "calculator/rotation_text.h"
#include "interpreter/session.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeWidget;

namespace quaternionen {

class FieldEdit;
class FieldPreviewer;
class InputReader;
class RotationApply;
class RotationInputs;
class RotationPicture;

class RotationWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFieldCount = 8;
    using SessionSource = std::function<Session()>;

    // A window of its own that belongs to parent, the main window: its eight fields, the previews
    // that read them, and a copy of its session for the fields typed in here.
    RotationWindow(const std::array<FieldEdit*, kFieldCount>& fields, FieldPreviewer& previewer,
                   SessionSource session, QWidget* parent = nullptr);
    ~RotationWindow() override;

    // Shows the window in front.
    void Open();

    // The rows shown for the quaternion chosen, rounded for reading, and the same in full; none
    // while it has no reading.
    const std::vector<RotationRow>& ReadingRowsShown() const { return readingRows_; }
    const std::vector<RotationRow>& RawRowsShown() const { return rawRows_; }

    // Copies the reading of the selected row in full (quaternionen-cli --rotation --raw), and all
    // readings as quaternionen-cli --rotation prints them.
    void CopyCurrentReading() const;
    void CopyAllReadings() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MakeControls();
    void MakeReadingControls(QWidget* content);
    void LayOutControls(QWidget* content);
    void ConnectControls();
    void FitToScreen();
    void ReadPreviews();
    PreviewedQuaternion PreviewOf(int quaternion) const;
    void Update();
    void ShowReadings();
    void ShowRows(std::vector<RotationRow> rows, std::vector<RotationRow> rawRows);
    void ShowNoReadings(const QString& note);
    void Write(int quaternion, const Quaternion& unit);

    std::array<FieldEdit*, kFieldCount> fields_;
    FieldPreviewer& previewer_;
    InputReader* reader_ = nullptr;
    RotationChoice choice_;
    int chosen_ = 0;  // Q1 or Q2
    std::array<PreviewedQuaternion, 2> quaternions_;
    std::vector<RotationRow> readingRows_;
    std::vector<RotationRow> rawRows_;

    QScrollArea* scroll_ = nullptr;
    QComboBox* sequence_ = nullptr;
    QButtonGroup* unit_ = nullptr;
    QButtonGroup* quaternion_ = nullptr;
    QLabel* note_ = nullptr;
    QTreeWidget* readings_ = nullptr;
    QPushButton* copyAll_ = nullptr;
    RotationPicture* picture_ = nullptr;
    RotationInputs* inputs_ = nullptr;
    RotationApply* apply_ = nullptr;
    QPushButton* close_ = nullptr;
    QMetaObject::Connection focusFollower_;
};

}  // namespace quaternionen
