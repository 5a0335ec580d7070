// The description table of the language: an entry for every name the language knows, examples
// whose values are those of the functions they describe, the entry at a field's cursor as the
// interpreter finds the name there, and the search that folds case and umlauts.
#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "eval_lines.h"
#include "interpreter/builtins.h"
#include "interpreter/language_help.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

std::vector<std::string_view> NamesOfBuiltins()
{
    std::vector<std::string_view> names;
    std::size_t start = 0;
    while (start < kBuiltinNames.size()) {
        const std::size_t end = std::min(kBuiltinNames.find(' ', start), kBuiltinNames.size());
        names.push_back(kBuiltinNames.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

TEST(LanguageTable, EveryBuiltinNameHasItsEntry)
{
    const std::vector<std::string_view> names = NamesOfBuiltins();
    ASSERT_EQ(names.size(), 69u);
    for (const std::string_view name : names) {
        const LanguageEntry* entry = FindLanguageEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(IsBuiltin(*entry)) << name;
        EXPECT_NE(entry->group, HelpGroup::Operators) << name;
        EXPECT_NE(entry->group, HelpGroup::ConstantsAndVariables) << name;
        EXPECT_EQ(entry->call.substr(0, name.size() + 1), std::string(name) + '(') << name;
        EXPECT_EQ(EntryOfBuiltin(PositionOfName(name)), entry) << name;
    }
    const auto builtins = std::count_if(LanguageEntries().begin(), LanguageEntries().end(),
                                        [](const LanguageEntry& entry) { return IsBuiltin(entry); });
    EXPECT_EQ(builtins, 69);
}

// The fourteen operators, the brackets, the sign, the constants and the variables.
TEST(LanguageTable, EveryOtherPartOfTheLanguageHasItsEntry)
{
    const char* const operators[] = {"+", "-", "*", "\xB7", "/", "%", "~", "^", "\\", "&", "#", "<", ">", ";"};
    for (const char* name : operators) {
        const LanguageEntry* entry = FindLanguageEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->group, HelpGroup::Operators) << name;
    }
    for (const char* name : {"( )", "[ ]", "| |", "-a"}) {
        const LanguageEntry* entry = FindLanguageEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->group, HelpGroup::Operators) << name;
    }
    for (const char* name : {"PI", "PHI", "\xC9", "X", "P", "Q", "R", "K1", "K2", "K3", "K4", "K5"}) {
        const LanguageEntry* entry = FindLanguageEntry(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->group, HelpGroup::ConstantsAndVariables) << name;
    }
    EXPECT_EQ(LanguageEntries().size(), 69u + 18 + 12);
}

TEST(LanguageTable, GroupsComeInTheirOrderAndHaveTitles)
{
    const std::span<const LanguageEntry> entries = LanguageEntries();
    EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                               [](const LanguageEntry& a, const LanguageEntry& b) { return a.group < b.group; }));
    std::set<std::string_view> titles;
    for (const HelpGroup group : kHelpGroups) {
        const auto inGroup = [group](const LanguageEntry& entry) { return entry.group == group; };
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), inGroup));
        titles.insert(HelpGroupTitle(group));
    }
    EXPECT_EQ(titles.size(), kHelpGroups.size());
    EXPECT_EQ(HelpGroupTitle(HelpGroup::Elementary), "Elementare Funktionen");
}

// Each example evaluated in a fresh session, as the command line shows it, against the value of the
// function it describes. The values are the doubles nearest to the exact ones, as
// reference/make_language_help_values.py prints them from mpmath (sin 1, Si(1), J0(1), ...); where
// the method itself is approximate, the tolerance is the accuracy its routine states (see the
// tables' comments below). The decimal factors of LG and LD and the divisor of GAUSS are part of
// the exact value.
struct ExampleCase {
    const char* name;   // of the case
    const char* entry;  // the entry's name
    double value;
    double tolerance;
    std::uint8_t code = kEvalOk;
};

std::ostream& operator<<(std::ostream& out, const ExampleCase& c)
{
    return out << c.name;
}

class LanguageExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(LanguageExample, GivesTheValueOfWhatItDescribes)
{
    const ExampleCase& c = GetParam();
    const LanguageEntry* entry = FindLanguageEntry(c.entry);
    ASSERT_NE(entry, nullptr);
    const Evaluation result = EvaluateExample(*entry, Session{});
    EXPECT_EQ(result.code, c.code) << entry->example;
    if (c.tolerance == 0)
        EXPECT_EQ(result.value, c.value) << entry->example;
    else
        EXPECT_NEAR(result.value, c.value, c.tolerance) << entry->example;
    // The text is the same that a field or quaternionen-cli --eval reads.
    EXPECT_EQ(EvaluateAlone(entry->example).value, result.value);
}

