// The speed of the rotation layer: all readings of one quaternion (goal: under 1 µs) and each
// conversion from a representation (goal: under 0.5 µs each), over a few inputs in turn so that
// no branch is learnt from a single case; the text of the readings as the window would show it.
#include <array>
#include <cstddef>

#include <benchmark/benchmark.h>

#include "calculator/rotation_text.h"
#include "rotation/rotation.h"

using namespace quaternionen;

namespace {

// Four inputs cycled by the benchmarks. The first has the components 1, -2, -1, 4 that
// DefaultFieldTexts gives Q1, and the third differs from four equal components only by 1e-7 in its
// last one.
constexpr std::array<Quaternion, 4> kQuaternions = {{
    {1, -2, -1, 4},
    {0.9905449323160904, -0.10320862637360406, 0.5124502969317664, -0.8731539469042182},
    {0.5, 0.5, 0.5, 0.5000001},
    {-0.02974697548517402, 0.02609593457836823, 0.27219620838046965, 0.06597683779800412},
}};

// The vectors and angles are indexed with the same n, so an axis always meets the same angle; for
// example, (0, 0, 1) is always paired with 90.
constexpr std::array<Vector3, 4> kVectors = {{{1, 2, 3}, {-0.4, 0.1, 2.5}, {0, 0, 1}, {1e-3, -7, 0.25}}};
constexpr std::array<double, 4> kAngles = {30, -145.5, 90, 359};

// Not constexpr: the four sequences are parsed at static initialisation, before any benchmark
// runs. Upper- and lower-case texts are mixed, and two of them repeat an axis.
const std::array<EulerSequence, 4> kSequences = {
    ParseEulerSequence("ZYX").value, ParseEulerSequence("xyz").value, ParseEulerSequence("ZXZ").value,
    ParseEulerSequence("yxy").value};

// A near-orthogonal matrix (a rotation typed with four decimals) and exact rotations.
const std::array<RotationMatrix, 4> kMatrices = {
    RotationMatrix{{{{0.6667, -0.6667, -0.3333}, {0.3333, 0.6667, -0.6667}, {0.6667, 0.3333, 0.6667}}}},
    RotationMatrixOf(kQuaternions[0]).value,
    RotationMatrixOf(kQuaternions[1]).value,
    RotationMatrixOf(kQuaternions[3]).value,
};

template <typename Value>
void Keep(const Value& value)
{
    // Makes the result observable, so the call whose return value is otherwise unused cannot be
    // dropped.
    benchmark::DoNotOptimize(value);
}

void AllReadings(benchmark::State& state)
{
    // Each iteration takes input n % 4, so consecutive iterations cycle through all four cases.
    std::size_t n = 0;
    for (auto _ : state) {
        // The quaternion and the sequence share their index, so q0 always pairs with ZYX, q1 with
        // xyz, q2 with ZXZ and q3 with yxy.
        Keep(ReadingsOf(kQuaternions[n % 4], kSequences[n % 4], AngleUnit::Degrees));
        ++n;
    }
}
BENCHMARK(AllReadings);

void UnitQuaternionReading(benchmark::State& state)
{
    std::size_t n = 0;
    // A post-increment, so the first iteration uses index 0.
    for (auto _ : state) Keep(UnitQuaternion(kQuaternions[n++ % 4]));
}
BENCHMARK(UnitQuaternionReading);

void AxisAngleReading(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) Keep(AxisAngleOf(kQuaternions[n++ % 4], AngleUnit::Degrees));
}
BENCHMARK(AxisAngleReading);

void MatrixReading(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) Keep(RotationMatrixOf(kQuaternions[n++ % 4]));
}
BENCHMARK(MatrixReading);

void EulerReading(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        Keep(EulerAnglesOf(kQuaternions[n % 4], kSequences[n % 4], AngleUnit::Degrees));
        ++n;
    }
}
BENCHMARK(EulerReading);

void FromAxisAngleInDegrees(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        Keep(FromAxisAngle(kVectors[n % 4], kAngles[n % 4], AngleUnit::Degrees));
        ++n;
    }
}
BENCHMARK(FromAxisAngleInDegrees);

void FromRotationVectorInRadians(benchmark::State& state)
{
    std::size_t n = 0;
    // The same four vectors as FromAxisAngleInDegrees, here read in radians.
    for (auto _ : state) Keep(FromRotationVector(kVectors[n++ % 4], AngleUnit::Radians));
}
BENCHMARK(FromRotationVectorInRadians);

void FromMatrix(benchmark::State& state)
{
    std::size_t n = 0;
    // Cycles the four-decimal matrix together with the three matrices built from quaternions.
    for (auto _ : state) Keep(FromRotationMatrix(kMatrices[n++ % 4]));
}
BENCHMARK(FromMatrix);

void FromMatrixWithFourDecimals(benchmark::State& state)
{
    // Always index 0, so this measures the near-orthogonal input alone.
    for (auto _ : state) Keep(FromRotationMatrix(kMatrices[0]));
}
BENCHMARK(FromMatrixWithFourDecimals);

void FromEulerInDegrees(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        // The three angles come from three offsets so that each triple differs. Dividing the
        // middle angle by 4 keeps it inside ±90°: n = 0 gives {30, -36.375, 90} with ZYX, and n =
        // 1 gives {-145.5, 22.5, 359} with xyz.
        Keep(FromEulerAngles({kAngles[n % 4], kAngles[(n + 1) % 4] / 4, kAngles[(n + 2) % 4]}, kSequences[n % 4],
                             AngleUnit::Degrees));
        ++n;
    }
}
BENCHMARK(FromEulerInDegrees);

void FromTwoVectors(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        // Consecutive vectors are paired, wrapping round at the end: n = 3 pairs (1e-3, -7, 0.25)
        // with (1, 2, 3).
        Keep(FromVectors(kVectors[n % 4], kVectors[(n + 1) % 4]));
        ++n;
    }
}
BENCHMARK(FromTwoVectors);

void RotateAVector(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        Keep(RotateVector(kQuaternions[n % 4], kVectors[n % 4]));
        ++n;
    }
}
BENCHMARK(RotateAVector);

void SlerpHalfWay(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        // Neighbouring quaternions are paired, and n = 3 pairs q3 with q0.
        Keep(Slerp(kQuaternions[n % 4], kQuaternions[(n + 1) % 4], 0.5));
        ++n;
    }
}
BENCHMARK(SlerpHalfWay);

void AngleBetweenTwo(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        // The same neighbour pairs as SlerpHalfWay.
        Keep(AngleBetween(kQuaternions[n % 4], kQuaternions[(n + 1) % 4], AngleUnit::Degrees));
        ++n;
    }
}
BENCHMARK(AngleBetweenTwo);

// What the window pays per update: the readings and their text, rounded for reading.
void ReadingText(benchmark::State& state)
{
    std::size_t n = 0;
    for (auto _ : state) {
        const Quaternion& q = kQuaternions[n++ % 4];
        // The components are passed one by one, and the sequence is passed as the text "ZYX" for
        // every input, unlike AllReadings, which cycles through the parsed sequences.
        Keep(RotationReadingText(q.a, q.b, q.c, q.d, "ZYX", AngleUnit::Degrees, RotationTextForm::Reading));
    }
}
BENCHMARK(ReadingText);

}  // namespace
