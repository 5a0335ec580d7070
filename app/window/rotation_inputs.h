// The input part of «Drehung – Quaternionen»: a rotation typed in one of five representations,
// one field per value, each an expression read like a main-window field; the unit quaternion
// shown live, and «→ Q1» and «→ Q2» to take it over into the main window's fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QGroupBox>

#include "app/window/rotation_notes.h"
#include "quaternion/quaternion.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace quaternionen {

class FieldEdit;
class InputReader;

class RotationInputs : public QGroupBox {
    Q_OBJECT

public:
    enum class Kind : std::uint8_t { AxisAngle, RotationVector, Euler, Matrix, Vectors };
    static constexpr int kKindCount = 5;

    RotationInputs(InputReader& reader, QWidget* parent = nullptr);

    // The Euler sequence of the angles typed in, and the unit of every angle typed in.
    void SetChoice(const RotationChoice& choice);

    // The unit quaternion of the values typed in, while there is one.
    const std::optional<Quaternion>& Result() const { return result_; }

signals:
    // «→ Q1» (0) or «→ Q2» (1) with the unit quaternion shown.
    void WriteRequested(int quaternion, const quaternionen::Quaternion& unit);

private:
    void MakeKindChooser();
    void MakePages();
    void LayOutControls();
    void Update();
    std::optional<std::vector<double>> Values(QString& problem) const;
    RotationResult<Quaternion> Compute(const std::vector<double>& values) const;
    void ShowResult(const std::optional<Quaternion>& unit, const QString& note);
    Kind CurrentKind() const;

    InputReader& reader_;
    RotationChoice choice_;
    QComboBox* kind_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<std::vector<FieldEdit*>, kKindCount> fields_;
    std::array<QLabel*, 3> eulerCaptions_{};
    QLabel* resultLine_ = nullptr;
    QLabel* note_ = nullptr;
    std::array<QPushButton*, 2> writeButtons_{};
    std::optional<Quaternion> result_;
};

}  // namespace quaternionen