const ExampleCase kOperatorExamples[] = {
    {"Plus", "+", 5, 0},
    {"Minus", "-", 5, 0},
    {"Star", "*", 42, 0},
    {"Dot", "\xB7", 42, 0},
    {"Slash", "/", 3.5, 0},
    {"Percent", "%", 1, 0},
    {"Tilde", "~", 10, 0},
    {"Caret", "^", 1024, 0},
    {"Backslash", "\\", 3, 0},
    {"Ampersand", "&", 5, 0},
    {"Hash", "#", 4, 0},
    {"Less", "<", 3, 0},
    {"Greater", ">", 5, 0},
    {"Semicolon", ";", 3, 0},
    {"Parentheses", "( )", 14, 0},
    {"SquareBrackets", "[ ]", -3, 0},
    {"Bars", "| |", 3, 0},
    {"Sign", "-a", -4, 0},
};
INSTANTIATE_TEST_SUITE_P(Operators, LanguageExample, ::testing::ValuesIn(kOperatorExamples), NameField());

const ExampleCase kElementaryExamples[] = {
    {"SQR", "SQR", 9, 0},
    {"SQRT", "SQRT", 1.4142135623730951, 0},
    {"WURZEL", "WURZEL", 1.5, 0},
    {"WURZEL3", "WURZEL3", 3, 0},
    {"W3", "W3", -2, 0},
    {"WURZEL4", "WURZEL4", 2, 0},
    {"W4", "W4", 3, 0},
    {"WP", "WP", 2, 0},
    {"EXP", "EXP", 2.718281828459045, 0},
    {"EHOCH", "EHOCH", 7.38905609893065, 0},
    {"EXPP", "EXPP", 8, 0},
    {"LN", "LN", 2.302585092994046, 0},
    {"LG", "LG", 3.0000000000003326, 0},  // ln(1000)·0.4342944819033
    {"LD", "LD", 3.000000000000076, 0},   // ln(8)·1.442695040889
    {"LOG", "LOG", 3, 0},
    {"ABS", "ABS", 2.5, 0},
    {"INT", "INT", -3, 0},
    {"FRAC", "FRAC", -0.25, 0},
    {"SGN", "SGN", -1, 0},
    {"VORZEICHEN", "VORZEICHEN", 1, 0},
    {"HEAVISIDE", "HEAVISIDE", 0.5, 0},
};
INSTANTIATE_TEST_SUITE_P(Elementary, LanguageExample, ::testing::ValuesIn(kElementaryExamples), NameField());

// TANW rounds its angle to a double first: 60° is π/3 within half a unit in the last place
// (1.1e-16), and the tangent's slope 4 there makes that up to 4.4e-16, plus the final rounding.
const ExampleCase kTrigonometricExamples[] = {
    {"SIN", "SIN", 1, 0},
    {"COS", "COS", -1, 0},
    {"TAN", "TAN", 1.5574077246549023, 0},
    {"COT", "COT", 0.6420926159343308, 0},
    {"SEC", "SEC", -1, 0},
    {"CSC", "CSC", 1, 0},
    {"SINW", "SINW", 0.5, 0},
    {"COSW", "COSW", 0.5, 0},
    {"TANW", "TANW", 1.7320508075688772, 6e-16},
    {"COTW", "COTW", 1, 0},
    {"ARCSIN", "ARCSIN", 1.5707963267948966, 0},
    {"ARCCOS", "ARCCOS", 3.141592653589793, 0},
    {"ARCTAN", "ARCTAN", 0.7853981633974483, 0},
    {"ARCCOT", "ARCCOT", -0.7853981633974483, 0},
    {"ARCSEC", "ARCSEC", 1.0471975511965979, 0},
    {"ARCCSC", "ARCCSC", 0.5235987755982989, 0},
    {"ARCTANW", "ARCTANW", 2.356194490192345, 0},
    {"ARCSINW", "ARCSINW", 2.0943951023931957, 0},
    {"SINH", "SINH", 1.1752011936438014, 0},
    {"COSH", "COSH", 1.5430806348152437, 0},
    {"TANH", "TANH", 0.7615941559557649, 0},
    {"ARSINH", "ARSINH", 0.881373587019543, 0},
    {"ARCOSH", "ARCOSH", 1.3169578969248168, 0},
    {"ARTANH", "ARTANH", 0.5493061443340549, 0},
};
INSTANTIATE_TEST_SUITE_P(Trigonometric, LanguageExample, ::testing::ValuesIn(kTrigonometricExamples), NameField());

