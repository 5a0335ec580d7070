/*
 * Holds the help texts of the expression language as one constant table, one row per operator,
 * bracket pair, built-in, constant and variable, each with its group, call form, summary, domain,
 * up to kMostCodesPerEntry error codes with their meanings, and an example. Two static_asserts
 * check at compile time that every name of kBuiltinNames has a row and that the rows are well
 * formed, which later lookups rely on. EntryAtCursor upper-cases a field's text and finds the row
 * under a cursor the way the grammar would read the name, bracket or operator there. SearchRank
 * scores a row against a search query, and DomainWithCodes and InsertionText build the texts shown
 * for a row and inserted into a field. All texts are Windows-1252 bytes.
 */
#include "interpreter/language_help.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <type_traits>
#include <vector>

#include "interpreter/builtins.h"

namespace quaternionen {

namespace {

// Short aliases of the groups, so that the rows of kEntries stay short; the rows must come in the
// order of these groups, as EntriesAreWellFormed checks.
constexpr HelpGroup kOperators = HelpGroup::Operators;
constexpr HelpGroup kElementary = HelpGroup::Elementary;
constexpr HelpGroup kTrigonometric = HelpGroup::Trigonometric;
constexpr HelpGroup kStatistical = HelpGroup::Statistical;
constexpr HelpGroup kSpecial = HelpGroup::Special;
constexpr HelpGroup kConstants = HelpGroup::ConstantsAndVariables;

// Fails compilation if FunctionCode stops being std::int32_t; IsBuiltinName does offset arithmetic
// on the code.
static_assert(std::is_same_v<FunctionCode, std::int32_t>, "EntryOfBuiltin takes a FunctionCode");

// Whether the name is one of kBuiltinNames as a whole.
constexpr bool IsBuiltinName(std::string_view name)
{
    // The code is used as a 1-based offset into the space-separated kBuiltinNames; BeginsName
    // rejects a code that marks no name start, so no offset is computed from it.
    const FunctionCode code = PositionOfName(name);
    if (!BeginsName(code)) return false;
    // Index of the character just behind the name. For example, a 3-letter name at code 5 spans
    // indices 4 to 6, so end is 7; the name counts as whole only if index 7 is a blank or the end
    // of the list, so a name that is only the beginning of a longer built-in name does not count.
    const std::size_t end = static_cast<std::size_t>(code) - 1 + name.size();
    return end == kBuiltinNames.size() || kBuiltinNames[end] == ' ';
}

// What the code of a domain error means, where that is all there is to say.
constexpr CodeMeaning DomainErrorWhen(std::string_view meaning)
{
    // Every domain error is reported with code 2 (kEvalArithmetic); rows whose failure gives
    // another code spell out their CodeMeaning directly.
    return {kEvalArithmetic, meaning};
}

// The texts follow what the computations do (interpreter/builtins*.cpp, operators.cpp and the
// routines of special/), not what the names promise: LG(10) is not exactly 1, TANH never fails.
constexpr LanguageEntry kEntries[] = {
    // --- Operators, brackets and the sign --------------------------------------------------------
    {"+", kOperators, "a + b", "Summe von a und b.",
     "F\xFCr alle a und b. + - & # < > und ; binden am schw\xE4" "chsten, * / % ~ \xB7 st\xE4rker, ^ und \\ am "
     "st\xE4rksten; gleich starke Operatoren gelten von links nach rechts.",
     {}, "2+3"},
    {"-", kOperators, "a - b", "Differenz a minus b.",
     "F\xFCr alle a und b; 3-2-1 = 0. Ein Minus am Anfang eines Faktors ist das Vorzeichen (-a).", {},
     "7-2"},
    {"*", kOperators, "a * b", "Produkt von a und b.",
     "|a| und |b| unter 10^10; gepr\xFC" "ft werden die Faktoren, nicht das Produkt.",
     {{DomainErrorWhen("|a| oder |b| mindestens 10^10; Wert 10^10")}}, "6*7"},
    {"\xB7", kOperators, "a \xB7 b", "Produkt von a und b, wie *.",
     "|a| und |b| unter 10^10; gepr\xFC" "ft werden die Faktoren, nicht das Produkt.",
     {{DomainErrorWhen("|a| oder |b| mindestens 10^10; Wert 10^10")}}, "6\xB7" "7"},
    {"/", kOperators, "a / b", "Quotient a durch b.",
     "b nicht 0. Ein Quotient jenseits von etwa 1,8\xB7" "10^308 bricht die Berechnung ab "
     "(Gleitkomma\xFC" "berlauf).",
     {{DomainErrorWhen("b = 0; Wert 10^10")}}, "7/2"},
    {"%", kOperators, "a % b", "Rest der Division der auf ganze Zahlen gerundeten a und b.",
     "b nicht 0. a und b werden zur n\xE4" "chsten ganzen Zahl gerundet, ,5 zur geraden; der Rest hat "
     "das Vorzeichen von a: 7%3 = 1, -7%3 = -1. Wird b zu 0 gerundet (0 < |b| <= 0,5), bricht die "
     "Berechnung ab (Division durch Null), ebenso bei |a| oder |b| ab 2^63 (ung\xFCltige "
     "Gleitkommaoperation).",
     {{DomainErrorWhen("b = 0; Wert 10^10")}}, "7%3"},
    {"~", kOperators, "a ~ b", "Binomialkoeffizient \xAB" "a \xFC" "ber b\xBB.",
     "b ganz, von 0 bis 2^24; a beliebig, auch gebrochen oder negativ; a ~ 0 = 1. Stand im Text "
     "vorher schon ein Fehler, ist der Wert 10^10.",
     {{DomainErrorWhen("b negativ, nicht ganz oder \xFC" "ber 2^24, oder ein Zwischenprodukt \xFC" "ber 10^10; "
                    "Wert 10^10")}},
     "5~2"},
    {"^", kOperators, "a ^ b", "Potenz a hoch b; von links nach rechts: 2^3^2 = 64.",
     "Exponenten 0 bis 4 f\xFCr jede Basis; ganze Exponenten ab 5 (bis 2^31) werden Schritt f\xFCr "
     "Schritt multipliziert; sonst muss |b\xB7ln|a|| h\xF6" "chstens 16 sein, bei negativer Basis 15, und "
     "eine negative Basis braucht einen ganzen Exponenten. 0^0 = 1, 0^b = 0 f\xFCr b > 0. Das Minus "
     "geh\xF6rt zum Exponenten: 2^-1 = 0,5. Ein Ergebnis jenseits von etwa 1,8\xB7" "10^308 bricht die "
     "Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{DomainErrorWhen("negative Basis mit nicht ganzem b, 0 hoch negativ, |b\xB7ln|a|| zu gro\xDF, oder "
                    "vorher im Text schon Code 2 oder 4; Wert 0"),
       {kEvalTooLarge, "ein ganzzahliges Zwischenprodukt \xFC" "ber 10^10; Wert 10^10"}}},
     "2^10"},
    {"\\", kOperators, "a \\ b", "b-te Wurzel aus a, also a^(1/b): 27\\3 = 3.",
     "b nicht 0; dann wie ^ mit dem Exponenten 1/b, aber |ln|a|/b| h\xF6" "chstens 15, und eine "
     "negative Basis nur, wenn 1/b ganz ist.",
     {{DomainErrorWhen("b = 0, negative Basis bei nicht ganzem 1/b, Grenze \xFC" "berschritten, oder "
                    "vorher im Text schon Code 2 oder 4; Wert 0"),
       {kEvalTooLarge, "ein ganzzahliges Zwischenprodukt \xFC" "ber 10^10; Wert 10^10"}}},
     "27\\3"},
    {"&", kOperators, "a & b", "Arithmetisches Mittel (a + b)/2.", "F\xFCr alle a und b.", {}, "2&8"},
    {"#", kOperators, "a # b", "Geometrisches Mittel, die Wurzel aus a\xB7" "b.", "a\xB7" "b >= 0.",
     {{DomainErrorWhen("a\xB7" "b < 0; Wert 0")}}, "2#8"},
    {"<", kOperators, "a < b", "Minimum von a und b.",
     "F\xFCr alle a und b. Bindet wie +: 1+2<0 ist (1+2)<0 = 0.", {}, "3<5"},
    {">", kOperators, "a > b", "Maximum von a und b.",
     "F\xFCr alle a und b. Bindet wie +: 1+2>5 ist (1+2)>5 = 5.", {}, "3>5"},
    {";", kOperators, "a ; b", "Wert a; b wird in P gespeichert, der zweite Wert f\xFCr LOG, WP, "
                               "EXPP und BETA.",
     "F\xFCr alle a und b. Bindet wie +: in LOG(8;1+1) ist P = 1, in LOG(8;(1+1)) ist P = 2. P gilt "
     "weiter f\xFCr alle folgenden Felder und Berechnungen.",
     {}, "(1;2)+P"},
    {"( )", kOperators, "(a)", "Klammern fassen einen Ausdruck zusammen.",
     "Jede schlie\xDF" "ende Klammer ) ] | schlie\xDFt jede \xF6" "ffnende, und eine fehlende wird am Ende "
     "erg\xE4nzt: (1+2] = 3, (1+2 = 3.",
     {{{kEvalSyntax, "eine schlie\xDF" "ende Klammer, die den ganzen Text beendet; der Rest bleibt "
                     "ungelesen"}}},
     "2*(3+4)"},
    {"[ ]", kOperators, "[a]", "Abrunden auf die gr\xF6\xDFte ganze Zahl, die nicht gr\xF6\xDF" "er ist: "
                               "[-2,5] = -3.",
     "F\xFCr alle a; die Klammern schlie\xDF" "en wie ( ).",
     {{{kEvalSyntax, "eine schlie\xDF" "ende Klammer, die den ganzen Text beendet; der Rest bleibt "
                     "ungelesen"}}},
     "[-2,5]"},
    {"| |", kOperators, "|a|", "Betrag von a.", "F\xFCr alle a; die Striche schlie\xDF" "en wie ( ).",
     {{{kEvalSyntax, "ein schlie\xDF" "ender Strich, der den ganzen Text beendet; der Rest bleibt "
                     "ungelesen"}}},
     "|-3|"},
    {"-a", kOperators, "-a", "Vorzeichen: negiert den einen Faktor, der folgt.",
     "Bindet st\xE4rker als jeder Operator: 2^-1 = 0,5, 2*-3^2 = 18. Am Anfang des Textes wird daraus "
     "0-a, also -2^2 = -4; ebenso ist (-X^2) das Negative von X\xB2. Ein + ist kein Vorzeichen, "
     "au\xDF" "er am Anfang des Textes.",
     {}, "-2^2"},

    // --- Elementary functions ------------------------------------------------------------------
    {"SQR", kElementary, "SQR(x)", "Quadrat x\xB2.", "|x| unter 10^10.",
     {{DomainErrorWhen("|x| mindestens 10^10; Wert 10^10")}}, "SQR(3)"},
    {"SQRT", kElementary, "SQRT(x)", "Quadratwurzel von x.", "x >= 0.",
     {{DomainErrorWhen("x < 0; Wert 0")}}, "SQRT(2)"},
    {"WURZEL", kElementary, "WURZEL(x)", "Quadratwurzel von x, wie SQRT.", "x >= 0.",
     {{DomainErrorWhen("x < 0; Wert 0")}}, "WURZEL(2,25)"},
    {"WURZEL3", kElementary, "WURZEL3(x)", "Kubikwurzel von x, auch f\xFCr negative x.",
     "F\xFCr alle x: WURZEL3(-8) = -2.", {}, "WURZEL3(27)"},
    {"W3", kElementary, "W3(x)", "Kubikwurzel von x, wie WURZEL3.", "F\xFCr alle x.", {}, "W3(-8)"},
    {"WURZEL4", kElementary, "WURZEL4(x)", "Vierte Wurzel von x.", "x >= 0.",
     {{DomainErrorWhen("x < 0; Wert 0")}}, "WURZEL4(16)"},
    {"W4", kElementary, "W4(x)", "Vierte Wurzel von x, wie WURZEL4.", "x >= 0.",
     {{DomainErrorWhen("x < 0; Wert 0")}}, "W4(81)"},
    {"WP", kElementary, "WP(x;n)", "n-te Wurzel aus x; n steht in P.",
     "x > 0, n nicht 0 und |ln(x)/n| unter 50. WP(8;3) setzt P = 3; WP(8) nimmt das P von "
     "vorher.",
     {{DomainErrorWhen("x <= 0, n = 0 oder |ln(x)/n| mindestens 50; Wert 0")}}, "WP(8;3)"},
    {"EXP", kElementary, "EXP(x)", "Exponentialfunktion, e hoch x.",
     "x von -50 bis 50; ein gr\xF6\xDF" "eres |x| wird auf \xB1" "50 begrenzt.",
     {{{kEvalTooLarge, "|x| \xFC" "ber 50; gerechnet wird mit \xB1" "50"}}}, "EXP(1)"},
    {"EHOCH", kElementary, "EHOCH(x)", "Exponentialfunktion e hoch x, wie EXP.",
     "x von -50 bis 50; ein gr\xF6\xDF" "eres |x| wird auf \xB1" "50 begrenzt.",
     {{{kEvalTooLarge, "|x| \xFC" "ber 50; gerechnet wird mit \xB1" "50"}}}, "EHOCH(2)"},
    {"EXPP", kElementary, "EXPP(x;b)", "Potenz b hoch x; b steht in P.",
     "b >= 0 und x\xB7ln(b) unter 50; f\xFCr b = 0 ist der Wert 1 bei x = 0 und 0 bei x > 0. "
     "EXPP(3;2) = 8 setzt P = 2; EXPP(3) nimmt das P von vorher.",
     {{DomainErrorWhen("b < 0, x\xB7ln(b) mindestens 50, oder b = 0 mit x < 0; Wert 0")}}, "EXPP(3;2)"},
    {"LN", kElementary, "LN(x)", "Nat\xFCrlicher Logarithmus von x.", "x > 0.",
     {{DomainErrorWhen("x <= 0; Wert 0")}}, "LN(10)"},
    {"LG", kElementary, "LG(x)", "Zehnerlogarithmus von x.",
     "x > 0. Gerechnet als ln(x)\xB7" "0,4342944819033, daher ist LG(10) nicht genau 1.",
     {{DomainErrorWhen("x <= 0; Wert 0")}}, "LG(1000)"},
    {"LD", kElementary, "LD(x)", "Zweierlogarithmus von x.",
     "x > 0. Gerechnet als ln(x)\xB7" "1,442695040889, daher ist LD(2) nicht genau 1.",
     {{DomainErrorWhen("x <= 0; Wert 0")}}, "LD(8)"},
    {"LOG", kElementary, "LOG(x;b)", "Logarithmus von x zur Basis b; b steht in P.",
     "x > 0, b > 0 und b nicht 1. LOG(8;2) setzt P = 2; LOG(16) nimmt danach dieses P.",
     {{DomainErrorWhen("x <= 0, b <= 0 oder b = 1; Wert 0")}}, "LOG(8;2)"},
    {"ABS", kElementary, "ABS(x)", "Betrag von x.", "F\xFCr alle x.", {}, "ABS(-2,5)"},
    {"INT", kElementary, "INT(x)", "Abrunden auf die gr\xF6\xDFte ganze Zahl, die nicht gr\xF6\xDF" "er ist, "
                                   "wie [x].",
     "F\xFCr alle x: INT(2,7) = 2, INT(-2,5) = -3.", {}, "INT(-2,5)"},
    {"FRAC", kElementary, "FRAC(x)", "Nachkommaanteil von x, mit dem Vorzeichen von x.",
     "|x| unter 10^10: FRAC(-2,25) = -0,25.", {{DomainErrorWhen("|x| mindestens 10^10; Wert 0")}},
     "FRAC(-2,25)"},
    {"SGN", kElementary, "SGN(x)", "Vorzeichen von x: -1, 0 oder 1.", "F\xFCr alle x.", {}, "SGN(-5)"},
    {"VORZEICHEN", kElementary, "VORZEICHEN(x)", "Vorzeichen von x: -1, 0 oder 1, wie SGN.",
     "F\xFCr alle x.", {}, "VORZEICHEN(2,5)"},
    {"HEAVISIDE", kElementary, "HEAVISIDE(x)", "Sprungfunktion: 0 f\xFCr x < 0, 0,5 f\xFCr x = 0, 1 "
                                               "f\xFCr x > 0.",
     "F\xFCr alle x.", {}, "HEAVISIDE(0)"},

    // --- Trigonometric and hyperbolic functions ----------------------------------------------
    {"SIN", kTrigonometric, "SIN(x)", "Sinus von x im Bogenma\xDF.",
     "F\xFCr alle x. SI ist nicht der Sinus, sondern der Integralsinus.", {}, "SIN(PI/2)"},
    {"COS", kTrigonometric, "COS(x)", "Kosinus von x im Bogenma\xDF.", "F\xFCr alle x.", {}, "COS(PI)"},
    {"TAN", kTrigonometric, "TAN(x)", "Tangens von x im Bogenma\xDF.",
     "F\xFCr alle x: keine Zahl trifft einen Pol genau, TAN(PI/2) ist etwa 1,6\xB7" "10^16 und als Ergebnis "
     "eines Textes wie jeder Wert \xFC" "ber 10^10 auf 10^10 begrenzt (Code 4).", {},
     "TAN(1)"},
    {"COT", kTrigonometric, "COT(x)", "Kotangens cos(x)/sin(x) im Bogenma\xDF.",
     "x nicht 0; keine andere Zahl trifft einen Pol genau. Ein |x| unter etwa 5,6\xB7" "10^-309, aber "
     "nicht 0, bricht die Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{DomainErrorWhen("x = 0; Wert 0")}}, "COT(1)"},
    {"SEC", kTrigonometric, "SEC(x)", "Sekans 1/cos(x) im Bogenma\xDF.",
     "F\xFCr alle x: keine Zahl trifft einen Pol genau, SEC(PI/2) ist etwa 1,6\xB7" "10^16 und als Ergebnis "
     "eines Textes wie jeder Wert \xFC" "ber 10^10 auf 10^10 begrenzt (Code 4).", {}, "SEC(PI)"},
    {"CSC", kTrigonometric, "CSC(x)", "Kosekans 1/sin(x) im Bogenma\xDF.",
     "x nicht 0; keine andere Zahl trifft einen Pol genau. Ein |x| unter etwa 5,6\xB7" "10^-309, aber "
     "nicht 0, bricht die Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{DomainErrorWhen("x = 0; Wert 0")}}, "CSC(PI/2)"},
    {"SINW", kTrigonometric, "SINW(x)", "Sinus eines Winkels x in Grad.", "F\xFCr alle x.", {},
     "SINW(30)"},
    {"COSW", kTrigonometric, "COSW(x)", "Kosinus eines Winkels x in Grad.", "F\xFCr alle x.", {},
     "COSW(60)"},
    {"TANW", kTrigonometric, "TANW(x)", "Tangens eines Winkels x in Grad.",
     "F\xFCr alle x. Der Winkel wird ins Bogenma\xDF gerundet, daher ist TANW(90) kein Pol, sondern "
     "etwa 1,6\xB7" "10^16 (als Ergebnis eines Textes auf 10^10 begrenzt, Code 4), und TANW(45) = "
     "0,9999999999999999.",
     {}, "TANW(60)"},
    {"COTW", kTrigonometric, "COTW(x)", "Kotangens eines Winkels x in Grad.",
     "x nicht 0. Der Winkel wird ins Bogenma\xDF gerundet; ein |x| unter etwa 3\xB7" "10^-307, dessen "
     "Winkel nicht 0 wird, bricht die Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{DomainErrorWhen("x = 0, oder x so klein, dass der gerundete Winkel 0 ist; Wert 0")}},
     "COTW(45)"},
    {"ARCSIN", kTrigonometric, "ARCSIN(x)", "Arkussinus im Bogenma\xDF, von -Pi/2 bis Pi/2.",
     "-1 <= x <= 1.", {{DomainErrorWhen("|x| > 1; Wert 0")}}, "ARCSIN(1)"},
    {"ARCCOS", kTrigonometric, "ARCCOS(x)", "Arkuskosinus im Bogenma\xDF, von 0 bis Pi.",
     "-1 <= x <= 1.", {{DomainErrorWhen("|x| > 1; Wert 0")}}, "ARCCOS(-1)"},
    {"ARCTAN", kTrigonometric, "ARCTAN(x)", "Arkustangens im Bogenma\xDF, zwischen -Pi/2 und Pi/2.",
     "F\xFCr alle x.", {}, "ARCTAN(1)"},
    {"ARCCOT", kTrigonometric, "ARCCOT(x)", "Arkuskotangens arctan(1/x) im Bogenma\xDF.",
     "F\xFCr alle x: x \xFC" "ber 10^-10 ergibt Werte zwischen 0 und Pi/2, x unter -10^-10 Werte zwischen "
     "-Pi/2 und 0; f\xFCr |x| bis 10^-10 ist der Wert Pi/2 - arctan(x), also etwa Pi/2.",
     {}, "ARCCOT(-1)"},
    {"ARCSEC", kTrigonometric, "ARCSEC(x)", "Arkussekans im Bogenma\xDF, von 0 bis Pi.", "|x| >= 1.",
     {{DomainErrorWhen("|x| < 1; Wert 0")}}, "ARCSEC(2)"},
    {"ARCCSC", kTrigonometric, "ARCCSC(x)", "Arkuskosekans arcsin(1/x) im Bogenma\xDF.", "|x| >= 1.",
     {{DomainErrorWhen("|x| < 1; Wert 0")}}, "ARCCSC(2)"},
    {"ARCTANW", kTrigonometric, "ARCTANW(x)", "Arkustangens im Bogenma\xDF, von 0 bis Pi.",
     "F\xFCr alle x; ein negativer Arkustangens wird um Pi verschoben. Das W steht hier nicht f\xFCr "
     "Grad.",
     {}, "ARCTANW(-1)"},
    {"ARCSINW", kTrigonometric, "ARCSINW(x)",
     "Abgewandelter Arkussinus: arcsin(x) f\xFCr x >= 0, Pi/2 - arcsin(x) f\xFCr x < 0.",
     "-1 <= x <= 1; ARCSINW(-1) = ARCSINW(1) = Pi/2. Im Bogenma\xDF.",
     {{DomainErrorWhen("|x| > 1; Wert 0")}}, "ARCSINW(-0,5)"},
    {"SINH", kTrigonometric, "SINH(x)", "Sinus hyperbolicus.", "|x| unter 50.",
     {{DomainErrorWhen("|x| mindestens 50; Wert 10^10, auch f\xFCr negative x")}}, "SINH(1)"},
    {"COSH", kTrigonometric, "COSH(x)", "Kosinus hyperbolicus.", "|x| unter 50.",
     {{DomainErrorWhen("|x| mindestens 50; Wert 10^10")}}, "COSH(1)"},
    {"TANH", kTrigonometric, "TANH(x)", "Tangens hyperbolicus.",
     "F\xFCr alle x; ab |x| = 50 ist der Wert genau 1 oder -1.", {}, "TANH(1)"},
    {"ARSINH", kTrigonometric, "ARSINH(x)", "Areasinus hyperbolicus.", "F\xFCr alle x.", {},
     "ARSINH(1)"},
    {"ARCOSH", kTrigonometric, "ARCOSH(x)", "Areakosinus hyperbolicus.", "x >= 1.",
     {{DomainErrorWhen("x < 1; Wert 0")}}, "ARCOSH(2)"},
    {"ARTANH", kTrigonometric, "ARTANH(x)", "Areatangens hyperbolicus.", "-1 < x < 1.",
     {{DomainErrorWhen("|x| >= 1; Wert 0")}}, "ARTANH(0,5)"},

    // --- Statistics, random numbers, time and the user functions ------------------------------
    {"GAUSS", kStatistical, "GAUSS(x)",
     "Dichte der Standardnormalverteilung, exp(-x\xB2/2) durch Wurzel aus 2\xB7Pi.",
     "F\xFCr alle x; ein |x| \xFC" "ber 50 wird auf \xB1" "50 begrenzt, der Wert ist dort 0. Der Teiler ist "
     "genau 2,506628274631.",
     {{{kEvalTooLarge, "|x| \xFC" "ber 50; gerechnet wird mit \xB1" "50, Wert 0"}}}, "GAUSS(0)"},
    {"GSUMME", kStatistical, "GSUMME(x)",
     "Verteilungsfunktion der Standardnormalverteilung (Gau\xDFsche Summenfunktion), gen\xE4hert.",
     "F\xFCr alle x; h\xF6" "chstens etwa 3\xB7" "10^-5 vom genauen Wert entfernt: GSUMME(0) = 0,5.", {},
     "GSUMME(1)"},
    {"MCARLO", kStatistical, "MCARLO(n)",
     "Zufallszahl: MCARLO(0) zwischen 0 und 1, sonst eine ganze Zahl von 0 bis n-1.",
     "n wird zur 0 hin auf eine ganze Zahl gek\xFCrzt, und ihre unteren 32 Bit sind der Bereich: "
     "ein n zwischen -1 und 1 (au\xDF" "er 0) ergibt 0, ein negatives n den Bereich 2^32 + n, mit "
     "Vorzeichen gelesen. Jede Ziehung r\xFC" "ckt den Zufallsgenerator weiter, der bei jedem "
     "Programmstart gleich beginnt. Ein |n| ab 2^63 bricht die Berechnung ab (ung\xFCltige "
     "Gleitkommaoperation).",
     {}, "MCARLO(6)"},
    {"TIME", kStatistical, "TIME(h)", "Stunden h auf einen Tag gebracht: ein Wert von 0 bis 24.",
     "F\xFCr alle h: \xFC" "ber 24 wird um Vielfache von 24 verringert, bis 0 < h <= 24, unter 0 erh\xF6ht, "
     "bis 0 <= h < 24. TIME(48) = 24, TIME(-1) = 23.",
     {}, "TIME(25,5)"},
    {"F1", kStatistical, "F1(x)", "Eigene Funktion 1: ihr Text, ausgewertet mit X = x.",
     "Die Texte der eigenen Funktionen sind leer, und das Programm bietet nichts, sie zu f\xFCllen; "
     "F1 ergibt daher immer 0 mit Code 1.",
     {{{kEvalSyntax, "der Text von F1 ist leer; Wert 0"}}}, "F1(2)"},
    {"F2", kStatistical, "F2(x)", "Eigene Funktion 2: ihr Text, ausgewertet mit X = x.",
     "Die Texte der eigenen Funktionen sind leer, und das Programm bietet nichts, sie zu f\xFCllen; "
     "F2 ergibt daher immer 0 mit Code 1.",
     {{{kEvalSyntax, "der Text von F2 ist leer; Wert 0"}}}, "F2(2)"},
    {"F3", kStatistical, "F3(x)", "Eigene Funktion 3: ihr Text, ausgewertet mit X = x.",
     "Die Texte der eigenen Funktionen sind leer, und das Programm bietet nichts, sie zu f\xFCllen; "
     "F3 ergibt daher immer 0 mit Code 1.",
     {{{kEvalSyntax, "der Text von F3 ist leer; Wert 0"}}}, "F3(2)"},
    {"F4", kStatistical, "F4(x)", "Eigene Funktion 4: ihr Text, ausgewertet mit X = x.",
     "Die Texte der eigenen Funktionen sind leer, und das Programm bietet nichts, sie zu f\xFCllen; "
     "F4 ergibt daher immer 0 mit Code 1.",
     {{{kEvalSyntax, "der Text von F4 ist leer; Wert 0"}}}, "F4(2)"},
    {"F5", kStatistical, "F5(x)", "Eigene Funktion 5: ihr Text, ausgewertet mit X = x.",
     "Die Texte der eigenen Funktionen sind leer, und das Programm bietet nichts, sie zu f\xFCllen; "
     "F5 ergibt daher immer 0 mit Code 1.",
     {{{kEvalSyntax, "der Text von F5 ist leer; Wert 0"}}}, "F5(2)"},

    // --- Special functions ---------------------------------------------------------------------
    {"GAMMA", kSpecial, "GAMMA(x)", "Gammafunktion; GAMMA(n+1) = n!.",
     "x bis 43, au\xDF" "er den Polen 0, -1, -2, \x85; auf etwa 3\xB7" "10^-7 genau. Ein |x| unter etwa "
     "5,6\xB7" "10^-309, aber nicht 0, bricht die Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{{kEvalTooLarge, "Pol oder x \xFC" "ber 43; Wert 0"}}}, "GAMMA(5)"},
    {"GAMMALN", kSpecial, "GAMMALN(x)", "Nat\xFCrlicher Logarithmus der Gammafunktion.",
     "-4,5 < x <= 20,5, wo die Gammafunktion positiv ist; auf etwa 2\xB7" "10^-10 genau.",
     {{{kEvalTooLarge, "x au\xDF" "erhalb des Bereichs oder Gammafunktion nicht positiv; Wert 0"}}},
     "GAMMALN(10)"},
    {"DIGAMMA", kSpecial, "DIGAMMA(x)", "Digammafunktion psi(x), die Ableitung von ln Gamma(x).",
     "x nicht 0, und ein negatives x nicht h\xF6" "chstens 10^-5 unter einer ganzen Zahl.",
     {{{kEvalTooLarge, "x = 0 oder x nahe einem Pol bei den negativen ganzen Zahlen; Wert 0"}}},
     "DIGAMMA(1)"},
    {"BETA", kSpecial, "BETA(x;y)",
     "Betafunktion Gamma(x)\xB7Gamma(y)/Gamma(x+y); y steht in P.",
     "x, y und x + y wie bei GAMMA, mit derselben Genauigkeit. BETA(2;3) setzt P = 3; BETA(2) "
     "nimmt das P von vorher, beim Start 0, einen Pol.",
     {{{kEvalTooLarge, "Gamma(x+y) ist 0 (Pol oder x + y \xFC" "ber 43), oder Gamma(x) oder Gamma(y) "
                       "scheitert; Wert 0"}}},
     "BETA(2;3)"},
    {"SI", kSpecial, "SI(x)", "Integralsinus Si(x), nicht der Sinus (der hei\xDFt SIN).",
     "0 < x <= 30; die Reihe endet bei Gliedern unter 10^-4.",
     {{DomainErrorWhen("x <= 0 oder x \xFC" "ber 30; Wert 0")}}, "SI(1)"},
    {"CI", kSpecial, "CI(x)", "Integralkosinus Ci(x).",
     "0 < x <= 30; die Reihe endet bei Gliedern unter 10^-4, die Eulersche Konstante hat f\xFCnf "
     "Stellen.",
     {{DomainErrorWhen("x <= 0 oder x \xFC" "ber 30; Wert 0")}}, "CI(1)"},
    {"EI", kSpecial, "EI(x)", "Exponentialintegral Ei(x).",
     "0 < x < 40; die Reihe endet bei Gliedern unter 10^-4.",
     {{DomainErrorWhen("x <= 0 oder x mindestens 40; Wert 0")}}, "EI(1)"},
    {"BESSJ0", kSpecial, "BESSJ0(x)", "Besselfunktion erster Art J0(x).",
     "F\xFCr alle x, auf etwa 10^-8 genau; ab |x| = 2^63 ist der Wert 0.", {}, "BESSJ0(1)"},
    {"BESSJ1", kSpecial, "BESSJ1(x)", "Besselfunktion erster Art J1(x).",
     "F\xFCr alle x, auf etwa 10^-8 genau; ab |x| = 2^63 ist der Wert 0.", {}, "BESSJ1(1)"},
    {"AI", kSpecial, "AI(x)", "Airy-Funktion Ai(x).",
     "F\xFCr alle x; \xFC" "ber 25,77 ist der Wert 0. Ein x unter etwa -4,2\xB7" "10^205 bricht die Berechnung "
     "ab (Gleitkomma\xFC" "berlauf).",
     {}, "AI(0)"},
    {"BI", kSpecial, "BI(x)", "Airy-Funktion Bi(x).",
     "x bis 25,77. Ein x unter etwa -4,2\xB7" "10^205 bricht die Berechnung ab (Gleitkomma\xFC" "berlauf).",
     {{{kEvalTooLarge, "x \xFC" "ber 25,77; Wert 10^10 statt des gr\xF6\xDF" "eren Werts"}}}, "BI(0)"},
    {"SN", kSpecial, "SN(x)", "Jacobische elliptische Funktion sn(x) zum Modul Q.",
     "F\xFCr alle x. Q ist immer 0, daher ist SN(x) der Sinus von x.", {}, "SN(1)"},
    {"CN", kSpecial, "CN(x)", "Jacobische elliptische Funktion cn(x) zum Modul Q.",
     "F\xFCr alle x. Q ist immer 0, daher ist CN(x) der Kosinus von x.", {}, "CN(1)"},
    {"DN", kSpecial, "DN(x)", "Jacobische elliptische Funktion dn(x) zum Modul Q.",
     "F\xFCr alle x. Q ist immer 0, daher ist DN(x) gleich 1.", {}, "DN(1)"},
    {"EULERPHI", kSpecial, "EULERPHI(n)",
     "Eulersche Phi-Funktion: wie viele der Zahlen 1 bis n zu n teilerfremd sind.",
     "n wird zur n\xE4" "chsten ganzen Zahl gerundet, ,5 zur geraden, und muss von 1 bis 10000 "
     "reichen. Ein |n| ab 2^63 bricht die Berechnung ab (ung\xFCltige Gleitkommaoperation).",
     {{{kEvalSyntax, "n au\xDF" "erhalb von 1 bis 10000; Wert 0"}}}, "EULERPHI(12)"},

    // --- Constants and variables ---------------------------------------------------------------
    {"PI", kConstants, "PI", "Kreiszahl Pi, 3,141592653589793.",
     "Der Double, der Pi am n\xE4" "chsten liegt.", {}, "PI"},
    {"PHI", kConstants, "PHI", "Goldener Schnitt (1 + Wurzel aus 5)/2, 1,618033988749895.",
     "Der Double, der dem goldenen Schnitt am n\xE4" "chsten liegt.", {}, "PHI"},
    {"\xC9", kConstants, "\xC9", "Eulersche Zahl e, 2,718281828459045.",
     "Nur das gro\xDF" "e \xC9; das kleine \xE9 geh\xF6rt zu Zahlen und wird in den Feldern nicht umgewandelt.",
     {}, "\xC9"},
    {"X", kConstants, "X", "Die Variable X, in den Feldern 1.",
     "In den Feldern 1; in einer eigenen Funktion F1 bis F5 das Argument; quaternionen-cli "
     "--eval setzt sie mit --x.",
     {}, "2*X"},
    {"P", kConstants, "P", "Die Variable P: der Wert, den ; zuletzt gespeichert hat.",
     "Beim Start 0; nur ; \xE4ndert P, und P gilt weiter f\xFCr alle folgenden Felder und "
     "Berechnungen.",
     {}, "(0;7)+P"},
    {"Q", kConstants, "Q", "Die Variable Q, immer 0; der Modul von SN, CN und DN.",
     "Nichts im Programm \xE4ndert Q.", {}, "Q"},
    {"R", kConstants, "R", "Die Variable R, immer 0.", "Nichts im Programm \xE4ndert R.", {}, "R"},
    {"K1", kConstants, "K1", "Die Variable K1, immer 0.",
     "Nichts im Programm \xE4ndert K1 bis K5; K mit einem anderen Zeichen dahinter ist ebenfalls 0.",
     {}, "K1"},
    {"K2", kConstants, "K2", "Die Variable K2, immer 0.",
     "Nichts im Programm \xE4ndert K1 bis K5; K mit einem anderen Zeichen dahinter ist ebenfalls 0.",
     {}, "K2"},
    {"K3", kConstants, "K3", "Die Variable K3, immer 0.",
     "Nichts im Programm \xE4ndert K1 bis K5; K mit einem anderen Zeichen dahinter ist ebenfalls 0.",
     {}, "K3"},
    {"K4", kConstants, "K4", "Die Variable K4, immer 0.",
     "Nichts im Programm \xE4ndert K1 bis K5; K mit einem anderen Zeichen dahinter ist ebenfalls 0.",
     {}, "K4"},
    {"K5", kConstants, "K5", "Die Variable K5, immer 0.",
     "Nichts im Programm \xE4ndert K1 bis K5; K mit einem anderen Zeichen dahinter ist ebenfalls 0.",
     {}, "K5"},
};

// The text shown above the entries: the error codes, the cap at 10^10, how names are written, and
// how P carries a second argument.
constexpr std::string_view kIntroduction =
    "Jeder Text ergibt eine Zahl und einen Fehlercode: 0 kein Fehler, 1 Syntaxfehler, 2 Rechen- "
    "oder Definitionsfehler, 4 Wert zu gro\xDF oder Sonderfunktion nicht berechenbar; 3 kommt nicht "
    "vor. Bei mehreren Fehlern gilt der zuletzt gemeldete, und ein Feld mit einem Fehlercode z\xE4hlt "
    "als 0. Ein Ergebnis \xFC" "ber 10^10 wird auf 10^10 begrenzt (Code 4). Namen stehen in "
    "Gro\xDF" "buchstaben, in den Feldern auch klein geschrieben, und ihr Argument in Klammern: "
    "WURZEL(2). Ein Namensanfang w\xE4hlt den ersten Namen, der so beginnt: W(9) ist WURZEL(9). "
    "LOG, WP, EXPP und BETA erhalten ihren zweiten Wert \xFC" "ber P, das ; setzt: LOG(8;2).";

// Linear scan by exact bytes; constexpr so that the static_assert below can call it.
constexpr bool HasEntry(std::string_view name)
{
    for (const LanguageEntry& entry : kEntries)
        if (entry.name == name) return true;
    return false;
}

// Walks kBuiltinNames word by word, splitting at single blanks, and checks that each word has a
// row of exactly that name.
constexpr bool EveryBuiltinHasAnEntry()
{
    std::size_t start = 0;
    while (start < kBuiltinNames.size()) {
        std::size_t end = kBuiltinNames.find(' ', start);
        // The last word has no blank behind it, so the search runs to the end of the list.
        if (end == std::string_view::npos) end = kBuiltinNames.size();
        if (!HasEntry(kBuiltinNames.substr(start, end - start))) return false;
        // Skips the blank; after the last word start passes the size and the loop ends. Two blanks
        // in a row would give an empty word, which has no row because EntriesAreWellFormed forbids
        // empty names, so the assertion would fail.
        start = end + 1;
    }
    return true;
}
// A built-in added to kBuiltinNames without a help row stops compilation here.
static_assert(EveryBuiltinHasAnEntry());

// Every group except the operators and the constants and variables holds functions.
constexpr bool IsFunctionGroup(HelpGroup group)
{
    return group != HelpGroup::Operators && group != HelpGroup::ConstantsAndVariables;
}

// The built-ins stand in the function groups and nothing else does; the groups come in order;
// no name is there twice; an entry has at most its codes, the used places first.
constexpr bool EntriesAreWellFormed()
{
    // Each check returns false at the first bad row, which makes the static_assert below fail.
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const LanguageEntry& entry = kEntries[i];
        // A built-in name must sit in a function group, and only built-ins may. For example, "PI"
        // or "X" must not be a built-in name, and "SIN" must not sit among the operators.
        if (IsBuiltinName(entry.name) != IsFunctionGroup(entry.group)) return false;
        // The groups compare by their enumerator order; a row never goes back to an earlier group,
        // so each group's rows stay together in LanguageEntries.
        if (i > 0 && entry.group < kEntries[i - 1].group) return false;
        // The quadratic duplicate check is affordable only because it runs at compile time;
        // FindLanguageEntry returns the first match, so a duplicate name would hide a row.
        for (std::size_t k = 0; k < i; ++k)
            if (kEntries[k].name == entry.name) return false;
        // The code slots hold used codes first: once a slot holds kEvalOk, no later slot may hold
        // a code, because DomainWithCodes stops at the first kEvalOk.
        for (std::size_t c = 1; c < kMostCodesPerEntry; ++c)
            if (entry.codes[c].code != kEvalOk && entry.codes[c - 1].code == kEvalOk) return false;
        // Every text shown or evaluated must be non-empty; only the code list may be empty.
        if (entry.name.empty() || entry.call.empty() || entry.summary.empty() || entry.domain.empty() ||
            entry.example.empty())
            return false;
    }
    return true;
}
static_assert(EntriesAreWellFormed());

// --- The entry at a cursor -------------------------------------------------------------------------

constexpr unsigned char kEuler = 0xC9;  // "É"

char UpperAscii(char c)
{
    // Only ASCII letters change. Bytes above 0x7F, such as "é", fall outside 'a'..'z' whether char
    // is signed or not, so they stay as typed.
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters and digits make up a name; the fields are upper-cased before this is asked.
bool IsNameCharacter(char c)
{
    // Only ASCII letters and digits make up a name, so "É", "é" and "." end a name.
    return (c >= 'A' && c <= 'Z') || IsDigit(c);
}

// A name as the grammar takes it: P, X, Q, R and K are read before any built-in, and "PI", "PHI"
// and "K1" to "K5" by their leading characters; every other name through the built-in lookup.
const LanguageEntry* EntryOfName(std::string_view name)
{
    // NameAt only returns non-empty runs that start with a letter, so name[0] exists and is a
    // letter.
    switch (name[0]) {
    case 'P':
        // "PI" is tested before "PHI" and before P, in the grammar's order. For example, "PIX"
        // shows PI, because the grammar reads PI and then X; "PH" shows P.
        if (name.starts_with("PI")) return FindLanguageEntry("PI");
        if (name.starts_with("PHI")) return FindLanguageEntry("PHI");
        return FindLanguageEntry("P");
    case 'X':
    case 'Q':
    // The grammar reads one letter here and goes on behind it, so only the first letter counts:
    // "XY" shows the entry of X.
    case 'R': return FindLanguageEntry(name.substr(0, 1));
    case 'K':
        // K with 1 to 5 behind it selects K1 to K5. A lone K or "K7" has no row of its own, so it
        // gives nothing, although the grammar reads it as 0.
        if (name.size() >= 2 && name[1] >= '1' && name[1] <= '5') return FindLanguageEntry(name.substr(0, 2));
        return nullptr;
    // Any other letter goes through the built-in lookup; EntryOfBuiltin returns nullptr for a code
    // that begins no name.
    default: return EntryOfBuiltin(PositionOfName(name));
    }
}

// The name that holds the character at `at`: the run of letters and digits around it from its
// first letter on. Nothing when that character belongs to a number (in front of the first letter).
std::optional<std::string_view> NameAt(std::string_view upper, std::size_t at)
{
    // The caller ensures that at < upper.size().
    if (!IsNameCharacter(upper[at])) return std::nullopt;
    std::size_t begin = at;
    while (begin > 0 && IsNameCharacter(upper[begin - 1])) --begin;
    std::size_t end = at + 1;
    while (end < upper.size() && IsNameCharacter(upper[end])) ++end;
    // Leading digits belong to a number in front of the name. For example, in "12SIN" a cursor on
    // "1" gives nothing, and one on "I" gives "SIN".
    std::size_t firstLetter = begin;
    while (firstLetter < end && IsDigit(upper[firstLetter])) ++firstLetter;
    // A run of digits only, such as "123", or a cursor on the digits in front of the first letter,
    // holds no name.
    if (firstLetter == end || at < firstLetter) return std::nullopt;
    return upper.substr(firstLetter, end - firstLetter);
}

// The characters with an operator precedence of 1 to 3 in the grammar's table, including the
// middle dot 0xB7; the closing brackets are not among them.
constexpr std::string_view kOperatorCharacters = "#&+-;<>%*/~\xB7\\^";

bool IsOperatorCharacter(char c)
{
    // Each of these characters has a row named by that single character, which EntryOfCharacterAt
    // relies on.
    return kOperatorCharacters.find(c) != std::string_view::npos;
}

// A bar opens when an odd number of bars stands up to it.
bool OpensBar(std::string_view text, std::size_t at)
{
    // Counts the bars from the start up to and including at. For example, in "|a|" the bar at 0
    // makes a count of 1 and opens, while the bar at 2 makes a count of 2 and closes.
    return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at) + 1, '|') % 2 == 1;
}

