// quaternionen-cli --eval [--json] [--x VALUE] EXPR...
// quaternionen-cli --eval --stdin [--json] [--x VALUE]
// Evaluates each expression (argument, or line of standard input) in order in this one process, so
// P carries over. One line each: the value as the shortest decimal that reads back as the same
// double, a TAB and the error code; or "fault", a TAB and the fault's message. With --json one
// JSON object per line instead.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "app/encoding.h"
#include "app/runtime.h"
#include "interpreter/interpreter.h"

namespace {

// The value of X when --x is not given, as in the input fields.
constexpr double kDefaultX = 1;

struct EvalOptions {
    double x = kDefaultX;
    bool fromStdin = false;
    bool json = false;
    InfoRequest info = InfoRequest::None;
    std::vector<std::string_view> expressions;
};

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
        if (const InfoRequest info = InfoRequestOf(arg); info != InfoRequest::None) {
            options.info = info;
            return {};
        }
        if (!arg.starts_with("--")) break;
        if (arg == "--stdin") {
            options.fromStdin = true;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--x" || arg.starts_with("--x=")) {
            std::string_view value;
            if (arg.size() > 3) {
                value = arg.substr(4);
            } else {
                if (i + 1 >= argc) return "--x needs a value";
                value = argv[++i];
            }
            if (std::string problem = ReadXValue(value, options.x); !problem.empty()) return problem;
        } else {
            return "unknown option " + std::string(arg);
        }
    }
    for (; i < argc; ++i) options.expressions.emplace_back(argv[i]);
    if (options.fromStdin && !options.expressions.empty()) return "--stdin takes no expressions";
    if (!options.fromStdin && options.expressions.empty()) return "no expression given";
    return {};
}

// Evaluates one UTF-8 expression and writes its output line.
struct Evaluator {
    Output& out;
    double x;
    bool json;
    std::string converted;  // the Windows-1252 text of a line that is not ASCII, reused

    void WriteValue(double value, std::uint8_t code)
    {
        if (json) {
            Write(out, nlohmann::ordered_json{{"value", value}, {"code", code}}.dump() + '\n');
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
        const std::string message = Cp1252ToUtf8(FaultText(kind));
        if (json)
            Write(out, nlohmann::ordered_json{{"fault", message + "."}}.dump() + '\n');
        else
            Write(out, "fault\t" + message + '\n');
    }

    void operator()(std::string_view utf8)
    {
        try {
            const double value = EvaluateExpression(Utf8ToCp1252(utf8, converted), x);
            WriteValue(value, EvalError);
        } catch (const FloatFault& fault) {
            WriteFault(fault.kind);
        }
    }
};

// Standard input in blocks, handed out as LF-separated lines. A line that lies within one block
// is handed out where it lies; one that crosses blocks is gathered in a reused buffer.
struct LineReader {
    std::array<char, 65536> block;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string gathered;
    int error = 0;  // errno of a failed read

    bool Refill()
    {
        for (;;) {
            const ssize_t got = ::read(STDIN_FILENO, block.data(), block.size());
            if (got >= 0) {
                begin = 0;
                end = static_cast<std::size_t>(got);
                return got > 0;
            }
            if (errno != EINTR) {
                error = errno;
                return false;
            }
        }
    }

    // The next line without its LF; false at the end of the input. A final LF ends the last
    // line rather than starting an empty one.
    bool Next(std::string_view& line)
    {
        gathered.clear();
        for (;;) {
            const char* start = block.data() + begin;
            const auto* lf = static_cast<const char*>(std::memchr(start, '\n', end - begin));
            if (lf) {
                begin = static_cast<std::size_t>(lf - block.data()) + 1;
                if (gathered.empty()) {
                    line = {start, static_cast<std::size_t>(lf - start)};
                } else {
                    gathered.append(start, lf);
                    line = gathered;
                }
                return true;
            }
            gathered.append(start, end - begin);
            if (!Refill()) {
                line = gathered;
                return !gathered.empty();
            }
        }
    }
};

// Each line of standard input, a trailing CR dropped.
int EvaluateStandardInput(Evaluator& evaluate)
{
    LineReader reader;
    std::string_view line;
    while (!Failed(evaluate.out) && reader.Next(line)) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        evaluate(line);
    }
    if (reader.error == 0) return kExitOk;
    std::fprintf(stderr, "quaternionen-cli: cannot read standard input: %s\n", std::strerror(reader.error));
    return kExitWriteError;
}

}  // namespace

int RunEvalCommand(int argc, char** argv)
{
    EvalOptions options;
    const std::string problem = ParseOptions(argc, argv, options);
    if (options.info != InfoRequest::None) return PrintInfo(options.info);
    if (!problem.empty()) return UsageError(problem);

    Output& out = StandardOutput();
    Evaluator evaluate{out, options.x, options.json, {}};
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
