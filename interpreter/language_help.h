// The description of the expression language for its users: every built-in, operator, bracket,
// constant and variable with how it is written, what it does, where it is defined, what each error
// code means for it and an example. The window's help, quaternionen-cli --functions and the man
// page's list of functions all come from this one table. Texts are German, in Windows-1252.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/cancel.h"
#include "interpreter/interpreter.h"
#include "interpreter/session.h"

namespace quaternionen {

// The groups of the table, in the order in which it lists them.
enum class HelpGroup : std::uint8_t {
    Operators,      // binary operators, brackets and the sign
    Elementary,     // powers, roots, exponentials, logarithms, rounding and sign
    Trigonometric,  // circular and hyperbolic functions and their inverses
    Statistical,    // normal distribution, random numbers, time and the user functions
    Special,        // gamma, integrals, Bessel, Airy, Jacobi and the totient
    ConstantsAndVariables,
};

inline constexpr std::array<HelpGroup, 6> kHelpGroups = {
    HelpGroup::Operators,   HelpGroup::Elementary, HelpGroup::Trigonometric,
    HelpGroup::Statistical, HelpGroup::Special,    HelpGroup::ConstantsAndVariables,
};

// The heading of a group ("Elementare Funktionen").
std::string_view HelpGroupTitle(HelpGroup group);

// What one error code means for one entry ("x < 0; Wert 0").
struct CodeMeaning {
    std::uint8_t code = kEvalOk;  // kEvalOk marks an unused place
    std::string_view meaning;
};

inline constexpr std::size_t kMostCodesPerEntry = 2;

struct LanguageEntry {
    std::string_view name;     // as written in a field: "WURZEL", "+", "( )", "PI", "K1"
    HelpGroup group;
    std::string_view call;     // "WURZEL(x)", "a + b"
    std::string_view summary;  // one line
    std::string_view domain;   // where it is defined, and what else a user has to know
    std::array<CodeMeaning, kMostCodesPerEntry> codes;
    std::string_view example;  // a field text that uses it
};

// The whole table: grouped in the order of kHelpGroups, one entry per name of kBuiltinNames
// (aliases such as WURZEL and SQRT each have their own), per operator, bracket pair, the sign,
// constant and variable.
std::span<const LanguageEntry> LanguageEntries();

// The general rules that hold for every entry: the error codes, the cap at 10^10, capitals.
std::string_view LanguageHelpIntroduction();

// Whether the entry is one of the built-in functions, whose names the interpreter looks up.
bool IsBuiltin(const LanguageEntry& entry);

// The entry of exactly this name, or nullptr.
const LanguageEntry* FindLanguageEntry(std::string_view name);

// The entry of the built-in with this function code (the position in the built-in name list at
// which its name begins), or nullptr.
const LanguageEntry* EntryOfBuiltin(std::int32_t code);

// The entry for what stands at the cursor of a field's text (Windows-1252, as typed; cursor 0 to
// text.size(), between characters): the name under or just before the cursor as the interpreter
// reads it (upper-cased as the fields are; a built-in through the language's own lookup, so "W"
// gives WURZEL and "B" nothing), otherwise the operator or bracket there. nullptr when there is
// none, for example on a number.
const LanguageEntry* EntryAtCursor(std::string_view text, std::size_t cursor);

// The domain followed by the meaning of each code: "x >= 0. Code 2: x < 0; Wert 0."
std::string DomainWithCodes(const LanguageEntry& entry);

// What a field receives when the entry is inserted: a built-in's name with its opening bracket
// ("WURZEL("), an operator or opening bracket alone, a constant's or variable's name.
std::string InsertionText(const LanguageEntry& entry);

// The example evaluated as a field is, with X = 1, on the session given, which is a copy: P and the
// random state of the caller's session stay as they were. Faults and a cancel pass on as in
// EvaluateExpression.
Evaluation EvaluateExample(const LanguageEntry& entry, Session session, const CancelToken* cancel = nullptr);

// --- Search ------------------------------------------------------------------------------------

// A Windows-1252 text folded for the search: lower case; ä, ö, ü, é become a, o, u, e and ß
// becomes ss; then ae, oe and ue become a, o and u. So «Wurzel», «WURZEL» and «wurzel» fold
// alike, and so do «natürlich», «natuerlich» and «naturlich».
std::string FoldForSearch(std::string_view cp1252);
// The first step of that alone: lower case and the umlauts' base letters, «Koeffizient» keeping
// its "oe".
std::string BaseLettersForSearch(std::string_view cp1252);

// How well the entry matches a search text (Windows-1252, folded here): 0 not at all; otherwise
// higher is better, from a match in the summary to the whole name. Every word of the search text
// must occur in the name or the summary, folded or in base letters; an empty search matches
// everything.
int SearchRank(const LanguageEntry& entry, std::string_view query);

}  // namespace quaternionen
