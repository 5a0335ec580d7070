// Numbers in and out of the command line.
#include <charconv>
#include <cstdint>
#include <string>

#include "calculator/calculation.h"
#include "app/cli/commands.h"
#include "core/encoding.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

const char* CodeMeaning(std::uint8_t code)
{
    switch (code) {
    case kEvalSyntax: return "syntax error";
    case kEvalArithmetic: return "arithmetic or domain error";
    case kEvalTooLarge: return "value too large or failed special function";
    default: return "error";
    }
}

}  // namespace

std::string ReadXValue(const Session& session, std::string_view utf8, double& x)
{
    Session copy = session;
    std::string problem;
    try {
        const Evaluation value = ReadField(copy, Utf8ToCp1252(utf8));
        if (value.code == kEvalOk)
            x = value.value;
        else
            problem = "error code " + std::to_string(value.code) + " (" + CodeMeaning(value.code) + ")";
    } catch (const FloatFault& fault) {
        problem = Cp1252ToUtf8(FaultText(fault.kind)) + ".";
    }
    if (problem.empty()) return {};
    return "--x \"" + std::string(utf8) + "\" is no value: " + problem;
}