// A "-" is the sign where a term begins: at the start, after an opening bracket or an operator.
bool IsSignAt(std::string_view text, std::size_t at)
{
    // Blanks are skipped because preprocessing drops them, so "2 * -3" reads like "2*-3".
    std::size_t before = at;
    while (before > 0 && text[before - 1] == ' ') --before;
    // At the start of the text the minus is the sign; the grammar turns it into "0-" there, which
    // the row "-a" describes.
    if (before == 0) return true;
    const char c = text[before - 1];
    // After an opening bar a term begins, as in "|-3|"; after a closing bar the minus is binary.
    if (c == '|') return OpensBar(text, before - 1);
    // After an operator, "-" included, a term begins, so the second "-" of "2--3" is the sign.
    // After ")" or a digit the minus is binary.
    return c == '(' || c == '[' || IsOperatorCharacter(c);
}

const LanguageEntry* EntryOfCharacterAt(std::string_view text, std::size_t at)
{
    // Both characters of a bracket pair select the pair's row; a bar always selects the row "| |",
    // whether it opens or closes.
    switch (text[at]) {
    case '(':
    case ')': return FindLanguageEntry("( )");
    case '[':
    case ']': return FindLanguageEntry("[ ]");
    case '|': return FindLanguageEntry("| |");
    case '-': return FindLanguageEntry(IsSignAt(text, at) ? "-a" : "-");
    default: break;
    }
    // The remaining operators and "É" are each found by their single character. Digits, the point,
    // the comma and blanks have no row.
    if (IsOperatorCharacter(text[at]) || static_cast<unsigned char>(text[at]) == kEuler)
        return FindLanguageEntry(text.substr(at, 1));
    return nullptr;
}

