// Numbers in and out of the command line.
#include <charconv>
#include <cstdint>
#include <string>

#include "calculator/calculation.h"
#include "app/cli/commands.h"
#include "core/encoding.h"
#include "interpreter/builtins.h"
#include "interpreter/interpreter.h"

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

std::string ReadXValue(std::string_view utf8, double& x)
{
    const double savedP = P;
    const std::uint32_t savedRandomState = RandomState;
    std::string problem;
    try {
        const double value = ReadInput(Utf8ToCp1252(utf8));
        if (EvalError == kEvalOk)
            x = value;
        else
            problem = "error code " + std::to_string(EvalError) + " (" + CodeMeaning(EvalError) + ")";
    } catch (const FloatFault& fault) {
        problem = Cp1252ToUtf8(FaultText(fault.kind)) + ".";
    }
    P = savedP;
    RandomState = savedRandomState;
    if (problem.empty()) return {};
    return "--x \"" + std::string(utf8) + "\" is no value: " + problem;
}
