#include "app/window/field_note.h"

#include <string>

#include <QChar>
#include <QStringList>

#include "calculator/format.h"
#include "app/window/engine_text.h"

namespace quaternionen {

namespace {

const QString kCountsAsZero = QStringLiteral("Das Feld zählt als 0.");

// One name per error code that an evaluation can give.
QString ErrorKind(EvalErrorCode code)
{
    switch (code) {
    case kEvalSyntax: return QStringLiteral("Syntaxfehler");
    case kEvalArithmetic: return QStringLiteral("Rechenfehler");
    case kEvalTooLarge: return QStringLiteral("Wert zu groß oder nicht berechenbar");
    default: return QStringLiteral("Fehler %1").arg(code);
    }
}

bool IsNameCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || c == U'_';
}

// The text at a 1-based position counted in characters, as the engine counts its single bytes: a
// whole name when the position starts one, otherwise the one character.
QString TextAt(const std::u32string& characters, std::size_t index)
{
    std::size_t end = index + 1;
    if (QChar::isLetter(characters[index]))
        while (end < characters.size() && IsNameCharacter(characters[end])) ++end;
    return QString::fromStdU32String(characters.substr(index, end - index));
}

// "bei Zeichen 3 (»*«)", "am Ende des Textes", or nothing when the evaluation names no position;
// without the excerpt "bei Zeichen 3". The engine's position counts π as the two characters of PI;
// here it counts characters as typed.
QString WhereText(const QString& typed, std::int32_t enginePosition, bool withExcerpt = true)
{
    if (enginePosition <= 0) return {};
    const std::int32_t position = TypedCharacterPosition(typed.toStdString(), enginePosition);
    const std::u32string characters = typed.toStdU32String();
    if (std::size_t(position) > characters.size()) return QStringLiteral(" am Ende des Textes");
    const QString at = QStringLiteral(" bei Zeichen %1").arg(position);
    if (!withExcerpt) return at;
    return at + QStringLiteral(" (»%1«)").arg(TextAt(characters, std::size_t(position) - 1));
}

// Said of a field that reads P or draws random numbers: the run reads it in another session state.
const QString kSessionCaveat =
    QStringLiteral("die Berechnung kann einen anderen Wert ergeben, da das Feld P liest oder Zufallszahlen zieht.");

QString Capitalised(QString text)
{
    text[0] = text[0].toUpper();
    return text;
}

}  // namespace

std::optional<FieldReading> ReadFieldOnTheSide(Session session, const std::string& text, const CancelToken& token)
{
    FieldReading reading;
    try {
        reading.evaluation = ReadField(session, text, &token);
    } catch (const FloatFault& fault) {
        reading.fault = fault.kind;
    } catch (const Cancelled&) {
        return std::nullopt;
    }
    return reading;
}

QString ShortestDecimal(double x)
{
    return FromEngineText(ReadableDecimal(x));
}

FieldNote DescribeField(const QString& typed, const FieldReading& reading)
{
    if (reading.fault)
        return {FromEngineText(FaultText(*reading.fault)) + QStringLiteral(": Die Berechnung bricht bei diesem Feld ab."),
                true};
    const Evaluation& evaluation = reading.evaluation;
    if (evaluation.code == kEvalOk) {
        const QString value = QStringLiteral("Wert: ") + ShortestDecimal(evaluation.value);
        return {evaluation.readsSession ? value + QStringLiteral(" – ") + kSessionCaveat : value, false};
    }
    QString text = evaluation.nestedTooDeeply
                       ? ErrorKind(evaluation.code) + QStringLiteral(": Der Text ist zu tief verschachtelt (mehr als 1000 "
                                                                     "Klammern und Aufrufe ineinander). ") + kCountsAsZero
                       : ErrorKind(evaluation.code) + WhereText(typed, evaluation.position) + QStringLiteral(": ") + kCountsAsZero;
    if (evaluation.readsSession) text += QLatin1Char(' ') + Capitalised(kSessionCaveat);
    return {text, true};
}

QString DescribeFieldErrorsOfRun(const std::array<QString, 8>& typed, const CalculationResult& result)
{
    QStringList lines;
    for (std::size_t n = 0; n < typed.size(); ++n) {
        const FieldResult& field = result.fields[n];
        if (!field.read || field.evaluation.code == kEvalOk) continue;
        const QString where = field.evaluation.nestedTooDeeply
                                  ? QStringLiteral(": zu tief verschachtelt")
                                  : WhereText(typed[n], field.evaluation.position, false);
        lines << FromEngineText(FieldName(n)) + QStringLiteral(": ") + ErrorKind(field.evaluation.code) + where +
                     QStringLiteral(" – zählt als 0");
    }
    return lines.join(QLatin1Char('\n'));
}

QString AccessibleDescriptionOf(const FieldNote& note)
{
    return note.marked ? QStringLiteral("Fehler: ") + note.text : note.text;
}

FieldNote DescribeInputField(const QString& typed, const FieldReading& reading)
{
    const QString noValue = QStringLiteral(": Das Feld hat keinen Wert.");
    if (reading.fault) return {FromEngineText(FaultText(*reading.fault)) + noValue, true};
    const Evaluation& evaluation = reading.evaluation;
    if (evaluation.code == kEvalOk) {
        const QString value = QStringLiteral("Wert: ") + ShortestDecimal(evaluation.value);
        return {evaluation.readsSession ? value + QStringLiteral(" (mit P und den Zufallszahlen des Hauptfensters)") : value,
                false};
    }
    return {ErrorKind(evaluation.code) + WhereText(typed, evaluation.position) + noValue, true};
}

FieldNote DescribeEmptyField()
{
    return {QStringLiteral("Das Feld ist leer und zählt als 0."), false};
}

FieldNote DescribeSlowField()
{
    return {QStringLiteral("rechnet …"), false};
}

}  // namespace quaternionen
