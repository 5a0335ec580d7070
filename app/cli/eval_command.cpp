// quaternionen-cli --eval [--json] [--x VALUE] EXPR...
// quaternionen-cli --eval --stdin [--json] [--x VALUE]
// Evaluates each expression (argument, or line of standard input) in order in this one process, so
// P carries over. One line each: the value as the shortest decimal that reads back as the same
// double, a TAB and the error code; or "fault", a TAB and the fault's message. With --json one
// JSON object per line instead, with the error's position in characters as typed.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli/commands.h"
#include "calculator/format.h"
#include "app/cli/line_reader.h"
#include "app/cli/output.h"
#include "core/encoding.h"
#include "core/runtime.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

namespace {

// The value of X when --x is not given, as in the input fields.
constexpr double kDefaultX = 1;

struct EvalOptions {
    double x = kDefaultX;
    bool fromStdin = false;
    bool json = false;
    std::vector<std::string_view> expressions;
};

// "--x VALUE" or "--x=VALUE" at argv[i]; i moves to the value's argument.
std::variant<double, UsageProblem> ReadXOption(int argc, char** argv, int& i, const Session& session)
{
    const std::string_view arg = argv[i];
    std::string_view value;
    if (arg.size() > 3) {
        value = arg.substr(4);
    } else {
        if (i + 1 >= argc) return UsageProblem{"--x needs a value"};
        value = argv[++i];
    }
    std::variant<double, UsageProblem> x = ReadValueLikeAField(session, value);
    if (auto* problem = std::get_if<UsageProblem>(&x))
        problem->message = "--x \"" + std::string(value) + "\" is no value: " + problem->message;
    return x;
}

// Options come first; "--" ends them, so that an expression may itself begin with "--".
ParsedOptions<EvalOptions> ParseOptions(int argc, char** argv, const Session& session)
{
    EvalOptions options;
    int i = 0;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (const std::optional<InfoRequest> info = InfoRequestOf(arg)) return *info;
        if (!arg.starts_with("--")) break;
        if (arg == "--stdin") {
            options.fromStdin = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--x" || arg.starts_with("--x=")) {
            const std::variant<double, UsageProblem> x = ReadXOption(argc, argv, i, session);
            if (const auto* problem = std::get_if<UsageProblem>(&x)) return *problem;
            options.x = std::get<double>(x);
        } else {
            return UsageProblem{"unknown option " + std::string(arg)};
        }
    }
    for (; i < argc; ++i) options.expressions.emplace_back(argv[i]);
    if (options.fromStdin && !options.expressions.empty()) return UsageProblem{"--stdin takes no expressions"};
    if (!options.fromStdin && options.expressions.empty()) return UsageProblem{"no expression given"};
    return options;
}

// Evaluates one UTF-8 expression and writes its output line.
struct Evaluator {
    Output& out;
    Session& session;  // P and the random state carry over from line to line
    double x;
    bool json;
    std::string converted;  // the Windows-1252 text of a line that is not ASCII, reused

    void WriteValue(double value, EvalErrorCode code, std::int32_t position)
    {
        if (json) {
            Write(out, nlohmann::ordered_json{{"value", value}, {"code", code}, {"position", position}}.dump() + '\n');
            return;
        }
        char line[40];
        char number[32];
        const std::string_view text = ShortestText(value, number);
        std::memcpy(line, text.data(), text.size());
        std::size_t n = text.size();
        line[n++] = '\t';
        line[n++] = static_cast<char>('0' + code);  // codes are single digits
        line[n++] = '\n';
        Write(out, {line, n});
    }

    void WriteFault(FaultKind kind)
    {
        if (json)
            Write(out, nlohmann::ordered_json{{"fault", FaultMessageUtf8(kind)}}.dump() + '\n');
        else
            Write(out, "fault\t" + Cp1252ToUtf8(FaultText(kind)) + '\n');
    }

    void operator()(std::string_view utf8)
    {
        try {
            const Evaluation result = EvaluateExpression(session, Utf8ToCp1252(utf8, converted), x);
            WriteValue(result.value, result.code, json ? TypedCharacterPosition(utf8, result.position) : 0);
        } catch (const FloatFault& fault) {
            WriteFault(fault.kind);
        }
    }
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Each line of standard input, a trailing CR dropped, and a byte-order mark before the first.
int EvaluateStandardInput(Evaluator& evaluate)
{
    LineReader reader;
    std::string_view line;
    bool first = true;
    while (!Failed(evaluate.out) && NextLine(reader, line)) {
        if (first && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
        first = false;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        evaluate(line);
    }
    if (reader.error == 0) return kExitOk;
    std::fprintf(stderr, "quaternionen-cli: cannot read standard input: %s\n", std::strerror(reader.error));
    return kExitIoError;
}

int Evaluate(Session& session, const EvalOptions& options)
{
    Output& out = StandardOutput();
    Evaluator evaluate{out, session, options.x, options.json, {}};
    int status = kExitOk;
    if (options.fromStdin) {
        status = EvaluateStandardInput(evaluate);
    } else {
        for (const std::string_view expression : options.expressions) {
            if (Failed(out)) break;
            evaluate(expression);
        }
    }
    return Finish(out, status);
}

}  // namespace

int RunEvalCommand(int argc, char** argv)
{
    Session session;
    return RunParsed(ParseOptions(argc, argv, session), [&session](const EvalOptions& options) { return Evaluate(session, options); });
}

}  // namespace quaternionen
