// quaternionen-cli --functions [--json]
// Lists every built-in, operator, bracket, constant and variable from the help's table, in its
// order: one line each with the name, a TAB, the call form, a TAB and the German summary; or with
// --json one array of objects with name, call, summary, domain (with the meaning of each error
// code), example and exampleValue, the example's value in a fresh session (null when the example
// gives an error code).
#include "app/cli/functions_command.h"

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "core/encoding.h"
#include "core/runtime.h"
#include "interpreter/language_help.h"

namespace quaternionen {

namespace {

struct FunctionsOptions {
    bool json = false;
};

ParsedOptions<FunctionsOptions> ParseOptions(int argc, char** argv)
{
    FunctionsOptions options;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const std::optional<InfoRequest> info = InfoRequestOf(arg)) return *info;
        if (arg == "--json")
            options.json = true;
        else if (arg.starts_with("-"))
            return UsageProblem{"unknown option " + std::string(arg)};
        else
            return UsageProblem{"--functions takes no texts"};
    }
    return options;
}

std::optional<double> ExampleValue(const LanguageEntry& entry)
{
    try {
        const Evaluation result = EvaluateExample(entry, Session{});
        if (result.code != kEvalOk) return std::nullopt;
        return result.value;
    } catch (const FloatFault&) {
        return std::nullopt;
    }
}

std::string Utf8(std::string_view cp1252)
{
    return Cp1252ToUtf8(cp1252);
}

void WriteText(Output& out)
{
    for (const LanguageEntry& entry : LanguageEntries())
        Write(out, Utf8(entry.name) + '\t' + Utf8(entry.call) + '\t' + Utf8(entry.summary) + '\n');
}

void WriteJson(Output& out)
{
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const LanguageEntry& entry : LanguageEntries()) {
        const std::optional<double> value = ExampleValue(entry);
        entries.push_back({{"name", Utf8(entry.name)},
                           {"call", Utf8(entry.call)},
                           {"summary", Utf8(entry.summary)},
                           {"domain", Utf8(DomainWithCodes(entry))},
                           {"example", Utf8(entry.example)},
                           {"exampleValue", value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json()}});
    }
    Write(out, entries.dump() + '\n');
}

int ListFunctions(const FunctionsOptions& options)
{
    Output& out = StandardOutput();
    if (options.json)
        WriteJson(out);
    else
        WriteText(out);
    return Finish(out, kExitOk);
}

}  // namespace

int RunFunctionsCommand(int argc, char** argv)
{
    return RunParsed(ParseOptions(argc, argv), ListFunctions);
}

}  // namespace quaternionen
