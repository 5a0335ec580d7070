// quaternionen-cli [--raw] [TEXT1 ... TEXT8]: one calculation run as the button does it, the rows
// on standard output in UTF-8, a fault's message on standard error.
#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "calculator/calculation.h"
#include "app/cli/commands.h"
#include "core/encoding.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kExitFault = 3;

constexpr char kUsage[] = "usage: quaternionen-cli [--raw] [TEXT1 ... TEXT8]\n"
                          "       quaternionen-cli --eval [--x VALUE] EXPR...\n"
                          "       quaternionen-cli --eval --stdin [--x VALUE]\n";

struct CalcOptions {
    bool raw = false;
    std::array<std::string, 8> texts = DefaultFieldTexts;
};

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "quaternionen-cli: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

void PrintRows(const CalculationResult& result, bool raw)
{
    for (const ResultRow& row : result.rows) {
        const std::string text = raw ? RawRowText(row) : row.text;
        std::fputs(Cp1252ToUtf8(text).c_str(), stdout);
        std::fputc('\n', stdout);
    }
}

}  // namespace

int RunCalcCommand(int argc, char** argv)
{
    CalcOptions options;
    std::size_t given = 0;
    bool optionsEnded = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded && arg.starts_with("--")) {
            if (arg == "--raw") {
                options.raw = true;
            } else if (arg == "--") {
                optionsEnded = true;  // every later argument is a field text, even "--5"
            } else {
                return UsageError("unknown option " + std::string(arg));
            }
            continue;
        }
        if (given == options.texts.size()) return UsageError("more than eight field texts");
        options.texts[given++] = Utf8ToCp1252(arg);
    }

    const CalculationResult result = RunCalculation(options.texts);
    PrintRows(result, options.raw);
    std::fflush(stdout);
    if (result.fault) {
        std::fputs(Cp1252ToUtf8(std::string(FaultText(*result.fault)) + ".").c_str(), stderr);
        std::fputc('\n', stderr);
        return kExitFault;
    }
    return kExitOk;
}
