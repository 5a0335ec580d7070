/*
 * Draws a rotation as a projected 3D scene and lets the user turn the viewpoint. ShowRotation
 * stores the unit quaternion and angle unit, refreshes the accessible description from
 * RotationInWords and schedules a repaint. paintEvent draws the dashed rotation axis with its turn
 * arc first, then the faint and rotated axes on top. Screen maps points of space to widget pixels
 * through view_. Drags and arrow keys turn view_ step by step, and a double-click or Home resets
 * it to kObliqueView.
 */
#include "app/window/rotation_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/window/engine_text.h"
#include "calculator/format.h"

namespace quaternionen {

namespace {

constexpr int kPreferredSide = 280;
constexpr int kLeastSide = 160;
// The unit axes reach this share of the picture's smaller side, leaving room for their labels.
constexpr double kAxisScale = 0.36;
constexpr double kLabelDistance = 1.16;     // from the origin, in axis lengths
constexpr double kAxisLineReach = 1.3;      // the rotation axis beyond the unit sphere
constexpr double kTurnArcAlong = 0.8;       // where on the rotation axis the turn is drawn
constexpr double kTurnArcRadius = 0.35;
constexpr int kTurnArcSteps = 48;
constexpr double kArrowLength = 9;          // pixels
constexpr double kLabelGap = 4;             // pixels between the turn's arc and its angle
constexpr double kFaintWidth = 1.5;
constexpr double kStrongWidth = 3;
// Half a degree per pixel: a 40-pixel drag turns the view by 20°.
constexpr double kDragDegreesPerPixel = 0.5;
constexpr double kKeyTurnDegrees = 5;
// Alpha out of 255 for the faint reference axes.
constexpr int kFaintAlpha = 90;
// Decimals of the angle label, 1 in degrees and 3 in radians, and of each axis component.
constexpr int kAngleDecimalsDegrees = 1;
constexpr int kAngleDecimalsRadians = 3;
constexpr int kAxisDecimals = 3;

// Index n picks the colour and name of basis vector n and of its rotated image. So x is red, y
// green and z blue, in both the faint and the strong forms.
const std::array<QColor, 3> kAxisColours = {QColor(204, 0, 0), QColor(0, 128, 0), QColor(0, 0, 204)};
const std::array<QString, 3> kAxisNames = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
const QColor kRotationAxisColour(64, 64, 64);
const QColor kFrameColour(200, 200, 200);

constexpr std::array<Vector3, 3> kBasis = {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};

Vector3 Scaled(const Vector3& v, double factor)
{
    return {v.x * factor, v.y * factor, v.z * factor};
}

QString AngleText(double angle, AngleUnit unit)
{
    if (unit == AngleUnit::Degrees)
        return FromEngineText(FormatNumber(angle, 1, kAngleDecimalsDegrees)) + QStringLiteral("°");
    return FromEngineText(FormatNumber(angle, 1, kAngleDecimalsRadians)) + QStringLiteral(" rad");
}

QString AxisText(const Vector3& axis)
{
    const auto component = [](double x) { return FromEngineText(FormatNumber(x, 1, kAxisDecimals)); };
    // Semicolons separate the components, as in «(0,577; 0,577; 0,577)».
    return QStringLiteral("(%1; %2; %3)").arg(component(axis.x), component(axis.y), component(axis.z));
}

// Where a point of space lands in the picture.
class Screen {
public:
    // A unit vector spans kAxisScale of the smaller side. In a 300×200 area that is 0.36·200 = 72
    // pixels from the centre.
    Screen(const QRectF& area, const ViewDirection& view)
        : centre_(area.center()), scale_(kAxisScale * std::min(area.width(), area.height())), view_(view)
    {
    }

    QPointF At(const Vector3& v) const
    {
        const ViewPoint p = Project(v, view_);
        // Widget y grows downwards, so the projected up component is subtracted.
        return {centre_.x() + scale_ * p.right, centre_.y() - scale_ * p.up};
    }

