// The rotation matrix of a quaternion, the quaternion of a matrix, and rotating a vector.
//
// Method: R from q as given, in 80 bits, each entry a quadratic form times 1/|q|²:
//   R = [ w²+x²-y²-z²   2(xy-wz)      2(xz+wy)    ]
//       [ 2(xy+wz)      w²-x²+y²-z²   2(yz-wx)    ] / (w² + x² + y² + z²)
//       [ 2(xz-wy)      2(yz+wx)      w²-x²-y²+z² ]
// so that a quarter turn about an axis gives exact zeros and ones. R·v uses the unrounded R.
// From M: accepted when det M > 0 and every entry of D = MᵀM − I lies within 1e-3 of 0. The nearest
// rotation in the Frobenius norm is the orthogonal polar factor M·(I + D)^(-1/2), and the series
// (I + D)^(-1/2) = Σ c_k·(−D)^k, c_k = binom(2k, k)/4^k, converges fast for ‖D‖₂ <= 3e-3: its
// first-order part M − M·D/2 in 80 bits, which is all there is for an orthogonal matrix rounded to
// doubles, and the rest M·Σ_{k>=2} c_k·(−D)^k (at most 4e-6 of M) in doubles, as many terms as
// the bound on ‖D‖₂ asks for (up to D⁵ for a matrix typed with four decimals, D⁷ at the limit).
// Shepperd's formula, from the largest of the trace and the diagonal entries, turns it into a
// quaternion without cancellation.
// Accuracy: entries, rotated vectors (relative to |v|) and quaternions within one rounding to
// double plus a few units of 2^-64 (the terms left out of the series and the rounding of the
// doubles' part stay below 2^-67).
#include "rotation/rotation.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "core/runtime.h"
#include "rotation/working.h"

