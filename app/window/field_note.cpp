#include "app/window/field_note.h"

#include <string>

#include <QChar>
#include <QStringList>

#include "calculator/format.h"
#include "app/window/engine_text.h"

namespace quaternionen {

namespace {

const QString kCountsAsZero = QStringLiteral("Das Feld zählt als 0.");
const QString kLineCountsAsZero = QStringLiteral(" – zählt als 0");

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

// The error kinds where the note line has little room: the summary of a run names the field too.
QString ShortErrorKind(EvalErrorCode code)
{
    return code == kEvalTooLarge ? QStringLiteral("zu groß/nicht berechenbar") : ErrorKind(code);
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

enum class Where {
    WithExcerpt,  // " bei Zeichen 3 (»*«)", " am Ende des Textes"
    Plain,        // " bei Zeichen 3", " am Ende des Textes"
    Short,        // " bei Zeichen 3", " am Ende"
};

// Where the error lies, or nothing when the evaluation names no position. The engine's position
// counts π as the two characters of PI; here it counts characters as typed.
QString WhereText(const QString& typed, std::int32_t enginePosition, Where how = Where::WithExcerpt)
{
    if (enginePosition <= 0) return {};
    const std::int32_t position = TypedCharacterPosition(typed.toStdString(), enginePosition);
    const std::u32string characters = typed.toStdU32String();
    if (std::size_t(position) > characters.size())
        return how == Where::Short ? QStringLiteral(" am Ende") : QStringLiteral(" am Ende des Textes");
    const QString at = QStringLiteral(" bei Zeichen %1").arg(position);
    if (how != Where::WithExcerpt) return at;
    return at + QStringLiteral(" (»%1«)").arg(TextAt(characters, std::size_t(position) - 1));
}

// The note line's words for an error: the cap always lies at the end, so its place is left out.
QString ErrorLine(const QString& typed, const Evaluation& evaluation)
{
    if (evaluation.nestedTooDeeply)
        return ErrorKind(evaluation.code) + QStringLiteral(": zu tief verschachtelt") + kLineCountsAsZero;
    const QString where = evaluation.code == kEvalTooLarge ? QString() : WhereText(typed, evaluation.position);
    return ErrorKind(evaluation.code) + where + kLineCountsAsZero;
}

// One field of a run's summary on the note line, where the field's name takes room too.
QString FieldErrorLine(const QString& name, const QString& typed, const Evaluation& evaluation)
{
    const QString what = evaluation.nestedTooDeeply
                             ? QStringLiteral("zu tief verschachtelt")
                             : ShortErrorKind(evaluation.code) + WhereText(typed, evaluation.position, Where::Short);
    return name + QStringLiteral(": ") + what + kLineCountsAsZero;
}

// Said of a field that reads P or draws random numbers: the run reads it in another session state.
const QString kSessionCaveat =
    QStringLiteral("die Berechnung kann einen anderen Wert ergeben, da das Feld P liest oder Zufallszahlen zieht.");
const QString kLineSessionCaveat = QStringLiteral(" – hängt von P/Zufall ab");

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
    if (reading.fault) {
        const QString fault = FromEngineText(FaultText(*reading.fault));
        return {fault + QStringLiteral(": Die Berechnung bricht bei diesem Feld ab."), true,
                QStringLiteral("Stopp: ") + fault};
    }
    const Evaluation& evaluation = reading.evaluation;
    if (evaluation.code == kEvalOk) {
        const QString value = ShortestDecimal(evaluation.value);
        QString text = QStringLiteral("Wert: ") + value;
        QString line = QStringLiteral("= ") + value;
        if (evaluation.readsSession) {
            text += QStringLiteral(" – ") + kSessionCaveat;
            line += kLineSessionCaveat;
        }
        return {text, false, line};
    }
    QString text = evaluation.nestedTooDeeply
                       ? ErrorKind(evaluation.code) + QStringLiteral(": Der Text ist zu tief verschachtelt (mehr als 999 "
                                                                     "Klammern und Aufrufe ineinander). ") + kCountsAsZero
                       : ErrorKind(evaluation.code) + WhereText(typed, evaluation.position) + QStringLiteral(": ") + kCountsAsZero;
    if (evaluation.readsSession) text += QLatin1Char(' ') + Capitalised(kSessionCaveat);
    return {text, true, ErrorLine(typed, evaluation)};
}

RunNote DescribeFieldErrorsOfRun(const std::array<QString, 8>& typed, const CalculationResult& result)
{
    QStringList lines;
    QStringList names;
    QString line;
    for (std::size_t n = 0; n < typed.size(); ++n) {
        const FieldResult& field = result.fields[n];
        if (!field.read || field.evaluation.code == kEvalOk) continue;
        const QString name = FromEngineText(FieldName(n));
        const QString where = field.evaluation.nestedTooDeeply
                                  ? QStringLiteral(": zu tief verschachtelt")
                                  : WhereText(typed[n], field.evaluation.position, Where::Plain);
        lines << name + QStringLiteral(": ") + ErrorKind(field.evaluation.code) + where + kLineCountsAsZero;
        names << name;
        line = FieldErrorLine(name, typed[n], field.evaluation);
    }
    // Several fields: their names while two fit beside the verdict, their number beyond.
    if (names.size() == 2) line = names.join(QStringLiteral(", ")) + QStringLiteral(": Fehler – zählen als 0");
    if (names.size() > 2) line = QStringLiteral("%1 Felder mit Fehlern zählen als 0").arg(names.size());
    return {line, lines.join(QLatin1Char('\n'))};
}

RunNote DescribeCancelledRun()
{
    const QString cancelled = QStringLiteral("Berechnung abgebrochen.");
    return {cancelled, cancelled};
}

QString AccessibleDescriptionOf(const FieldNote& note)
{
    return note.marked ? QStringLiteral("Fehler: ") + note.text : note.text;
}

FieldNote DescribeInputField(const QString& typed, const FieldReading& reading)
{
    const QString noValue = QStringLiteral(": Das Feld hat keinen Wert.");
    if (reading.fault) return {FromEngineText(FaultText(*reading.fault)) + noValue, true, {}};
    const Evaluation& evaluation = reading.evaluation;
    if (evaluation.code == kEvalOk) {
        const QString value = QStringLiteral("Wert: ") + ShortestDecimal(evaluation.value);
        return {evaluation.readsSession ? value + QStringLiteral(" (mit P und den Zufallszahlen des Hauptfensters)") : value,
                false, {}};
    }
    return {ErrorKind(evaluation.code) + WhereText(typed, evaluation.position) + noValue, true, {}};
}

FieldNote DescribeEmptyField()
{
    const QString empty = QStringLiteral("Das Feld ist leer und zählt als 0.");
    return {empty, false, empty};
}

FieldNote DescribeSlowField()
{
    const QString slow = QStringLiteral("rechnet …");
    return {slow, false, slow};
}

}  // namespace quaternionen