// GSUMME is within 3e-5 of the normal distribution function Φ(1); the first draw of MCARLO(6) from
// the start state: the state becomes 1, and ⌊1·6/2^32⌋ = 0. The user functions are empty.
const ExampleCase kStatisticalExamples[] = {
    {"GAUSS", "GAUSS", 0.39894228040143276, 0},  // 1/2.506628274631
    {"GSUMME", "GSUMME", 0.8413447460685429, 3e-5},
    {"MCARLO", "MCARLO", 0, 0},
    {"TIME", "TIME", 1.5, 0},
    {"F1", "F1", 0, 0, kEvalSyntax},
    {"F2", "F2", 0, 0, kEvalSyntax},
    {"F3", "F3", 0, 0, kEvalSyntax},
    {"F4", "F4", 0, 0, kEvalSyntax},
    {"F5", "F5", 0, 0, kEvalSyntax},
};
INSTANTIATE_TEST_SUITE_P(Statistical, LanguageExample, ::testing::ValuesIn(kStatisticalExamples), NameField());

// Tolerances are the routines' accuracy: Γ 3e-7 relative (24 and, for B(2, 3) = 1/12, three
// values of Γ), ln Γ 2.1e-10 above 10, the series of Si, Ci and Ei stop at terms below 1e-4 (Ci's
// Euler constant adds 4.4e-6), the Bessel fits 1e-8, the Airy series 5e-8 of its terms.
const ExampleCase kSpecialExamples[] = {
    {"GAMMA", "GAMMA", 24, 24 * 3e-7},
    {"GAMMALN", "GAMMALN", 12.801827480081469, 2.2e-10},  // ln 9!
    {"DIGAMMA", "DIGAMMA", -0.5772156649015329, 0},       // −γ
    {"BETA", "BETA", 1.0 / 12, 1.0 / 12 * 1e-6},
    {"SI", "SI", 0.946083070367183, 1e-4},
    {"CI", "CI", 0.33740392290096816, 1e-4 + 4.4e-6},
    {"EI", "EI", 1.8951178163559368, 1e-4},
    {"BESSJ0", "BESSJ0", 0.7651976865579666, 1e-8},
    {"BESSJ1", "BESSJ1", 0.4400505857449335, 1e-8},
    {"AI", "AI", 0.3550280538878172, 2e-8},
    {"BI", "BI", 0.6149266274460007, 3.1e-8},
    {"SN", "SN", 0.8414709848078965, 0},  // sin 1
    {"CN", "CN", 0.5403023058681398, 0},  // cos 1
    {"DN", "DN", 1, 0},
    {"EULERPHI", "EULERPHI", 4, 0},  // 1, 5, 7, 11
};
INSTANTIATE_TEST_SUITE_P(Special, LanguageExample, ::testing::ValuesIn(kSpecialExamples), NameField());

