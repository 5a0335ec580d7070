// Values given on the command line, and the fault's message.
#include <string>

#include "app/cli/commands.h"
#include "calculator/calculation.h"
#include "core/encoding.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

const char* CodeMeaning(EvalErrorCode code)
{
    switch (code) {
    case kEvalSyntax: return "syntax error";
    case kEvalArithmetic: return "arithmetic or domain error";
    case kEvalTooLarge: return "value too large or failed special function";
    case kEvalOk: break;
    }
    return "error";
}

}  // namespace

std::string FaultMessageUtf8(FaultKind kind)
{
    return Cp1252ToUtf8(FaultMessage(kind));
}

std::variant<double, UsageProblem> ReadValueLikeAField(const Session& session, std::string_view utf8)
{
    Session copy = session;
    try {
        const Evaluation value = ReadField(copy, Utf8ToCp1252(utf8));
        if (value.code == kEvalOk) return value.value;
        return UsageProblem{"error code " + std::to_string(value.code) + " (" + CodeMeaning(value.code) + ")"};
    } catch (const FloatFault& fault) {
        return UsageProblem{FaultMessageUtf8(fault.kind)};
    }
}

}  // namespace quaternionen
