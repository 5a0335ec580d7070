/*
 * Builds the German texts the rotation window shows: quaternion and sequence names, the
 * explanation of intrinsic and extrinsic, per-angle axis captions, a note for each rotation error,
 * and the gimbal-lock note. The case of a sequence's first letter decides intrinsic or extrinsic.
 * A fixed table adds plain names to three sequences.
 */
#include "app/window/rotation_notes.h"

#include "app/window/engine_text.h"
#include "calculator/rotation_text.h"

namespace quaternionen {

namespace {

struct PlainName {
    std::string_view sequence;
    const char* name;  // UTF-8
};

// The sequences whose three angles go by names of their own.
constexpr PlainName kPlainNames[] = {
    {"ZYX", "Gieren, Nicken, Rollen"},
    {"xyz", "Rollen, Nicken, Gieren"},
    {"ZXZ", "klassische Euler-Winkel"},
};

// An upper-case first letter means intrinsic, so "ZYX" gives true and "xyz" false; an empty text
// counts as extrinsic.
bool IsIntrinsic(std::string_view sequenceText)
{
    return !sequenceText.empty() && sequenceText.front() >= 'A' && sequenceText.front() <= 'Z';
}

QString BoundText(LockedBound bound, AngleUnit unit)
{
    const bool degrees = unit == AngleUnit::Degrees;
    switch (bound) {
    case LockedBound::Zero: return degrees ? QStringLiteral("0°") : QStringLiteral("0");
    case LockedBound::HalfTurn: return degrees ? QStringLiteral("180°") : QStringLiteral("π");
    case LockedBound::PlusQuarterTurn: return degrees ? QStringLiteral("90°") : QStringLiteral("π/2");
    // MinusQuarterTurn falls through to the final return, so every enumerator gets a text, −90° or
    // −π/2.
    case LockedBound::MinusQuarterTurn: break;
    }
    return degrees ? QStringLiteral("−90°") : QStringLiteral("−π/2");
}

}  // namespace

QString QuaternionName(int quaternion)
{
    // Turns the zero-based index into a one-based name: 0 gives "Q1", 1 gives "Q2".
    return QStringLiteral("Q%1").arg(quaternion + 1);
}

QString SequenceName(std::string_view sequenceText)
{
    QString name = QString::fromLatin1(sequenceText.data(), qsizetype(sequenceText.size())) +
                   (IsIntrinsic(sequenceText) ? QStringLiteral(" intrinsisch") : QStringLiteral(" extrinsisch"));
    // The match is exact, case included, so "zyx" gets no plain name even though "ZYX" does.
    for (const PlainName& plain : kPlainNames)
        if (plain.sequence == sequenceText)
            name += QStringLiteral(" (") + QString::fromUtf8(plain.name) + QLatin1Char(')');
    return name;
}

QString SequenceExplanation()
{
    return QStringLiteral(
        "Großbuchstaben: intrinsisch, jede Drehung um die schon mitgedrehte Achse, R = Ra(θ1)·Rb(θ2)·Rc(θ3). "
        "Kleinbuchstaben: extrinsisch, jede Drehung um die feste Achse, R = Rc(θ3)·Rb(θ2)·Ra(θ1).");
}

std::array<QString, 3> EulerAxisNames(std::string_view sequenceText)
{
    std::array<QString, 3> names;
    // Stops at the shorter of three and the text's length, so a text shorter than three letters
    // leaves the later names empty.
    for (std::size_t n = 0; n < names.size() && n < sequenceText.size(); ++n)
        names[n] = QString(QLatin1Char(sequenceText[n]));
    return names;
}

QString ProblemNote(const RotationProblem& problem)
{
    switch (problem.kind) {
    case RotationError::None: return {};
    case RotationError::ZeroQuaternion:
        // An argument of 2 names Q2; any other value names Q1, including 0 when NamedAfter was not
        // applied.
        return QStringLiteral("%1 ist das Nullquaternion, und das ist keine Drehung.")
            .arg(QuaternionName(problem.argument == 2 ? 1 : 0));
    case RotationError::ZeroAxis:
        return QStringLiteral("Die Achse ist der Nullvektor, der Winkel aber nicht 0: Das ist keine Drehung.");
    case RotationError::ZeroVector:
        return QStringLiteral("Der Vektor %1 ist der Nullvektor und hat keine Richtung.")
            .arg(problem.argument == 2 ? QStringLiteral("v") : QStringLiteral("u"));
    case RotationError::MatrixDeterminant:
        return QStringLiteral("Die Matrix ist keine Drehung: Ihre Determinante %1 ist nicht positiv.")
            .arg(FromEngineText(ProblemAmountText(problem.amount)));
    case RotationError::MatrixNotOrthogonal:
        return QStringLiteral("Die Matrix ist keine Drehung: Der größte Eintrag von MᵀM − I ist %1, weiter als %2 von 0.")
            .arg(FromEngineText(ProblemAmountText(problem.amount)),
                 FromEngineText(ProblemAmountText(kOrthogonalityTolerance)));
    case RotationError::SequenceForm:
    case RotationError::SequenceRepeatedAxis:
    // The three sequence errors share the general note after the switch.
    case RotationError::SequenceMixedCase: break;
    }
    return QStringLiteral("Das ist keine Euler-Folge.");
}

RotationProblem NamedAfter(RotationProblem problem, int quaternion)
{
    // Only a zero-quaternion problem with argument 0 is changed, to 1 for Q1 or 2 for Q2, which
    // matches ProblemNote's test for 2. Every other problem passes through unchanged.
    if (problem.kind == RotationError::ZeroQuaternion && problem.argument == 0) problem.argument = quaternion + 1;
    return problem;
}

QString GimbalLockNote(const GimbalLockReading& lock, AngleUnit unit)
{
    // sumDetermined chooses whether the note names θ1 + θ3 or θ1 − θ3 as the combination that
    // stays determined.
    return QStringLiteral(
               "Kardanische Blockade: θ2 liegt bei %1, die erste und die dritte Drehachse fallen zusammen. "
               "Bestimmt sind dann nur θ2 und %2; "
               "θ3 ist deshalb auf 0 gesetzt, und θ1 trägt die ganze Drehung um diese Achse.")
        .arg(BoundText(lock.bound, unit), lock.sumDetermined ? QStringLiteral("θ1 + θ3") : QStringLiteral("θ1 − θ3"));
}

QString SessionCaveat()
{
    return QStringLiteral("Ein Feld liest P oder zieht Zufallszahlen: Die Berechnung kann andere Werte ergeben.");
}

}  // namespace quaternionen