const ExampleCase kConstantExamples[] = {
    {"PI", "PI", 3.141592653589793, 0},
    {"PHI", "PHI", 1.618033988749895, 0},
    {"EulerE", "\xC9", 2.718281828459045, 0},
    {"X", "X", 2, 0},
    {"P", "P", 7, 0},
    {"Q", "Q", 0, 0},
    {"R", "R", 0, 0},
    {"K1", "K1", 0, 0},
    {"K2", "K2", 0, 0},
    {"K3", "K3", 0, 0},
    {"K4", "K4", 0, 0},
    {"K5", "K5", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Constants, LanguageExample, ::testing::ValuesIn(kConstantExamples), NameField());

// Every entry has its example case above, so that a new entry cannot come without one.
TEST(LanguageTable, EveryExampleIsChecked)
{
    std::multiset<std::string_view> checked;
    for (const std::span<const ExampleCase> cases :
         {std::span<const ExampleCase>(kOperatorExamples), std::span<const ExampleCase>(kElementaryExamples),
          std::span<const ExampleCase>(kTrigonometricExamples), std::span<const ExampleCase>(kStatisticalExamples),
          std::span<const ExampleCase>(kSpecialExamples), std::span<const ExampleCase>(kConstantExamples)})
        for (const ExampleCase& c : cases) checked.insert(c.entry);
    for (const LanguageEntry& entry : LanguageEntries()) EXPECT_EQ(checked.count(entry.name), 1u) << entry.name;
    EXPECT_EQ(checked.size(), LanguageEntries().size());
}

// Only the user functions, whose texts are always empty, give an example with an error code.
TEST(LanguageTable, ExamplesOfEverythingElseGiveNoCode)
{
    for (const LanguageEntry& entry : LanguageEntries()) {
        const bool userFunction = entry.name.size() == 2 && entry.name[0] == 'F';
        EXPECT_EQ(EvaluateExample(entry, Session{}).code, userFunction ? kEvalSyntax : kEvalOk) << entry.name;
    }
}

TEST(LanguageTable, ExampleRunsOnTheSessionGiven)
{
    Session session;
    session.p = 2;
    // LOG(16) without its own ";" takes the base from the session.
    LanguageEntry logOf16 = *FindLanguageEntry("LOG");
    logOf16.example = "LOG(16)";
    EXPECT_EQ(EvaluateExample(logOf16, session).value, 4);
    // The example's ";" sets P in the copy only.
    EXPECT_EQ(EvaluateExample(*FindLanguageEntry("P"), session).value, 7);
    EXPECT_EQ(session.p, 2);
}

// --- The entry at a field's cursor ----------------------------------------------------------------

struct CursorCase {
    const char* name;
    const char* text;
    std::size_t cursor;
    const char* entry;  // nullptr for none
};

std::ostream& operator<<(std::ostream& out, const CursorCase& c)
{
    return out << c.name;
}

class EntryAtCursorTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(EntryAtCursorTest, FindsWhatTheLanguageFinds)
{
    const CursorCase& c = GetParam();
    const LanguageEntry* entry = EntryAtCursor(c.text, c.cursor);
    if (c.entry == nullptr) {
        EXPECT_EQ(entry, nullptr) << (entry != nullptr ? entry->name : "");
    } else {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, c.entry);
    }
}

const CursorCase kCursorCases[] = {
    {"OnTheFirstLetter", "SIN(1)", 0, "SIN"},
    {"InsideTheName", "2*COSH(1)", 4, "COSH"},
    {"BehindTheNameBeforeItsBracket", "SIN(1)", 3, "SIN"},
    {"AtTheEndOfAName", "1+SIN", 5, "SIN"},
    {"LowerCaseAsTheFieldsRead", "wurzel(2)", 2, "WURZEL"},
    {"ContainedNameStandsFirst", "SI(1)", 1, "SI"},
    {"LongerName", "GAMMALN(3)", 6, "GAMMALN"},
    {"DigitInTheName", "2*W3(8)", 4, "W3"},
    // A leading part selects the first entry that begins with it, as in the language.
    {"WSelectsWurzel", "W(9)", 1, "WURZEL"},
    {"SSelectsSqr", "S(3)", 0, "SQR"},
    {"ArSelectsArccos", "AR(1)", 1, "ARCCOS"},
    {"TiSelectsTime", "TI(25)", 0, "TIME"},
    {"FSelectsF1", "F(2)", 0, "F1"},
    {"GammalSelectsGammaln", "GAMMAL(3)", 3, "GAMMALN"},
    // A text inside an entry selects nothing, nor does an unknown name.
    {"BInsideAbs", "B(1)", 0, nullptr},
    {"NameThatSelectsNothingBeforeItsBracket", "B(1)", 1, nullptr},
    {"HeInsideVorzeichen", "HE(1)", 1, nullptr},
    {"UnknownName", "SINX(1)", 2, nullptr},
    {"DigitMakesAnUnknownName", "SIN2(1)", 1, nullptr},
    // P, X, Q, R and K are read before any built-in.
    {"Pi", "2*PI", 3, "PI"},
    {"Phi", "PHI", 3, "PHI"},
    {"VariableP", "P+1", 0, "P"},
    {"VariableX", "x", 1, "X"},
    {"VariableK3", "K3", 0, "K3"},
    {"KWithAnotherCharacter", "K9", 0, nullptr},
    {"EulerE", "2*\xC9", 2, "\xC9"},
    // Operators and brackets where no name stands.
    {"OperatorUnderTheCursor", "2+3", 1, "+"},
    {"OperatorBeforeTheCursor", "2+3", 2, "+"},
    {"Dot", "6\xB7" "7", 1, "\xB7"},
    {"Backslash", "27\\3", 2, "\\"},
    {"SignAtTheStart", "-2^2", 0, "-a"},
    {"SignAfterAnOperator", "5--3", 2, "-a"},
    {"MinusBetweenOperands", "5--3", 1, "-"},
    {"SignAfterAnOpeningBar", "|-3|", 1, "-a"},
    {"MinusAfterAClosingBar", "|3|-2", 3, "-"},
    {"ClosingBracket", "(1+2)", 5, "( )"},
    {"SquareBracket", "[2,5]", 0, "[ ]"},
    // A number is no name; the operator next to it still counts.
    {"OnANumber", "12", 1, nullptr},
    {"NumberInFrontOfAName", "2SIN(1)", 0, nullptr},
    {"EmptyText", "", 0, nullptr},
    {"CursorBeyondTheEnd", "SIN", 9, "SIN"},
};
INSTANTIATE_TEST_SUITE_P(Cursor, EntryAtCursorTest, ::testing::ValuesIn(kCursorCases), NameField());

