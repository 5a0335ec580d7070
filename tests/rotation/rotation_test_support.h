// What the rotation tests share: printing for GoogleTest's messages, comparisons within a
// tolerance, and a fixed sequence of pseudo-random rotations.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "../quaternion/quaternion_printing.h"
#include "rotation/rotation.h"

namespace quaternionen {
inline std::ostream& operator<<(std::ostream& os, const Vector3& v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace quaternionen

namespace rotation_test {

using quaternionen::Quaternion;
using quaternionen::Vector3;

// One unit in the last place of a number in [1, 2): the rounding to double of a result near 1.
constexpr double kUlpOfOne = 0x1p-52;

inline std::array<double, 4> Components(const Quaternion& q)
{
    return {q.a, q.b, q.c, q.d};
}

inline double Distance(const Quaternion& p, const Quaternion& q)
{
    const auto a = Components(p), b = Components(q);
    double largest = 0;
    for (int i = 0; i < 4; ++i) largest = std::fmax(largest, std::fabs(a[i] - b[i]));
    return largest;
}

// The largest component difference between two rotations, whichever sign each quaternion has.
inline double DistanceUpToSign(const Quaternion& p, const Quaternion& q)
{
    const Quaternion minusQ{-q.a, -q.b, -q.c, -q.d};
    return std::fmin(Distance(p, q), Distance(p, minusQ));
}

inline double Norm(const Vector3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

inline bool NoNegativeZero(const Quaternion& q)
{
    for (const double c : Components(q))
        if (c == 0 && std::signbit(c)) return false;
    return true;
}

// A fixed sequence of rotations: uniform on the sphere of unit quaternions, scaled by lengths
// from 1e-3 to 1e3, so that no test depends on the input being normalised.
class RandomRotations {
public:
    explicit RandomRotations(std::uint64_t seed) : engine_(seed) {}

    double Uniform(double low, double high)
    {
        return low + (high - low) * std::uniform_real_distribution<double>(0, 1)(engine_);
    }

    Quaternion Next()
    {
        std::normal_distribution<double> normal;
        const double w = normal(engine_), x = normal(engine_), y = normal(engine_), z = normal(engine_);
        const double scale = std::pow(10.0, Uniform(-3, 3));
        return {w * scale, x * scale, y * scale, z * scale};
    }

    Vector3 NextVector(double magnitude)
    {
        return {Uniform(-magnitude, magnitude), Uniform(-magnitude, magnitude), Uniform(-magnitude, magnitude)};
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace rotation_test
