// The rotation matrix of a quaternion, the quaternion of a matrix, and rotating a vector.
//
// Method: R from q as given, in 80 bits, each entry a quadratic form times 1/|q|²:
//   R = [ w²+x²-y²-z²   2(xy-wz)      2(xz+wy)    ]
//       [ 2(xy+wz)      w²-x²+y²-z²   2(yz-wx)    ] / (w² + x² + y² + z²)
//       [ 2(xz-wy)      2(yz+wx)      w²-x²-y²+z² ]
// so that a quarter turn about an axis gives exact zeros and ones. R·v uses the unrounded R.
// From M: accepted when det M > 0 and every entry of MᵀM − I lies within 1e-3 of 0. The nearest
// rotation in the Frobenius norm is the orthogonal polar factor of M; the Newton–Schulz iteration
// X ← X·(I − (XᵀX − I)/2) converges to it quadratically from such an M (three steps from a
// deviation of 1e-3, one from an orthogonal matrix rounded to doubles), and Shepperd's formula,
// from the largest of the trace and the diagonal entries, turns it into a quaternion without
// cancellation.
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
constexpr Ext kPolarConverged = 1e-20L;

ExtMatrix ExtMatrixOf(const Quaternion& q)
{
    const ExtQuaternion e = Widen(q);
    const Ext ww = e.w * e.w, xx = e.x * e.x, yy = e.y * e.y, zz = e.z * e.z;
    const Ext xy = e.x * e.y, xz = e.x * e.z, yz = e.y * e.z;
    const Ext wx = e.w * e.x, wy = e.w * e.y, wz = e.w * e.z;
    const Ext inverse = 1 / (((ww + xx) + yy) + zz), twice = 2 * inverse;
    return {{
        {(ww + xx - yy - zz) * inverse, (xy - wz) * twice, (xz + wy) * twice},
        {(xy + wz) * twice, (ww - xx + yy - zz) * inverse, (yz - wx) * twice},
        {(xz - wy) * twice, (yz + wx) * twice, (ww - xx - yy + zz) * inverse},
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

// XᵀX − I, a symmetric matrix.
ExtMatrix GramDeviation(const ExtMatrix& x)
{
    const auto column = [&](int i, int j) { return (x[0][i] * x[0][j] + x[1][i] * x[1][j]) + x[2][i] * x[2][j]; };
    const Ext d01 = column(0, 1), d02 = column(0, 2), d12 = column(1, 2);
    return {{
        {column(0, 0) - 1, d01, d02},
        {d01, column(1, 1) - 1, d12},
        {d02, d12, column(2, 2) - 1},
    }};
}

Ext LargestMagnitude(const ExtMatrix& m)
{
    Ext largest = 0;
    for (const auto& row : m) {
        for (const Ext entry : row) {
            const Ext magnitude = entry < 0 ? -entry : entry;
            if (magnitude > largest) largest = magnitude;
        }
    }
    return largest;
}

// The orthogonal polar factor of x, whose XᵀX − I is d with entries of at most `largest`. The
// squares of x's singular values lie within e = 3·largest of 1, and a step turns e into (3e² + e³)/4
// at most (for σ² = 1 + e, σ·(3 − σ²)/2 squared is 1 − (3e² − e³)/4): so the steps needed are
// known beforehand, one for an orthogonal matrix rounded to doubles, three for 1e-3.
ExtMatrix PolarFactor(ExtMatrix x, ExtMatrix d, Ext largest)
{
    for (Ext bound = 3 * largest; bound > kPolarConverged;) {
        // X ← X − X·(D/2), row by row; D is symmetric.
        const Ext h00 = d[0][0] / 2, h01 = d[0][1] / 2, h02 = d[0][2] / 2;
        const Ext h11 = d[1][1] / 2, h12 = d[1][2] / 2, h22 = d[2][2] / 2;
        for (auto& row : x) {
            const Ext r0 = row[0], r1 = row[1], r2 = row[2];
            row[0] = r0 - ((r0 * h00 + r1 * h01) + r2 * h02);
            row[1] = r1 - ((r0 * h01 + r1 * h11) + r2 * h12);
            row[2] = r2 - ((r0 * h02 + r1 * h12) + r2 * h22);
        }
        bound = bound * bound * (3 + bound) / 4;
        if (bound > kPolarConverged) d = GramDeviation(x);
    }
    return x;
}

// Shepperd's formula: 4·q·c for the largest of the trace and the diagonal entries, c the
// component that pivot gives; the caller normalises.
ExtQuaternion ShepperdQuaternion(const ExtMatrix& r)
{
    const Ext trace = (r[0][0] + r[1][1]) + r[2][2];
    if (trace >= r[0][0] && trace >= r[1][1] && trace >= r[2][2])
        return {1 + trace, r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]};
    if (r[0][0] >= r[1][1] && r[0][0] >= r[2][2])
        return {r[2][1] - r[1][2], ((1 + r[0][0]) - r[1][1]) - r[2][2], r[0][1] + r[1][0], r[0][2] + r[2][0]};
    if (r[1][1] >= r[2][2])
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
    return {.value = StoreUnit(ShepperdQuaternion(PolarFactor(e, deviation, largest)))};
}

}  // namespace quaternionen
