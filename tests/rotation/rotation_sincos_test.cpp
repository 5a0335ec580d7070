// The rotation layer's own sine and cosine (reduction by π/2 in three parts, Taylor series on
// [-π/4, π/4]) against the C library's 80-bit sinl and cosl, an independent implementation: within
// a few units of 2^-64, relative to the value, over every quadrant, near multiples of π/2, and
// at the limit where the library takes over.
#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "rotation/working.h"

using namespace quaternionen;

namespace {

// Both sides round a few times in 80 bits; near a zero of the sine or cosine the reduced
// argument's own rounding counts relative to that argument.
constexpr long double kUnit = 0x1p-64L;

void ExpectClose(long double actual, long double expected, long double x, const char* what)
{
    const long double tolerance = 4 * kUnit * std::fmax(std::fabs(expected), kUnit);
    EXPECT_LE(std::fabs(actual - expected), tolerance) << what << " of " << static_cast<double>(x) << ": "
                                                        << static_cast<double>(actual - expected);
}

std::vector<long double> Arguments()
{
    std::vector<long double> arguments = {0, 1e-300L, -1e-20L, 0.5L, 0.78539816339744830962L, 1, -1.5L, 3, -4.5L, 6.25L, 100,
                                          -12345.678L, 0x1p22L, 0x1p23L - 1, -0x1p23L, 0x1p23L + 0.5L, 1e10L, -1e300L};
    // The doubles nearest to small multiples of π/2, where the reduced argument is tiny.
    for (int k = 1; k <= 64; ++k) arguments.push_back(static_cast<double>(k * 1.5707963267948966192313216916397514L));
    std::mt19937_64 engine(42);
    std::uniform_real_distribution<double> uniform(-50, 50);
    for (int n = 0; n < 2000; ++n) arguments.push_back(uniform(engine));
    return arguments;
}

TEST(RotationSinCos, AgreesWithTheLibrary)
{
    for (const long double x : Arguments()) {
        long double sine = 0, cosine = 0;
        SinCosOfRadians(x, sine, cosine);
        ExpectClose(sine, sinl(x), x, "sine");
        ExpectClose(cosine, cosl(x), x, "cosine");
    }
}

TEST(RotationSinCos, HalfAngleInDegreesAgreesWithTheLibrary)
{
    constexpr long double kRadiansPerDegreeValue = 0.0174532925199432957692369076848861271L;
    std::mt19937_64 engine(43);
    std::uniform_real_distribution<double> uniform(-1000, 1000);
    for (int n = 0; n < 2000; ++n) {
        const double degrees = uniform(engine);
        long double sine = 0, cosine = 0;
        HalfAngleSinCos(degrees, AngleUnit::Degrees, sine, cosine);
        // The library's argument is rounded once more, which moves the value by up to 2^-64 of it
        // times the argument: a few units for arguments up to 9 radians.
        const long double half = degrees / 2 * kRadiansPerDegreeValue;
        const long double tolerance = 16 * kUnit;
        EXPECT_NEAR(static_cast<double>(sine - sinl(half)), 0, static_cast<double>(tolerance)) << degrees;
        EXPECT_NEAR(static_cast<double>(cosine - cosl(half)), 0, static_cast<double>(tolerance)) << degrees;
    }
}

// Beyond 2^53 quarter turns of the half angle (angles from 2^60 degrees on, all multiples of 256)
// the count of quarter turns outgrows a double; reduced by whole turns first, exactly, the
// library's value needs an argument of at most 2π.
TEST(RotationSinCos, HalfAngleOfHugeDegreesAgreesWithTheLibrary)
{
    constexpr long double kRadiansPerDegreeValue = 0.0174532925199432957692369076848861271L;
    std::mt19937_64 engine(44);
    std::uniform_real_distribution<double> uniform(0x1p60, 0x1p62);
    for (int n = 0; n < 2000; ++n) {
        const double degrees = n % 2 ? uniform(engine) : -uniform(engine);
        long double sine = 0, cosine = 0;
        HalfAngleSinCos(degrees, AngleUnit::Degrees, sine, cosine);
        const long double half = std::fmod(static_cast<long double>(degrees) / 2, 360.0L) * kRadiansPerDegreeValue;
        const long double tolerance = 16 * kUnit;
        EXPECT_NEAR(static_cast<double>(sine - sinl(half)), 0, static_cast<double>(tolerance)) << degrees;
        EXPECT_NEAR(static_cast<double>(cosine - cosl(half)), 0, static_cast<double>(tolerance)) << degrees;
    }
}

}  // namespace
