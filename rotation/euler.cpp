// Euler angles of the 24 sequence kinds, both ways, and the sequences themselves.
//
// Method: every sequence is written as the product R = R_a(α)·R_b(β)·R_c(γ): an intrinsic one as
// it stands (α, β, γ = θ1, θ2, θ3), an extrinsic one reversed (α, β, γ = θ3, θ2, θ1). The angles
// come straight from the quaternion as given, by Bernardes and Viollet's direct method (2022),
// derived here for this product form. With e_a·e_b = ε·e_t (ε = ±1, t the third axis):
//   a = c:  (w, q_a, q_b, ε·q_t) = (cos(β/2)·cos σ, cos(β/2)·sin σ, sin(β/2)·cos δ, sin(β/2)·sin δ)
//           with σ = (α + γ)/2 and δ = (α − γ)/2. So for (A, B, C, D) = (w, q_a, q_b, ε·q_t),
//           which the code calls sumCos, sumSin, differenceCos and differenceSin:
//           β = 2·atan2(|(C, D)|, |(A, B)|), α = arg((A + iB)·(C + iD)), γ = arg((A + iB)·(C − iD)).
//   a ≠ c:  q·(1 + e_b) (a quarter turn about b, unnormalised) turns R_c(γ) into R_a(−ε·γ), so the
//           same reading of (A, B, C, D) = (w − q_b, q_a − ε·q_c, q_b + w, ε·q_c + q_a) gives
//           α, β + π/2 and −ε·γ; β itself is read as atan2(2·(w·q_b + ε·q_a·q_c), |(A, B)|·|(C, D)|).
// The length of q cancels throughout, and the sums of two doubles are exact in 80 bits where they
// cancel, so near the lock the outer angles keep the digits the quaternion holds; the complex
// products keep a small outer angle's relative accuracy where σ and δ are near ±π/2. Locked (β, or
// β + π/2, within kGimbalTolerance of 0 or π), θ3 = 0 and θ1 takes the whole turn about the outer
// axis: 2σ = arg((A + iB)²) beside 0, 2δ = arg((C + iD)²) beside π, with the signs of the
// extrinsic order.
// Back: the product of the three half-angle quaternions in 80 bits, normalised once.
// Accuracy: each angle within one rounding to double plus a few units of 2^-64 of its value for
// the double inputs; where θ2 is close to a bound the outer angles themselves are ill-conditioned
// (a change of q by u moves them by about u/|θ2 − bound|) while the rotation they make stays
// within a few units of 2^-53 of q.
#include "rotation/rotation.h"

#include "core/constants.h"
#include "core/runtime.h"
#include "rotation/working.h"

