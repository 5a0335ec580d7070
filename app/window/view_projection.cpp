#include "app/window/view_projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quaternionen {

namespace {

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

Vector3 Cross(const Vector3& a, const Vector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Normalised(const Vector3& v)
{
    const double length = std::hypot(v.x, v.y, v.z);
    return {v.x / length, v.y / length, v.z / length};
}

// A unit vector perpendicular to the unit axis: across the basis vector least in line with it.
Vector3 PerpendicularTo(const Vector3& axis)
{
    const double ax = std::fabs(axis.x), ay = std::fabs(axis.y), az = std::fabs(axis.z);
    Vector3 basis{0, 0, 1};
    if (ax <= ay && ax <= az)
        basis = {1, 0, 0};
    else if (ay <= az)
        basis = {0, 1, 0};
    return Normalised(Cross(basis, axis));
}

}  // namespace

ViewPoint Project(const Vector3& v, const ViewDirection& view)
{
    const double a = Radians(view.azimuth), e = Radians(view.elevation);
    const double ca = std::cos(a), sa = std::sin(a), ce = std::cos(e), se = std::sin(e);
    // The eye's own axes: right is horizontal, up leans back from z by the elevation, and depth
    // points from the origin to the eye.
    return {
        -sa * v.x + ca * v.y,
        -se * ca * v.x - se * sa * v.y + ce * v.z,
        ce * ca * v.x + ce * sa * v.y + se * v.z,
    };
}

ViewDirection Turned(const ViewDirection& view, double azimuthDegrees, double elevationDegrees)
{
    double azimuth = std::fmod(view.azimuth + azimuthDegrees, 360.0);
    if (azimuth < 0) azimuth += 360;
    return {azimuth, std::clamp(view.elevation + elevationDegrees, -kMostElevation, kMostElevation)};
}

std::vector<Vector3> TurnArc(const Vector3& axis, double along, double radius, double radians, int steps)
{
    const Vector3 first = PerpendicularTo(axis);
    const Vector3 second = Cross(axis, first);
    std::vector<Vector3> points;
    for (int n = 0; n <= steps; ++n) {
        const double s = radians * n / steps;
        const double c = radius * std::cos(s), d = radius * std::sin(s);
        points.push_back({along * axis.x + c * first.x + d * second.x, along * axis.y + c * first.y + d * second.y,
                          along * axis.z + c * first.z + d * second.z});
    }
    return points;
}

}  // namespace quaternionen