    // Taken from the same projection; DrawAxes draws the rotated axes in ascending order of it.
    double Depth(const Vector3& v) const { return Project(v, view_).depth; }

private:
    QPointF centre_;
    double scale_;
    ViewDirection view_;
};

// A filled arrowhead at `tip`, pointing away from `from`; nothing when the two coincide on screen.
void DrawArrowhead(QPainter& painter, const QPointF& from, const QPointF& tip, const QColor& colour)
{
    const QPointF direction = tip - from;
    const double length = std::hypot(direction.x(), direction.y());
    // Below one pixel the direction is undefined, so no head is drawn, and the division below
    // never sees zero.
    if (length < 1) return;
    const QPointF along = direction / length * kArrowLength;
    // along reaches kArrowLength pixels back down the shaft, and across is perpendicular to it at
    // 1/2.5 of its length. The head is therefore 9 pixels long and 2·9/2.5 = 7.2 pixels wide.
    const QPointF across(-along.y() / 2.5, along.x() / 2.5);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - along + across);
    head.lineTo(tip - along - across);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

QSizeF LabelSize(const QPainter& painter, const QString& text)
{
    const QFontMetricsF metrics(painter.font());
    return {metrics.horizontalAdvance(text) + 2, metrics.height()};
}

// The text centred on `at`, moved inside the bounds where it would reach beyond them.
void DrawLabel(QPainter& painter, const QRectF& bounds, const QPointF& at, const QString& text, const QColor& colour)
{
    QRectF box(QPointF(), LabelSize(painter, text));
    box.moveCenter(at);
    // The max keeps the clamp range valid when the label is wider than the bounds; it then starts
    // at the left edge. For example, with bounds 0–100, width 30 and centre 95, the left edge is
    // 80 and is clamped to 70.
    box.moveLeft(std::clamp(box.left(), bounds.left(), std::max(bounds.left(), bounds.right() - box.width())));
    box.moveTop(std::clamp(box.top(), bounds.top(), std::max(bounds.top(), bounds.bottom() - box.height())));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

QColor Faint(QColor colour)
{
    // The colour is a copy, so the constant colours stay opaque.
    colour.setAlpha(kFaintAlpha);
    return colour;
}

}  // namespace

QString RotationInWords(const std::optional<Quaternion>& unit, AngleUnit angleUnit)
{
    // A missing quaternion and a failed conversion both read as no rotation chosen. A result
    // without an axis reads as no rotation, with an angle of 0 in the chosen unit.
    if (!unit) return QStringLiteral("Keine Drehung gewählt");
    const RotationResult<AxisAngle> axisAngle = AxisAngleOf(*unit, angleUnit);
    if (!axisAngle.Ok()) return QStringLiteral("Keine Drehung gewählt");
    if (!axisAngle.value.axis) return QStringLiteral("Keine Drehung (Drehwinkel %1)").arg(AngleText(0, angleUnit));
    return QStringLiteral("Drehung um %1 um die Achse %2")
        .arg(AngleText(axisAngle.value.angle, angleUnit), AxisText(*axisAngle.value.axis));
}

RotationPicture::RotationPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("rotationPicture"));
    setAccessibleName(QStringLiteral("Bild der Drehung"));
    setToolTip(QStringLiteral("Ziehen oder die Pfeiltasten drehen die Ansicht, Doppelklick oder Pos1 stellt sie zurück."));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Starting with no rotation sets the accessible description from the outset.
    ShowRotation(std::nullopt, AngleUnit::Degrees);
}

QSize RotationPicture::sizeHint() const
{
    return {kPreferredSide, kPreferredSide};
}

QSize RotationPicture::minimumSizeHint() const
{
    return {kLeastSide, kLeastSide};
}