namespace quaternionen {

namespace {

constexpr Ext kTanHalfGimbalTolerance = 5.00000000000000041666666666666670833e-8L;
static_assert(kGimbalTolerance == 1e-7L, "kTanHalfGimbalTolerance is tan(kGimbalTolerance/2)");

// The product form R = R_a(α)·R_b(β)·R_c(γ) of a sequence: axes 0, 1, 2 for x, y, z.
struct ProductForm {
    int a = 0;
    int b = 0;
    int c = 0;
};

ProductForm ProductFormOf(const EulerSequence& sequence)
{
    const auto index = [&](int n) { return static_cast<int>(sequence.axes[n]); };
    if (sequence.intrinsic) return {index(0), index(1), index(2)};
    return {index(2), index(1), index(0)};
}

// ε of e_a·e_b = ε·e_t: +1 when a, b follow the cyclic order x, y, z.
Ext HandednessOf(int a, int b)
{
    return (a + 1) % 3 == b ? 1 : -1;
}

constexpr std::string_view kAxisLetters = "xyz";

int LetterAxis(char letter)
{
    const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    const auto at = kAxisLetters.find(lower);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsUpper(char letter)
{
    return letter >= 'A' && letter <= 'Z';
}

}  // namespace

RotationResult<EulerAngles> EulerAnglesOf(const Quaternion& q, const EulerSequence& sequence, AngleUnit unit)
{
    if (IsZero(q)) return {.problem = {.kind = RotationError::ZeroQuaternion}};
    const ExtQuaternion e = Widen(q);
    const Ext vector[] = {e.x, e.y, e.z};
    const auto [a, b, c] = ProductFormOf(sequence);
    const Ext epsilon = HandednessOf(a, b);

    const bool proper = a == c;
    Ext sumCos, sumSin, differenceCos, differenceSin;
    if (proper) {
        sumCos = e.w;
        sumSin = vector[a];
        differenceCos = vector[b];
        differenceSin = epsilon * vector[3 - a - b];
    } else {
        sumCos = e.w - vector[b];
        sumSin = vector[a] - epsilon * vector[c];
        differenceCos = vector[b] + e.w;
        differenceSin = epsilon * vector[c] + vector[a];
    }
    const Ext sumRadius = SquareRoot(sumCos * sumCos + sumSin * sumSin);
    const Ext differenceRadius = SquareRoot(differenceCos * differenceCos + differenceSin * differenceSin);
    // β' = 2·atan2(|(C, D)|, |(A, B)|) is β for a = c and β + π/2 otherwise; it lies within
    // kGimbalTolerance of its bound 0 (or π) exactly where |(C, D)| (or |(A, B)|) is at most
    // tan(kGimbalTolerance/2) times the other pair.
    const bool besideZero = differenceRadius <= kTanHalfGimbalTolerance * sumRadius;
    const bool besideHalfTurn = sumRadius <= kTanHalfGimbalTolerance * differenceRadius;
    // For a ≠ c, tan β = (|(C, D)|² − |(A, B)|²)/(2·|(A, B)|·|(C, D)|), whose numerator is
    // 4·(w·q_b + ε·q_a·q_c): read so, a small β keeps its relative accuracy.
    const Ext theta2 = proper ? 2 * Argument(differenceRadius, sumRadius)
                              : Argument(2 * (e.w * vector[b] + epsilon * vector[a] * vector[c]),
                                        sumRadius * differenceRadius);
    const Ext gammaSign = proper ? 1 : -epsilon;

    // α, γ, 2σ and 2δ as the arguments of (A + iB)·(C + iD), (A + iB)·(C − iD), (A + iB)² and
    // (C + iD)²: unlike sums of two arctangents these keep a small outer angle's relative accuracy
    // when σ and δ are each near ±π/2 or a half turn.
    Ext alpha = 0, gamma = 0;
    if (!besideZero && !besideHalfTurn) {
        alpha = Argument(sumCos * differenceSin + sumSin * differenceCos,
                        sumCos * differenceCos - sumSin * differenceSin);
        gamma = gammaSign * Argument(sumSin * differenceCos - sumCos * differenceSin,
                                    sumCos * differenceCos + sumSin * differenceSin);
    } else if (besideZero) {
        const Ext twiceSum = Argument(2 * sumCos * sumSin, sumCos * sumCos - sumSin * sumSin);
        if (sequence.intrinsic)  // γ is θ3
            alpha = twiceSum;
        else  // α is θ3
            gamma = gammaSign * twiceSum;
    } else {
        const Ext twiceDifference =
            Argument(2 * differenceCos * differenceSin, differenceCos * differenceCos - differenceSin * differenceSin);
        if (sequence.intrinsic)
            alpha = twiceDifference;
        else
            gamma = -gammaSign * twiceDifference;
    }
    alpha = WrappedTurn(alpha);
    gamma = WrappedTurn(gamma);

    EulerAngles angles;
    const Ext first = sequence.intrinsic ? alpha : gamma;
    const Ext third = sequence.intrinsic ? gamma : alpha;
    angles.angles = {StoreTurnAngle(first, unit), StoreAngle(theta2, unit), StoreTurnAngle(third, unit)};
    angles.gimbalLock = besideZero || besideHalfTurn;
    return {.value = angles};
}

// In the product form, R_b(β)·R_c(γ) = R_a(ε·γ)·R_b(β) at β = π/2 (and R_a(−ε·γ)·R_b(β) at
// −π/2), since the quarter turn about b takes c to ε·a: R = R_a(α ± ε·γ)·R_b(β). For a = c,
// R_b(0) = 1 leaves α + γ and the half turn about b reverses a, leaving α − γ. Swapping α and γ
// for an extrinsic sequence changes at most the sign of α − γ.
GimbalLockReading GimbalLockOf(const EulerSequence& sequence, double theta2, AngleUnit unit)
{
    const auto [a, b, c] = ProductFormOf(sequence);
    const double quarterTurn = unit == AngleUnit::Degrees ? 90 : kHalfPiDouble;
    if (a == c) {
        const bool besideZero = theta2 < quarterTurn;
        return {besideZero ? LockedBound::Zero : LockedBound::HalfTurn, besideZero};
    }
    const bool positive = theta2 > 0;
    return {positive ? LockedBound::PlusQuarterTurn : LockedBound::MinusQuarterTurn,
            (HandednessOf(a, b) > 0) == positive};
}

Quaternion FromEulerAngles(const std::array<double, 3>& angles, const EulerSequence& sequence, AngleUnit unit)
{
    // The half-angle quaternions cos(θ/2) + sin(θ/2)·e_axis multiplied in the order of the
    // product form, each factor's zero components left out of the products.
    const std::array<int, 3> order = sequence.intrinsic ? std::array<int, 3>{0, 1, 2} : std::array<int, 3>{2, 1, 0};
    ExtQuaternion product{1, 0, 0, 0};
    for (const int n : order) {
        Ext sine = 0, cosine = 0;
        HalfAngleSinCos(angles[n], unit, sine, cosine);
        product = TimesAxisTurn(product, static_cast<int>(sequence.axes[n]), cosine, sine);
    }
    return StoreUnit(product);
}

RotationResult<EulerSequence> ParseEulerSequence(std::string_view text)
{
    if (text.size() != 3) return {.problem = {.kind = RotationError::SequenceForm}};
    EulerSequence sequence;
    for (int n = 0; n < 3; ++n) {
        const int axis = LetterAxis(text[n]);
        if (axis < 0) return {.problem = {.kind = RotationError::SequenceForm}};
        sequence.axes[n] = static_cast<Axis>(axis);
    }
    if (IsUpper(text[0]) != IsUpper(text[1]) || IsUpper(text[1]) != IsUpper(text[2]))
        return {.problem = {.kind = RotationError::SequenceMixedCase}};
    if (sequence.axes[0] == sequence.axes[1] || sequence.axes[1] == sequence.axes[2])
        return {.problem = {.kind = RotationError::SequenceRepeatedAxis}};
    sequence.intrinsic = IsUpper(text[0]);
    return {.value = sequence};
}

std::string EulerSequenceText(const EulerSequence& sequence)
{
    std::string text;
    for (const Axis axis : sequence.axes) {
        const char letter = kAxisLetters[static_cast<int>(axis)];
        text += sequence.intrinsic ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return text;
}

}  // namespace quaternionen