namespace quaternionen {

namespace {

using ExtMatrix = std::array<std::array<Ext, 3>, 3>;
using DoubleMatrix = std::array<std::array<double, 3>, 3>;

constexpr RotationProblem kZeroQuaternion{.kind = RotationError::ZeroQuaternion};
// How far from orthogonal the first-order part may be left (its XᵀX − I): far below a double's
// precision.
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

Ext Determinant(const RotationMatrix& matrix)
{
    const auto m = [&](int i, int j) { return static_cast<Ext>(matrix.rows[i][j]); };
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0))
         + m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// A polynomial in D, symmetric like D: the entries 00, 01, 02, 11, 12, 22.
template <typename Number>
using Symmetric = std::array<Number, 6>;

// MᵀM − I in 80 bits.
Symmetric<Ext> GramDeviation(const RotationMatrix& matrix)
{
    const auto& x = matrix.rows;
    const auto column = [&](int i, int j) {
        return (static_cast<Ext>(x[0][i]) * x[0][j] + static_cast<Ext>(x[1][i]) * x[1][j])
             + static_cast<Ext>(x[2][i]) * x[2][j];
    };
    return {column(0, 0) - 1, column(0, 1), column(0, 2), column(1, 1) - 1, column(1, 2), column(2, 2) - 1};
}

Ext LargestMagnitude(const Symmetric<Ext>& d)
{
    Ext largest = 0;
    for (const Ext entry : d) {
        const Ext magnitude = entry < 0 ? -entry : entry;
        if (magnitude > largest) largest = magnitude;
    }
    return largest;
}

// A·B for two polynomials in D (they commute, so the product is symmetric too).
Symmetric<double> SymmetricProduct(const Symmetric<double>& a, const Symmetric<double>& b)
{
    const auto [a00, a01, a02, a11, a12, a22] = a;
    const auto [b00, b01, b02, b11, b12, b22] = b;
    return {(a00 * b00 + a01 * b01) + a02 * b02, (a00 * b01 + a01 * b11) + a02 * b12,
            (a00 * b02 + a01 * b12) + a02 * b22, (a01 * b01 + a11 * b11) + a12 * b12,
            (a01 * b02 + a11 * b12) + a12 * b22, (a02 * b02 + a12 * b12) + a22 * b22};
}

// The Frobenius norm of d, a bound on its largest eigenvalue in magnitude.
double FrobeniusNorm(const Symmetric<double>& d)
{
    const auto [d00, d01, d02, d11, d12, d22] = d;
    return std::sqrt(((d00 * d00 + d11 * d11) + d22 * d22) + 2 * ((d01 * d01 + d02 * d02) + d12 * d12));
}

// c_k = binom(2k, k)/4^k, the coefficients of (I + D)^(-1/2) = Σ c_k·(−D)^k, from k = 2 on.
constexpr std::array<double, 6> kInverseRootSeries = {3.0 / 8, 5.0 / 16, 35.0 / 128, 63.0 / 256, 231.0 / 1024, 429.0 / 2048};
// Where the series stops: the terms left out, each at most 3/8 of bound^k, sum to below 2^-67.
constexpr double kSeriesRest = 1e-20;

// M·Σ_{k>=2} c_k·(−D)^k in doubles: at most 4e-6 of M, so its rounding stays below 2^-70. bound >=
// ‖D‖₂; the terms taken are those whose bound^k exceeds kSeriesRest (seven at most, since bound <=
// 3e-3).
DoubleMatrix HigherOrders(const RotationMatrix& m, const Symmetric<double>& d, double bound)
{
    std::size_t terms = 1;
    for (double power = bound * bound * bound; power > kSeriesRest && terms < kInverseRootSeries.size(); power *= bound)
        ++terms;
    // Horner's rule in −D from c_{terms+1} down to c_2, then times D².
    const auto plusMultipleOfIdentity = [](Symmetric<double> a, double c) {
        a[0] += c;
        a[3] += c;
        a[5] += c;
        return a;
    };
    const Symmetric<double> minusD = {-d[0], -d[1], -d[2], -d[3], -d[4], -d[5]};
    Symmetric<double> sum = plusMultipleOfIdentity({}, kInverseRootSeries[terms - 1]);
    for (std::size_t k = terms - 1; k-- > 0;)
        sum = plusMultipleOfIdentity(SymmetricProduct(sum, minusD), kInverseRootSeries[k]);
    const auto [q00, q01, q02, q11, q12, q22] = SymmetricProduct(SymmetricProduct(d, d), sum);
    DoubleMatrix product;
    for (int i = 0; i < 3; ++i) {
        const double r0 = m.rows[i][0], r1 = m.rows[i][1], r2 = m.rows[i][2];
        product[i] = {(r0 * q00 + r1 * q01) + r2 * q02, (r0 * q01 + r1 * q11) + r2 * q12, (r0 * q02 + r1 * q12) + r2 * q22};
    }
    return product;
}

// M − M·(D/2) + higher, the first-order part of the polar factor M·(I + D)^(-1/2) row by row in 80
// bits, plus the higher orders.
ExtMatrix PolarFactor(const RotationMatrix& m, const Symmetric<Ext>& d, const DoubleMatrix& higher)
{
    const Ext h00 = d[0] / 2, h01 = d[1] / 2, h02 = d[2] / 2, h11 = d[3] / 2, h12 = d[4] / 2, h22 = d[5] / 2;
    ExtMatrix x;
    for (int i = 0; i < 3; ++i) {
        const Ext r0 = m.rows[i][0], r1 = m.rows[i][1], r2 = m.rows[i][2];
        x[i][0] = (r0 - ((r0 * h00 + r1 * h01) + r2 * h02)) + higher[i][0];
        x[i][1] = (r1 - ((r0 * h01 + r1 * h11) + r2 * h12)) + higher[i][1];
        x[i][2] = (r2 - ((r0 * h02 + r1 * h12) + r2 * h22)) + higher[i][2];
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
    const Ext determinant = Determinant(m);
    if (!(determinant > 0))
        return {.problem = {.kind = RotationError::MatrixDeterminant, .amount = determinant}};
    const Symmetric<Ext> deviation = GramDeviation(m);
    const Ext largest = LargestMagnitude(deviation);
    if (largest > kOrthogonalityTolerance)
        return {.problem = {.kind = RotationError::MatrixNotOrthogonal, .amount = largest}};
    // ‖D‖₂ <= 3·largest = bound, and the first-order part alone leaves XᵀX − I within
    // (3·bound² + bound³)/4 of 0: for an orthogonal matrix rounded to doubles that is all.
    const Ext bound = 3 * largest;
    DoubleMatrix higher{};
    if (bound * bound * (3 + bound) / 4 > kPolarConverged) {
        const Symmetric<double> d = {static_cast<double>(deviation[0]), static_cast<double>(deviation[1]),
                                     static_cast<double>(deviation[2]), static_cast<double>(deviation[3]),
                                     static_cast<double>(deviation[4]), static_cast<double>(deviation[5])};
        const double frobenius = FrobeniusNorm(d);
        higher = HigherOrders(m, d, frobenius < bound ? frobenius : static_cast<double>(bound));
    }
    const ExtMatrix x = PolarFactor(m, deviation, higher);
    return {.value = StoreUnit(ShepperdQuaternion(x))};
}

}  // namespace quaternionen