// For every leading part of every built-in name, the entry found at the cursor computes what the
// interpreter computes for that text: "W(0,5)" gives WURZEL(0,5), and a part that selects nothing
// ("B(0,5)") is a syntax error with the value 0.
TEST(EntryAtCursor, AgreesWithTheInterpreterOnEveryLeadingPart)
{
    for (const std::string_view name : NamesOfBuiltins()) {
        for (std::size_t length = 1; length <= name.size(); ++length) {
            const std::string part(name.substr(0, length));
            const Evaluation typed = EvaluateAlone(part + "(0,5)");
            const LanguageEntry* entry = EntryAtCursor(part + "(0,5)", length);
            if (entry == nullptr) {
                EXPECT_EQ(typed.code, kEvalSyntax) << part;
                EXPECT_EQ(typed.value, 0) << part;
                continue;
            }
            const Evaluation named = EvaluateAlone(std::string(entry->name) + "(0,5)");
            EXPECT_EQ(typed.value, named.value) << part << " as " << entry->name;
            EXPECT_EQ(typed.code, named.code) << part << " as " << entry->name;
        }
    }
}

// --- Texts -----------------------------------------------------------------------------------------

TEST(LanguageTable, DomainWithTheMeaningOfEachCode)
{
    EXPECT_EQ(DomainWithCodes(*FindLanguageEntry("SQRT")), "x >= 0. Code 2: x < 0; Wert 0.");
    EXPECT_EQ(DomainWithCodes(*FindLanguageEntry("ABS")), "F\xFCr alle x.");
    const std::string power = DomainWithCodes(*FindLanguageEntry("^"));
    EXPECT_NE(power.find(" Code 2: "), std::string::npos);
    EXPECT_NE(power.find(" Code 4: "), std::string::npos);
    EXPECT_LT(power.find(" Code 2: "), power.find(" Code 4: "));
}

TEST(LanguageTable, InsertionTexts)
{
    EXPECT_EQ(InsertionText(*FindLanguageEntry("WURZEL")), "WURZEL(");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("W3")), "W3(");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("( )")), "(");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("| |")), "|");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("-a")), "-");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("\xB7")), "\xB7");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("PHI")), "PHI");
    EXPECT_EQ(InsertionText(*FindLanguageEntry("K2")), "K2");
}

// Every call form of a built-in starts with its insertion, and every example uses what it explains.
TEST(LanguageTable, CallsAndExamplesUseTheirEntry)
{
    for (const LanguageEntry& entry : LanguageEntries()) {
        const std::string insertion = InsertionText(entry);
        if (IsBuiltin(entry)) {
            EXPECT_TRUE(entry.call.starts_with(insertion)) << entry.name;
        }
        if (entry.group == HelpGroup::ConstantsAndVariables)
            EXPECT_NE(entry.example.find(entry.name), std::string_view::npos) << entry.name;
        else
            EXPECT_NE(entry.example.find(insertion), std::string_view::npos) << entry.name;
    }
}

// --- Search ----------------------------------------------------------------------------------------

