// quaternionen-cli --eval [--x VALUE] EXPR...
// quaternionen-cli --eval --stdin [--x VALUE]
// Evaluates each expression (argument, or line of standard input) in order in this one process, so
// P carries over. One line each: the value as the shortest decimal that reads back as the same
// double, a TAB and the error code; or "fault", a TAB and the fault's message.
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli/commands.h"
#include "core/encoding.h"
#include "core/runtime.h"
#include "interpreter/interpreter.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;

constexpr char kUsage[] = "usage: quaternionen-cli --eval [--x VALUE] EXPR...\n"
                          "       quaternionen-cli --eval --stdin [--x VALUE]\n";

// The value of X when --x is not given, as in the input fields.
constexpr double kDefaultX = 1;

struct EvalOptions {
    double x = kDefaultX;
    bool fromStdin = false;
    std::vector<std::string> expressions;
};

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "quaternionen-cli --eval: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

bool ParseNumber(std::string_view text, double& value)
{
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc{} && end == text.data() + text.size() && std::isfinite(value);
}

// Options come first; "--" ends them, so that an expression may itself begin with "--".
// Returns an empty text on success, otherwise what is wrong.
std::string ParseOptions(int argc, char** argv, EvalOptions& options)
{
    int i = 0;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.substr(0, 2) != "--") break;
        if (arg == "--stdin") {
            options.fromStdin = true;
        } else if (arg == "--x") {
            if (i + 1 >= argc || !ParseNumber(argv[i + 1], options.x)) return "--x needs a number";
            ++i;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    for (; i < argc; ++i) options.expressions.emplace_back(argv[i]);
    if (options.fromStdin && !options.expressions.empty()) return "--stdin takes no expressions";
    if (!options.fromStdin && options.expressions.empty()) return "no expression given";
    return {};
}

std::string ShortestText(double v)
{
    std::array<char, 32> buffer;
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
    return std::string(buffer.data(), end);
}

// The output line of one UTF-8 expression.
std::string EvaluationLine(std::string_view utf8, double x)
{
    try {
        const double v = EvaluateExpression(Utf8ToCp1252(utf8), x);
        return ShortestText(v) + '\t' + std::to_string(EvalError) + '\n';
    } catch (const FloatFault& fault) {
        return "fault\t" + Cp1252ToUtf8(FaultText(fault.kind)) + '\n';
    }
}

void Emit(const std::string& line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// Each LF-separated line of standard input, a trailing CR dropped; a final LF ends the last line.
void EvaluateStandardInput(double x)
{
    std::string input;
    std::array<char, 65536> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), stdin)) > 0;) input.append(chunk.data(), got);
    std::string_view rest = input;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        Emit(EvaluationLine(line, x));
    }
}

}  // namespace

int RunEvalCommand(int argc, char** argv)
{
    EvalOptions options;
    const std::string problem = ParseOptions(argc, argv, options);
    if (!problem.empty()) return UsageError(problem);

    if (options.fromStdin)
        EvaluateStandardInput(options.x);
    else
        for (const auto& expression : options.expressions) Emit(EvaluationLine(expression, options.x));
    std::fflush(stdout);
    return kExitOk;
}
