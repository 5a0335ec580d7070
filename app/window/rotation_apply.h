// The part of «Drehung – Quaternionen» that puts rotations to work: a vector v rotated by the
// quaternion chosen, the angle between Q1 and Q2 with the relative rotation and the composition
// «erst Q1, dann Q2», and slerp from Q1 to Q2 at t with «→ Q1» and «→ Q2».
#pragma once

#include <array>
#include <optional>

#include <QGroupBox>

#include "app/window/rotation_notes.h"
#include "quaternion/quaternion.h"

class QLabel;
class QPushButton;

namespace quaternionen {

class FieldEdit;
class InputReader;

class RotationApply : public QGroupBox {
    Q_OBJECT

public:
    RotationApply(InputReader& reader, QWidget* parent = nullptr);

    // Q1 and Q2 as the main window's previews read them, which of them rotates v (0 or 1), and
    // the unit of the angle between them.
    void ShowQuaternions(const std::array<PreviewedQuaternion, 2>& quaternions, int chosen, const RotationChoice& choice);

    // The slerp's unit quaternion, while there is one.
    const std::optional<Quaternion>& SlerpResult() const { return slerp_; }

signals:
    // «→ Q1» (0) or «→ Q2» (1) with the slerp's unit quaternion.
    void WriteRequested(int quaternion, const quaternionen::Quaternion& unit);

private:
    void MakeControls();
    void LayOutControls();
    void Update();
    void UpdateRotated();
    void UpdateBetween();
    void UpdateSlerp();

    InputReader& reader_;
    std::array<PreviewedQuaternion, 2> quaternions_;
    int chosen_ = 0;
    RotationChoice choice_;
    std::array<FieldEdit*, 3> vector_{};
    FieldEdit* t_ = nullptr;
    QLabel* vectorCaption_ = nullptr;
    QLabel* rotated_ = nullptr;
    QLabel* between_ = nullptr;
    QLabel* slerpLine_ = nullptr;
    std::array<QPushButton*, 2> writeButtons_{};
    std::optional<Quaternion> slerp_;
};

}  // namespace quaternionen
