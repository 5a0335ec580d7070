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

using namespace quaternionen;

namespace {

enum class RowFormat { Text, Raw, Json };

struct CalcOptions {
    RowFormat format = RowFormat::Text;
    InfoRequest info = InfoRequest::None;
    std::array<std::string, 8> texts = DefaultFieldTexts();
};

// Options stand anywhere before "--"; returns an empty text on success, otherwise what is wrong.
std::string ParseOptions(int argc, char** argv, CalcOptions& options)
{
    std::size_t given = 0;
    bool optionsEnded = false;
    bool raw = false;
    bool json = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded) {
            if (const InfoRequest info = InfoRequestOf(arg); info != InfoRequest::None) {
                options.info = info;
                return {};
            }
        }
        if (!optionsEnded && arg.starts_with("--")) {
            if (arg == "--raw") {
                raw = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--") {
                optionsEnded = true;  // every later argument is a field text, even "--5"
            } else {
                return "unknown option " + std::string(arg);
            }
            continue;
        }
        if (given == options.texts.size()) return "more than eight field texts";
        options.texts[given++] = Utf8ToCp1252(arg);
    }
    if (raw && json) return "--raw and --json exclude each other";
    options.format = json ? RowFormat::Json : raw ? RowFormat::Raw : RowFormat::Text;
    return {};
}

std::string_view LabelOf(const ResultRow& row)
{
    return std::string_view(row.text).substr(0, row.text.find('\t'));
}

std::string_view ValueTextOf(const ResultRow& row)
{
    return std::string_view(row.text).substr(row.text.find('\t') + 1);
}

void WriteRows(Output& out, const CalculationResult& result, RowFormat format)
{
    for (const ResultRow& row : result.rows) {
        Write(out, Cp1252ToUtf8(format == RowFormat::Raw ? RawRowText(row) : row.text));
        Write(out, "\n");
    }
}

nlohmann::ordered_json JsonRow(const ResultRow& row)
{
    if (row.hasValue) {
        const Quaternion& q = row.value;
        return {{"kind", "result"},
                {"label", Cp1252ToUtf8(LabelOf(row))},
                {"text", Cp1252ToUtf8(ValueTextOf(row))},
                {"value", {q.a, q.b, q.c, q.d}}};
    }
    if (row.text.empty()) return {{"kind", "empty"}};
    return {{"kind", "heading"}, {"text", Cp1252ToUtf8(row.text)}};
}

// The fault's message as the window shows it, with its full stop.
std::string FaultMessage(FaultKind kind)
{
    return Cp1252ToUtf8(FaultText(kind)) + ".";
}

void WriteJsonDocument(Output& out, const CalculationResult& result)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ResultRow& row : result.rows) rows.push_back(JsonRow(row));
    nlohmann::ordered_json document = {{"rows", std::move(rows)}, {"fault", nullptr}};
    if (result.fault) document["fault"] = FaultMessage(*result.fault);
    Write(out, document.dump() + '\n');
}

}  // namespace

int RunCalcCommand(int argc, char** argv)
{
    CalcOptions options;
    const std::string problem = ParseOptions(argc, argv, options);
    if (options.info != InfoRequest::None) return PrintInfo(options.info);
    if (!problem.empty()) return UsageError(problem);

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
        std::fprintf(stderr, "%s\n", FaultMessage(*result.fault).c_str());
        if (status == kExitOk) return kExitFault;
    }
    return status;
}
