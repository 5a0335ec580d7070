// The picture of a rotation: the axes x, y, z faint, the rotated axes R·x, R·y, R·z strong in the
// same colours, the rotation axis as a line with the turn and its angle beside it, seen from an
// oblique direction that dragging (or the arrow keys) turns and a double-click (or Home) resets.
// Its accessible description says the rotation in words.
#pragma once

#include <optional>

#include <QPoint>
#include <QWidget>

#include "app/window/view_projection.h"
#include "quaternion/quaternion.h"
#include "rotation/rotation.h"

class QPainter;

namespace quaternionen {

class RotationPicture : public QWidget {
    Q_OBJECT

public:
    explicit RotationPicture(QWidget* parent = nullptr);

    // The rotation of a unit quaternion, or none: then the reference axes alone.
    void ShowRotation(const std::optional<Quaternion>& unit, AngleUnit angleUnit);

    const ViewDirection& View() const { return view_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void TurnView(double azimuthDegrees, double elevationDegrees);
    void DrawAxes(QPainter& painter) const;
    void DrawRotationAxis(QPainter& painter) const;

    std::optional<Quaternion> unit_;
    AngleUnit angleUnit_ = AngleUnit::Degrees;
    ViewDirection view_ = kObliqueView;
    QPoint dragFrom_;
};

// «Drehung um 120° um die Achse (0,577; 0,577; 0,577)», «Keine Drehung», or the picture without
// one.
QString RotationInWords(const std::optional<Quaternion>& unit, AngleUnit angleUnit);

}  // namespace quaternionen
