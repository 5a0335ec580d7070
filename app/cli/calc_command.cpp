// quaternionen-cli [--raw | --json] [TEXT1 ... TEXT8]: one calculation run as the button does it,
// the rows on standard output in UTF-8, a fault's message on standard error.
#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "calculator/calculation.h"
#include "calculator/format.h"
#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "core/encoding.h"

namespace quaternionen {

namespace {

enum class RowFormat { Text, Raw, Json };

struct CalcOptions {
    RowFormat format = RowFormat::Text;
    std::array<std::string, 8> texts = DefaultFieldTexts();
};

// Options stand anywhere before "--".
ParsedOptions<CalcOptions> ParseOptions(int argc, char** argv)
{
    CalcOptions options;
    std::size_t given = 0;
    bool optionsEnded = false;
    bool raw = false;
    bool json = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded) {
            if (const std::optional<InfoRequest> info = InfoRequestOf(arg)) return *info;
        }
        if (!optionsEnded && arg.starts_with("--")) {
            if (arg == "--raw") {
                raw = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--") {
                optionsEnded = true;  // every later argument is a field text, even "--5"
            } else {
                return UsageProblem{"unknown option " + std::string(arg)};
            }
            continue;
        }
        if (given == options.texts.size()) return UsageProblem{"more than eight field texts"};
        options.texts[given++] = Utf8ToCp1252(arg);
    }
    if (raw && json) return UsageProblem{"--raw and --json exclude each other"};
    options.format = json ? RowFormat::Json : raw ? RowFormat::Raw : RowFormat::Text;
    return options;
}

void WriteRows(Output& out, const CalculationResult& result, RowFormat format)
{
    for (const ResultRow& row : result.rows) {
        Write(out, Cp1252ToUtf8(format == RowFormat::Raw ? RawRowText(row) : RowText(row)));
        Write(out, "\n");
    }
}

nlohmann::ordered_json JsonRow(const ResultRow& row)
{
    switch (row.kind) {
    case RowKind::Empty: return {{"kind", "empty"}};
    case RowKind::Heading: return {{"kind", "heading"}, {"text", Cp1252ToUtf8(row.label)}};
    case RowKind::Result: break;
    }
    const Quaternion& q = row.value;
    return {{"kind", "result"},
            {"label", Cp1252ToUtf8(row.label)},
            {"text", Cp1252ToUtf8(row.valueText)},
            {"value", {q.a, q.b, q.c, q.d}}};
}

void WriteJsonDocument(Output& out, const CalculationResult& result)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ResultRow& row : result.rows) rows.push_back(JsonRow(row));
    nlohmann::ordered_json document = {{"rows", std::move(rows)}, {"fault", nullptr}};
    if (result.fault) document["fault"] = FaultMessageUtf8(*result.fault);
    Write(out, document.dump() + '\n');
}

int Calculate(const CalcOptions& options)
{
    Session session;
    const CalculationResult result = RunCalculation(session, options.texts);
    Output& out = StandardOutput();
    if (options.format == RowFormat::Json)
        WriteJsonDocument(out, result);
    else
        WriteRows(out, result, options.format);
    // The rows come before the message, as the list fills before the message box appears.
    const int status = Finish(out, kExitOk);
    if (result.fault) {
        std::fprintf(stderr, "%s\n", FaultMessageUtf8(*result.fault).c_str());
        if (status == kExitOk) return kExitFault;
    }
    return status;
}

}  // namespace

int RunCalcCommand(int argc, char** argv)
{
    return RunParsed(ParseOptions(argc, argv), Calculate);
}

}  // namespace quaternionen