TEST(SearchFolding, FoldsCaseAndUmlauts)
{
    EXPECT_EQ(FoldForSearch("Wurzel"), "wurzel");
    EXPECT_EQ(FoldForSearch("WURZEL"), "wurzel");
    EXPECT_EQ(FoldForSearch("nat\xFCrlich"), "naturlich");
    EXPECT_EQ(FoldForSearch("natuerlich"), "naturlich");
    EXPECT_EQ(FoldForSearch("NAT\xDC" "RLICH"), "naturlich");
    EXPECT_EQ(FoldForSearch("gr\xF6\xDF" "te"), "grosste");
    EXPECT_EQ(FoldForSearch("groesste"), "grosste");
    EXPECT_EQ(FoldForSearch("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"), "aouaouss");
    EXPECT_EQ(FoldForSearch("Gau\xDF"), "gauss");
    EXPECT_EQ(FoldForSearch("\xC9"), "e");
    EXPECT_EQ(BaseLettersForSearch("Koeffizient Gr\xF6\xDF" "e"), "koeffizient grosse");
}

std::set<std::string_view> Found(std::string_view query)
{
    std::set<std::string_view> names;
    for (const LanguageEntry& entry : LanguageEntries())
        if (SearchRank(entry, query) > 0) names.insert(entry.name);
    return names;
}

const LanguageEntry* BestMatch(std::string_view query)
{
    const LanguageEntry* best = nullptr;
    int bestRank = 0;
    for (const LanguageEntry& entry : LanguageEntries()) {
        const int rank = SearchRank(entry, query);
        if (rank > bestRank) {
            best = &entry;
            bestRank = rank;
        }
    }
    return best;
}

struct SearchCase {
    const char* name;
    std::vector<const char*> spellings;  // all find the same entries
    std::vector<const char*> found;      // among them
    std::vector<const char*> notFound;
    const char* best;  // the best match, found first
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c)
{
    return out << c.name;
}

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsTheSameWhateverTheSpelling)
{
    const SearchCase& c = GetParam();
    const std::set<std::string_view> found = Found(c.spellings.front());
    for (const char* spelling : c.spellings) {
        EXPECT_EQ(Found(spelling), found) << spelling;
        const LanguageEntry* best = BestMatch(spelling);
        ASSERT_NE(best, nullptr) << spelling;
        EXPECT_EQ(best->name, c.best) << spelling;
    }
    for (const char* name : c.found) EXPECT_EQ(found.count(name), 1u) << name;
    for (const char* name : c.notFound) EXPECT_EQ(found.count(name), 0u) << name;
}

const SearchCase kSearchCases[] = {
    {"GermanName",
     {"wurzel", "Wurzel", "WURZEL"},
     {"WURZEL", "WURZEL3", "WURZEL4", "SQRT", "W3", "W4", "WP", "\\"},
     {"SQR", "LN"},
     "WURZEL"},
    {"PlainName", {"sqrt", "SQRT", "Sqrt"}, {"SQRT", "WURZEL"}, {"SQR", "LN"}, "SQRT"},
    {"NameAndItsLongerNames", {"sin", "SIN"}, {"SIN", "SINH", "SINW", "ARCSIN", "ARSINH", "SI"}, {"EXP", "LN"}, "SIN"},
    {"UmlautInTheSummary",
     {"nat\xFCrlich", "natuerlich", "naturlich", "NAT\xDC" "RLICH", "Nat\xFC" "rlich"},
     {"LN", "GAMMALN"},
     {"LG"},
     "LN"},
    {"SharpS",
     {"gr\xF6\xDF" "te", "groesste", "grosste", "GR\xD6\xDF" "TE"},
     {"INT", "[ ]"},
     {"FRAC"},
     "[ ]"},
    {"SharpSInANameAndASummary", {"Gau\xDF", "gauss", "GAUSS"}, {"GAUSS", "GSUMME"}, {"SIN"}, "GAUSS"},
    {"SeveralWords", {"zweite wert", "Zweite  Wert"}, {";"}, {"LOG"}, ";"},
    {"Operator", {"~"}, {"~"}, {"+"}, "~"},
    // "oe" that is no umlaut: folded alone, «Koeffizient» would lose its "e".
    {"PartOfAWordWithOe", {"effizient", "koeffizient", "KOEFFIZIENT"}, {"~"}, {"+"}, "~"},
    {"Constant", {"kreiszahl", "KREISZAHL"}, {"PI"}, {"PHI"}, "PI"},
};
INSTANTIATE_TEST_SUITE_P(Search, SearchTest, ::testing::ValuesIn(kSearchCases), NameField());

TEST(Search, NothingFoundAndEverythingForAnEmptyText)
{
    EXPECT_TRUE(Found("qqq").empty());
    EXPECT_EQ(Found("").size(), LanguageEntries().size());
    EXPECT_EQ(Found("  ").size(), LanguageEntries().size());
}

}  // namespace
