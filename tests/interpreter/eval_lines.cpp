/*
 * Feeds test texts to EvaluateExpression: EvaluateAlone gives one text a fresh Session, while
 * EvaluateLines runs a whole list through one shared Session, so P and the random generator carry
 * over, and turns each result or FloatFault into one line.
 */
#include "eval_lines.h"

#include <charconv>

#include "core/encoding.h"
#include "core/runtime.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

Evaluation EvaluateAlone(std::string_view text, double x)
{
    Session session;
    return EvaluateExpression(session, text, x);
}

std::vector<std::string> EvaluateLines(const std::vector<std::string>& expressions, double x)
{
    Session session;
    std::vector<std::string> lines;
    for (const std::string& expression : expressions) {
        try {
            const Evaluation result = EvaluateExpression(session, Utf8ToCp1252(expression), x);
            char number[32];
            // to_chars without a format writes the shortest text that reads back as the same
            // double, so "2.718281828459045" rather than a fixed number of digits.
            const auto end = std::to_chars(number, number + sizeof number, result.value).ptr;
            lines.push_back(std::string(number, end) + '\t' + std::to_string(result.code));
        } catch (const FloatFault& fault) {
            lines.push_back("fault\t" + Cp1252ToUtf8(FaultText(fault.kind)));
        }
    }
    return lines;
}
