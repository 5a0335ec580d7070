// The rotation picture's view of space: an orthographic projection seen from a direction that the
// user turns by dragging. Plain values and functions for drawing; the rotation itself comes from
// the rotation layer.
#pragma once

#include <vector>

#include "rotation/rotation.h"

namespace quaternionen {

// Where the eye looks from, in degrees: the azimuth about z, counted from x towards y, and the
// elevation above the x–y plane. z points up on the screen.
struct ViewDirection {
    double azimuth = 30;
    double elevation = 20;
};

// The oblique view the picture starts with: x towards the viewer and to the left, y to the right,
// z up.
inline constexpr ViewDirection kObliqueView{};

// Elevation stays within this many degrees of the poles, where the azimuth would lose its meaning.
inline constexpr double kMostElevation = 89;

struct ViewPoint {
    double right = 0;  // along the screen to the right
    double up = 0;     // along the screen upwards
    double depth = 0;  // towards the eye
};

ViewPoint Project(const Vector3& v, const ViewDirection& view);

// The view turned by the given degrees, the elevation kept within kMostElevation.
ViewDirection Turned(const ViewDirection& view, double azimuthDegrees, double elevationDegrees);

// Points along the turn by `radians` about a unit axis, in the positive sense (right-hand rule):
// a circle of the radius about the point `along` times the axis, starting perpendicular to it.
std::vector<Vector3> TurnArc(const Vector3& axis, double along, double radius, double radians, int steps);

}  // namespace quaternionen
