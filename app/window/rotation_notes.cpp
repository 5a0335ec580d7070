#include "app/window/rotation_notes.h"

#include <cstdio>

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

bool IsIntrinsic(std::string_view sequenceText)
{
    return !sequenceText.empty() && sequenceText.front() >= 'A' && sequenceText.front() <= 'Z';
}

// A number of a note with six significant digits and a decimal comma.
QString NoteNumber(long double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6Lg", x);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

QString QuaternionName(int quaternion)
{
    return QStringLiteral("Q%1").arg(quaternion + 1);
}

QString SequenceName(std::string_view sequenceText)
{
    QString name = QString::fromLatin1(sequenceText.data(), qsizetype(sequenceText.size())) +
                   (IsIntrinsic(sequenceText) ? QStringLiteral(" intrinsisch") : QStringLiteral(" extrinsisch"));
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
    for (std::size_t n = 0; n < names.size() && n < sequenceText.size(); ++n)
        names[n] = QString(QLatin1Char(sequenceText[n]));
    return names;
}

QString ProblemNote(const RotationProblem& problem)
{
    switch (problem.kind) {
    case RotationError::None: return {};
    case RotationError::ZeroQuaternion:
        return QStringLiteral("%1 ist das Nullquaternion, und das ist keine Drehung.")
            .arg(QuaternionName(problem.argument == 2 ? 1 : 0));
    case RotationError::ZeroAxis:
        return QStringLiteral("Die Achse ist der Nullvektor, der Winkel aber nicht 0: Das ist keine Drehung.");
    case RotationError::ZeroVector:
        return QStringLiteral("Der Vektor %1 ist der Nullvektor und hat keine Richtung.")
            .arg(problem.argument == 2 ? QStringLiteral("v") : QStringLiteral("u"));
    case RotationError::MatrixDeterminant:
        return QStringLiteral("Die Matrix ist keine Drehung: Ihre Determinante %1 ist nicht positiv.")
            .arg(NoteNumber(problem.amount));
    case RotationError::MatrixNotOrthogonal:
        return QStringLiteral("Die Matrix ist keine Drehung: Ein Eintrag von MᵀM − I ist %1, weiter als 0,001 von 0.")
            .arg(NoteNumber(problem.amount));
    case RotationError::SequenceForm:
    case RotationError::SequenceRepeatedAxis:
    case RotationError::SequenceMixedCase: break;
    }
    return QStringLiteral("Das ist keine Euler-Folge.");
}

RotationProblem NamedAfter(RotationProblem problem, int quaternion)
{
    if (problem.kind == RotationError::ZeroQuaternion && problem.argument == 0) problem.argument = quaternion + 1;
    return problem;
}

QString GimbalLockNote(std::string_view sequenceText, AngleUnit unit)
{
    const bool sameOuterAxes = sequenceText.size() == 3 && sequenceText[0] == sequenceText[2];
    const bool degrees = unit == AngleUnit::Degrees;
    const QString bound = sameOuterAxes ? (degrees ? QStringLiteral("0° oder 180°") : QStringLiteral("0 oder π"))
                                        : (degrees ? QStringLiteral("±90°") : QStringLiteral("±π/2"));
    return QStringLiteral(
               "Kardanische Blockade: θ2 liegt bei %1, die erste und die dritte Drehachse fallen zusammen. "
               "Bestimmt sind dann nur θ2 und die Summe oder Differenz von θ1 und θ3; "
               "θ3 ist deshalb auf 0 gesetzt, und θ1 trägt die ganze Drehung um diese Achse.")
        .arg(bound);
}

QString SessionCaveat()
{
    return QStringLiteral("Ein Feld liest P oder zieht Zufallszahlen: Die Berechnung kann andere Werte ergeben.");
}

}  // namespace quaternionen