void RotationPicture::ShowRotation(const std::optional<Quaternion>& unit, AngleUnit angleUnit)
{
    unit_ = unit;
    angleUnit_ = angleUnit;
    const QString words = RotationInWords(unit, angleUnit);
    // The description and its event change only when the words do, so repeated calls with the same
    // rotation send no accessibility event. The repaint still happens every time.
    if (words != accessibleDescription()) {
        setAccessibleDescription(words);
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    update();
}

void RotationPicture::TurnView(double azimuthDegrees, double elevationDegrees)
{
    // Turned works on the current view, so successive drags and key presses add up.
    view_ = Turned(view_, azimuthDegrees, elevationDegrees);
    update();
}

void RotationPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(kFrameColour, 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // The rotation axis goes first so the coordinate axes cover it where they cross.
    DrawRotationAxis(painter);
    DrawAxes(painter);
}

// The faint reference axes first, then the rotated ones from the back to the front.
void RotationPicture::DrawAxes(QPainter& painter) const
{
    const Screen screen(rect(), view_);
    const QPointF origin = screen.At({});
    for (std::size_t n = 0; n < kBasis.size(); ++n) {
        const QColor faint = Faint(kAxisColours[n]);
        const QPointF tip = screen.At(kBasis[n]);
        painter.setPen(QPen(faint, kFaintWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(origin, tip);
        DrawArrowhead(painter, origin, tip, faint);
        DrawLabel(painter, rect(), screen.At(Scaled(kBasis[n], kLabelDistance)), kAxisNames[n], faint);
    }
    if (!unit_) return;
    const RotationResult<RotationMatrix> matrix = RotationMatrixOf(*unit_);
    if (!matrix.Ok()) return;
    std::array<Vector3, 3> rotated;
    for (std::size_t n = 0; n < rotated.size(); ++n)
        rotated[n] = {matrix.value.rows[0][n], matrix.value.rows[1][n], matrix.value.rows[2][n]};
    std::array<std::size_t, 3> order = {0, 1, 2};
    // Only the three indices are sorted, which keeps each axis paired with its colour and name.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return screen.Depth(rotated[a]) < screen.Depth(rotated[b]); });
    for (const std::size_t n : order) {
        const QPointF tip = screen.At(rotated[n]);
        painter.setPen(QPen(kAxisColours[n], kStrongWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(origin, tip);
        DrawArrowhead(painter, origin, tip, kAxisColours[n]);
        DrawLabel(painter, rect(), screen.At(Scaled(rotated[n], kLabelDistance)), QStringLiteral("R·") + kAxisNames[n],
                  kAxisColours[n]);
    }
}

// The axis through the origin, the turn about it as an arc with an arrow, and the angle beside it.
void RotationPicture::DrawRotationAxis(QPainter& painter) const
{
    if (!unit_) return;
    const RotationResult<AxisAngle> turn = AxisAngleOf(*unit_, AngleUnit::Radians);
    const RotationResult<AxisAngle> shown = AxisAngleOf(*unit_, angleUnit_);
    // The arc uses the angle in radians, and shown supplies only the label in the chosen unit.
    // Without an axis there is no turn to draw.
    if (!turn.Ok() || !turn.value.axis) return;
    const Vector3& axis = *turn.value.axis;
    const Screen screen(rect(), view_);
    painter.setPen(QPen(kRotationAxisColour, 1.5, Qt::DashLine));
    painter.drawLine(screen.At(Scaled(axis, -kAxisLineReach)), screen.At(Scaled(axis, kAxisLineReach)));

    // The path joins TurnArc's points in order, and arc must hold at least two of them. The
    // arrowhead points along the last segment, and the middle point anchors the label.
    const std::vector<Vector3> arc = TurnArc(axis, kTurnArcAlong, kTurnArcRadius, turn.value.angle, kTurnArcSteps);
    QPainterPath path;
    path.moveTo(screen.At(arc.front()));
    for (std::size_t n = 1; n < arc.size(); ++n) path.lineTo(screen.At(arc[n]));
    painter.setPen(QPen(kRotationAxisColour, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    DrawArrowhead(painter, screen.At(arc[arc.size() - 2]), screen.At(arc.back()), kRotationAxisColour);

    // The angle outside the middle of the arc, away from the axis.
    QFont bold = painter.font();
    bold.setBold(true);
    // save and restore keep the bold font out of DrawAxes, which paints next, so the axis labels
    // stay regular.
    painter.save();
    painter.setFont(bold);
    const QString angle = AngleText(shown.value.angle, angleUnit_);
    const QPointF middle = screen.At(arc[arc.size() / 2]);
    QPointF outwards = middle - screen.At(Scaled(axis, kTurnArcAlong));
    const double length = std::hypot(outwards.x(), outwards.y());
    // outwards runs on screen from the arc's centre on the axis to the arc's middle. When it is
    // shorter than a pixel, it falls back to pointing right.
    outwards = length > 1 ? outwards / length : QPointF(1, 0);
    const QSizeF size = LabelSize(painter, angle);
    // The label's centre moves out by half its size plus kLabelGap in each component, so its near
    // edge clears the arc by about kLabelGap.
    const QPointF at = middle + QPointF(outwards.x() * (size.width() / 2 + kLabelGap), outwards.y() * (size.height() / 2 + kLabelGap));
    DrawLabel(painter, rect(), at, angle, kRotationAxisColour);
    painter.restore();
}

void RotationPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragFrom_ = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
}

void RotationPicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    const QPoint to = event->position().toPoint();
    const QPoint moved = to - dragFrom_;
    // dragFrom_ advances to the new point, so each event turns by the movement since the last one.
    // Ten pixels to the right give azimuth −5°; dragging down raises the elevation.
    dragFrom_ = to;
    TurnView(-moved.x() * kDragDegreesPerPixel, moved.y() * kDragDegreesPerPixel);
}

void RotationPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    setCursor(Qt::OpenHandCursor);
}

void RotationPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    // Only the view resets; the rotation shown stays.
    view_ = kObliqueView;
    update();
}

void RotationPicture::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: TurnView(kKeyTurnDegrees, 0); break;
    case Qt::Key_Right: TurnView(-kKeyTurnDegrees, 0); break;
    // Up lowers the elevation and Down raises it, matching a drag downwards.
    case Qt::Key_Up: TurnView(0, -kKeyTurnDegrees); break;
    case Qt::Key_Down: TurnView(0, kKeyTurnDegrees); break;
    case Qt::Key_Home:
        view_ = kObliqueView;
        update();
        break;
    // Every other key goes to QWidget's default handling.
    default: QWidget::keyPressEvent(event); return;
    }
}

}  // namespace quaternionen
