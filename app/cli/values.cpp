// Values given on the command line, and the fault's message.
#include <cctype>
#include <limits>
#include <string>

#include "app/cli/commands.h"
#include "calculator/calculation.h"
#include "core/encoding.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

// kEvalOk, and any code not named here, gives the plain word "error".
const char* CodeInWords(EvalErrorCode code)
{
    switch (code) {
    case kEvalSyntax: return "syntax error";
    case kEvalArithmetic: return "arithmetic or domain error";
    case kEvalTooLarge: return "value too large or failed special function";
    case kEvalOk: break;
    }
    return "error";
}

// A nesting overflow has no useful position, so it is reported before any position is computed.
// Otherwise the place is counted in characters as typed. The position of the end less one is taken
// as the last character's position, and anything beyond it reads "at the end".
std::string ErrorPlace(std::string_view utf8, const Evaluation& evaluation)
{
    if (evaluation.nestedTooDeeply) return "(nested too deeply)";
    const std::int32_t position = TypedCharacterPosition(utf8, evaluation.position);
    const std::int32_t characters = TypedCharacterPosition(utf8, std::numeric_limits<std::int32_t>::max()) - 1;
    if (position > characters) return "at the end";
    return "at character " + std::to_string(position);
}

bool IsUnknownOption(std::string_view arg)
{
    // Only a dash followed by a letter can be an unknown option, so "-2", "-" and "--x" are never
    // refused here. Even then, an argument that reads as a field without an error code, through a
    // fresh Session, stays a value.
    if (arg.size() < 2 || arg[0] != '-' || !std::isalpha(static_cast<unsigned char>(arg[1]))) return false;
    return std::holds_alternative<UsageProblem>(ReadValueLikeAField(Session{}, arg));
}

std::string FaultMessageUtf8(FaultKind kind)
{
    return Cp1252ToUtf8(FaultMessage(kind));
}

std::variant<double, UsageProblem> ReadValueLikeAField(const Session& session, std::string_view utf8)
{
    // Reading a value works on a copy, so the caller's session, P included, is left unchanged.
    Session copy = session;
    try {
        const Evaluation value = ReadField(copy, Utf8ToCp1252(utf8));
        if (value.code == kEvalOk) return value.value;
        return UsageProblem{"error code " + std::to_string(value.code) + " (" + CodeInWords(value.code) + ")"};
    } catch (const FloatFault& fault) {
        return UsageProblem{FaultMessageUtf8(fault.kind)};
    }
}

}  // namespace quaternionen
