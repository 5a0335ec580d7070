// The rotation matrix of a quaternion, the quaternion of a matrix, and rotating a vector.
//
// Method: R from q as given, in 80 bits, each entry a quadratic form divided by |q|²:
//   R = [ w²+x²-y²-z²   2(xy-wz)      2(xz+wy)    ]
//       [ 2(xy+wz)      w²-x²+y²-z²   2(yz-wx)    ] / (w² + x² + y² + z²)
//       [ 2(xz-wy)      2(yz+wx)      w²-x²-y²+z² ]
// so that a quarter turn about an axis gives exact zeros and ones. R·v uses the unrounded R.
// From M: accepted when det M > 0 and every entry of MᵀM − I lies within 1e-3 of 0. The nearest
// rotation in the Frobenius norm is the orthogonal polar factor of M; the Newton–Schulz iteration
// X ← X·(I − (XᵀX − I)/2) converges to it quadratically from such an M (a deviation of 3e-3
// falls below 1e-18 within four steps), and Shepperd's formula, from the largest of the trace and
// the diagonal entries, turns it into a quaternion without cancellation.
// Accuracy: entries, rotated vectors (relative to |v|) and quaternions within one rounding to
// double plus a few units of 2^-64.
#include "rotation/rotation.h"

#include <cmath>

#include "core/runtime.h"
#include "rotation/working.h"

namespace quaternionen {

namespace {

using ExtMatrix = std::array<std::array<Ext, 3>, 3>;

constexpr RotationProblem kZeroQuaternion{.kind = RotationError::ZeroQuaternion};
// Where the polar iteration stops: X is then orthogonal to far below a double's precision.
constexpr Ext kPolarConverged = 1e-18L;
constexpr int kMaxPolarSteps = 8;

ExtMatrix ExtMatrixOf(const Quaternion& q)
{
    const ExtQuaternion e = Widen(q);
    const Ext n = SquaredNorm(e);
    const Ext ww = e.w * e.w, xx = e.x * e.x, yy = e.y * e.y, zz = e.z * e.z;
    const Ext xy = e.x * e.y, xz = e.x * e.z, yz = e.y * e.z;
    const Ext wx = e.w * e.x, wy = e.w * e.y, wz = e.w * e.z;
    return {{
        {(ww + xx - yy - zz) / n, 2 * (xy - wz) / n, 2 * (xz + wy) / n},
        {2 * (xy + wz) / n, (ww - xx + yy - zz) / n, 2 * (yz - wx) / n},
        {2 * (xz - wy) / n, 2 * (yz + wx) / n, (ww - xx - yy + zz) / n},
    }};
}

ExtMatrix WidenMatrix(const RotationMatrix& m)
{
    ExtMatrix e;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i][j] = m.rows[i][j];
    return e;
}

Ext Determinant(const ExtMatrix& m)
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
         + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// XᵀX − I.
ExtMatrix GramDeviation(const ExtMatrix& x)
{
    ExtMatrix d;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            d[i][j] = (x[0][i] * x[0][j] + x[1][i] * x[1][j]) + x[2][i] * x[2][j];
            if (i == j) d[i][j] -= 1;
        }
    }
    return d;
}

Ext LargestMagnitude(const ExtMatrix& m)
{
    Ext largest = 0;
    for (const auto& row : m)
        for (const Ext entry : row) largest = std::fmax(largest, std::fabs(entry));
    return largest;
}

// The orthogonal polar factor of x, whose XᵀX − I is d and small.
ExtMatrix PolarFactor(ExtMatrix x, ExtMatrix d)
{
    for (int step = 0; step < kMaxPolarSteps && LargestMagnitude(d) > kPolarConverged; ++step) {
        ExtMatrix next;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                next[i][j] = x[i][j] - ((x[i][0] * d[0][j] + x[i][1] * d[1][j]) + x[i][2] * d[2][j]) / 2;
        x = next;
        d = GramDeviation(x);
    }
    return x;
}

// Shepperd's formula: 4·q·c for the largest of the trace and the diagonal entries, c the
// component that pivot gives; the caller normalises.
ExtQuaternion ShepperdQuaternion(const ExtMatrix& r)
{
    const Ext trace = (r[0][0] + r[1][1]) + r[2][2];
    const Ext pivot = std::fmax(std::fmax(trace, r[0][0]), std::fmax(r[1][1], r[2][2]));
    if (pivot == trace)
        return {1 + trace, r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]};
    if (pivot == r[0][0])
        return {r[2][1] - r[1][2], ((1 + r[0][0]) - r[1][1]) - r[2][2], r[0][1] + r[1][0], r[0][2] + r[2][0]};
    if (pivot == r[1][1])
        return {r[0][2] - r[2][0], r[0][1] + r[1][0], ((1 - r[0][0]) + r[1][1]) - r[2][2], r[1][2] + r[2][1]};
    return {r[1][0] - r[0][1], r[0][2] + r[2][0], r[1][2] + r[2][1], ((1 - r[0][0]) - r[1][1]) + r[2][2]};
}

}  // namespace

RotationResult<RotationMatrix> RotationMatrixOf(const Quaternion& q)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    const ExtMatrix e = ExtMatrixOf(q);
    RotationMatrix m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.rows[i][j] = StoreComponent(e[i][j]);
    return {.value = m};
}

RotationResult<Vector3> RotateVector(const Quaternion& q, const Vector3& v)
{
    if (IsZero(q)) return {.problem = kZeroQuaternion};
    const ExtMatrix r = ExtMatrixOf(q);
    const Ext x = v.x, y = v.y, z = v.z;
    return {.value = {StoreComponent((r[0][0] * x + r[0][1] * y) + r[0][2] * z),
                      StoreComponent((r[1][0] * x + r[1][1] * y) + r[1][2] * z),
                      StoreComponent((r[2][0] * x + r[2][1] * y) + r[2][2] * z)}};
}

RotationResult<Quaternion> FromRotationMatrix(const RotationMatrix& m)
{
    const ExtMatrix e = WidenMatrix(m);
    const Ext determinant = Determinant(e);
    if (!(determinant > 0))
        return {.problem = {.kind = RotationError::MatrixDeterminant, .amount = determinant}};
    const ExtMatrix deviation = GramDeviation(e);
    const Ext largest = LargestMagnitude(deviation);
    if (largest > kOrthogonalityTolerance)
        return {.problem = {.kind = RotationError::MatrixNotOrthogonal, .amount = largest}};
    return {.value = StoreUnit(ShepperdQuaternion(PolarFactor(e, deviation)))};
}

}  // namespace quaternionen