// --- Search --------------------------------------------------------------------------------------

char LowerAscii(char c)
{
    // Only ASCII letters change; the Windows-1252 letters are mapped by BaseLettersForSearch.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The ranks of SearchRank, from the weakest match on.
constexpr int kNoMatch = 0;
// A higher rank is a better match; an empty query ranks every row as a summary match.
constexpr int kMatchInSummary = 1;
constexpr int kMatchInName = 2;
constexpr int kMatchAtNameStart = 3;
constexpr int kMatchOfWholeName = 4;

std::vector<std::string_view> Words(std::string_view text)
{
    // Splits at single blanks and skips the empty pieces between repeated blanks, so "  a  b"
    // gives "a" and "b".
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

// The rows in table order, which groups them by HelpGroup; the span views static storage and stays
// valid.
std::span<const LanguageEntry> LanguageEntries()
{
    return kEntries;
}

std::string_view LanguageHelpIntroduction()
{
    return kIntroduction;
}

std::string_view HelpGroupTitle(HelpGroup group)
{
    // Every enumerator has a title; the final return gives an empty view for a value outside them.
    switch (group) {
    case HelpGroup::Operators: return "Operatoren und Klammern";
    case HelpGroup::Elementary: return "Elementare Funktionen";
    case HelpGroup::Trigonometric: return "Trigonometrische und hyperbolische Funktionen";
    case HelpGroup::Statistical: return "Statistik, Zufall, Zeit und eigene Funktionen";
    case HelpGroup::Special: return "Spezielle Funktionen";
    case HelpGroup::ConstantsAndVariables: return "Konstanten und Variablen";
    }
    return {};
}

// Exact, case-sensitive byte comparison; row names are upper case and Windows-1252. Returns a
// pointer into the static table, or nullptr.
const LanguageEntry* FindLanguageEntry(std::string_view name)
{
    for (const LanguageEntry& entry : kEntries)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool IsBuiltin(const LanguageEntry& entry)
{
    return IsBuiltinName(entry.name);
}

// Searches only the built-in rows, comparing the position of each row's name with code; the first
// row that matches wins.
const LanguageEntry* EntryOfBuiltin(FunctionCode code)
{
    if (!BeginsName(code)) return nullptr;
    for (const LanguageEntry& entry : kEntries)
        if (IsBuiltin(entry) && PositionOfName(entry.name) == code) return &entry;
    return nullptr;
}

const LanguageEntry* EntryAtCursor(std::string_view text, std::size_t cursor)
{
    // Works on an upper-cased copy, so lower-case names in the fields find their rows.
    std::string upper(text);
    for (char& c : upper) c = UpperAscii(c);
    // A cursor past the end is moved to the end. There only cursor - 1 can match. At cursor 0,
    // cursor - 1 wraps to the largest size_t and fails the bounds test below.
    cursor = std::min(cursor, upper.size());
    // A name under the cursor or just before it (the cursor behind "SIN" of "SIN(") wins over an
    // operator or bracket there, also when it selects nothing.
    for (const std::size_t at : {cursor, cursor - 1})
        if (at < upper.size())
            if (const std::optional<std::string_view> name = NameAt(upper, at)) return EntryOfName(*name);
    // Only when neither place holds a name is the character under the cursor, then the one before
    // it, looked up as a bracket, sign or operator.
    for (const std::size_t at : {cursor, cursor - 1})
        if (at < upper.size())
            if (const LanguageEntry* entry = EntryOfCharacterAt(upper, at)) return entry;
    return nullptr;
}

std::string DomainWithCodes(const LanguageEntry& entry)
{
    // Appends " Code n: meaning." for each used code, up to the first empty slot. For example,
    // SQRT gives "x >= 0. Code 2: x < 0; Wert 0."
    std::string text(entry.domain);
    for (const CodeMeaning& code : entry.codes) {
        if (code.code == kEvalOk) break;
        text += " Code ";
        // The codes are 1, 2 and 4, so one digit always suffices.
        text += static_cast<char>('0' + code.code);
        text += ": ";
        text += code.meaning;
        text += '.';
    }
    return text;
}

std::string InsertionText(const LanguageEntry& entry)
{
    // A built-in is inserted with its opening bracket, as in "SIN(".
    if (IsBuiltin(entry)) return std::string(entry.name) + '(';
    // Operator rows insert their first character: "( )" gives "(", "-a" gives "-", and "[ ]" gives
    // "[".
    if (entry.group == HelpGroup::Operators) return std::string(entry.name.substr(0, 1));
    // Constants and variables insert their whole name, such as "PI" or "K3".
    return std::string(entry.name);
}

// The session comes by value, so an example that writes P, such as "(1;2)+P", or that draws random
// numbers changes only this copy.
Evaluation EvaluateExample(const LanguageEntry& entry, Session session, const CancelToken* cancel)
{
    // As in the fields, X is 1.
    return EvaluateExpression(session, entry.example, 1, cancel);
}

// Folds Windows-1252 text to plain lower-case letters: "Ä", "Ö", "Ü", "É" and their lower-case
// forms become a, o, u and e, "ß" becomes "ss", and ASCII letters go to lower case. The result can
// be longer than the input because of "ss", so reserve is only a hint.
std::string BaseLettersForSearch(std::string_view cp1252)
{
    std::string letters;
    letters.reserve(cp1252.size());
    for (const char c : cp1252) {
        switch (static_cast<unsigned char>(c)) {
        case 0xC4:  // Ä
        case 0xE4: letters += 'a'; break;
        case 0xD6:  // Ö
        case 0xF6: letters += 'o'; break;
        case 0xDC:  // Ü
        case 0xFC: letters += 'u'; break;
        case 0xC9:  // É
        case 0xE9: letters += 'e'; break;
        case 0xDF: letters += "ss"; break;
        default: letters += LowerAscii(c);
        }
    }
    return letters;
}

std::string FoldForSearch(std::string_view cp1252)
{
    // The spelling without umlauts: "ae", "oe" and "ue" stand for "ä", "ö" and "ü".
    std::string folded;
    // Drops every "e" that follows an a, o or u in the folded text. Because the test looks at what
    // has been kept, "aee" folds to "a". For example, "natuerlich" gives "naturlich", and
    // "Koeffizient" gives "koffizient".
    for (const char c : BaseLettersForSearch(cp1252)) {
        if (c == 'e' && !folded.empty() && (folded.back() == 'a' || folded.back() == 'o' || folded.back() == 'u'))
            continue;
        folded += c;
    }
    return folded;
}

int SearchRank(const LanguageEntry& entry, std::string_view query)
{
    // A word is found in either spelling: folded, "natuerlich" finds «natürlich»; with the base
    // letters only, "koeffizient" keeps the "e" that folding takes from «Koeffizient».
    const std::string letters = BaseLettersForSearch(query);
    const std::vector<std::string_view> words = Words(letters);
    // A query of blanks only matches every row.
    if (words.empty()) return kMatchInSummary;
    const std::string nameLetters = BaseLettersForSearch(entry.name);
    const std::string summaryLetters = BaseLettersForSearch(entry.summary);
    const std::string name = FoldForSearch(entry.name);
    const std::string summary = FoldForSearch(entry.summary);
    // Every word must be found, in the name or the summary and in either spelling; one missing
    // word rules the row out.
    for (const std::string_view word : words) {
        const std::string folded = FoldForSearch(word);
        const bool found = nameLetters.find(word) != std::string::npos || summaryLetters.find(word) != std::string::npos ||
                           name.find(folded) != std::string::npos || summary.find(folded) != std::string::npos;
        if (!found) return kNoMatch;
    }
    // Several words only ever rank as a summary match; the finer ranks below apply to a single
    // word.
    if (words.size() > 1) return kMatchInSummary;
    // A single word is ranked against the folded name. With the query "sin", the row SIN gives 4,
    // SINH gives 3, ARCSIN gives 2, and SI gives 1, because "sin" occurs only in its summary.
    const std::string word = FoldForSearch(words[0]);
    if (name == word) return kMatchOfWholeName;
    if (name.starts_with(word)) return kMatchAtNameStart;
    if (name.find(word) != std::string::npos) return kMatchInName;
    return kMatchInSummary;
}

}  // namespace quaternionen
