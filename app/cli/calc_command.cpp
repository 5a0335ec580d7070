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
#include "app/cli/rotation_command.h"
#include "core/encoding.h"

namespace quaternionen {

namespace {

// Text rows come from RowText and Raw rows from RawRowText. Json replaces the row lines with one
// document.
enum class RowFormat { Text, Raw, Json };

struct CalcOptions {
    RowFormat format = RowFormat::Text;
    bool strict = false;  // a field with an error code makes the exit status 4
    // Texts given on the command line replace fields 1, 2 and so on in order; fields not given
    // keep their default. With two texts, fields 3 to 8 keep DefaultFieldTexts().
    std::array<std::string, 8> texts = DefaultFieldTexts();  // UTF-8, as given
};

// Options stand anywhere before "--".
ParsedOptions<CalcOptions> ParseOptions(int argc, char** argv)
{
    CalcOptions options;
    // Counts the field texts taken so far, which is also the index of the next field to fill.
    std::size_t given = 0;
    bool optionsEnded = false;
    bool raw = false;
    bool json = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!optionsEnded) {
            // A help or version request wins at once, wherever it stands before "--", even after
            // texts.
            if (const std::optional<InfoRequest> info = InfoRequestOf(arg)) return *info;
        }
        // --raw and --json only set flags here, so that their order does not matter.
        if (!optionsEnded && arg.starts_with("--")) {
            if (arg == "--raw") {
                raw = true;
            } else if (arg == "--json") {
                json = true;
            } else if (arg == "--strict") {
                options.strict = true;
            } else if (arg == "--") {
                optionsEnded = true;  // every later argument is a field text, even "--5"
            } else if (IsRotationMode(arg)) {
                // main only looks for a rotation form in the first argument
                return UsageProblem{std::string(arg) + " must come first"};
            } else {
                return UsageProblem{"unknown option " + std::string(arg)};
            }
            continue;
        }
        // Refuses an argument like "-v", while "-2" or "-SIN(1)" falls through and becomes a field
        // text.
        if (!optionsEnded && IsUnknownOption(arg)) return UsageProblem{"unknown option " + std::string(arg)};
        // A ninth text is a usage error rather than being dropped silently.
        if (given == options.texts.size()) return UsageProblem{"more than eight field texts"};
        options.texts[given++] = std::string(arg);
    }
    // Checked after the loop, so that both orders of the two options fail.
    if (raw && json) return UsageProblem{"--raw and --json exclude each other"};
    // Giving neither option gives Text.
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
    case RowKind::Undefined:
        return {{"kind", "undefined"}, {"label", Cp1252ToUtf8(row.label)}, {"reason", Cp1252ToUtf8(row.reason)}};
    // Result leaves the switch so that its value and text are built below.
    case RowKind::Result: break;
    }
    const Quaternion& q = row.value;
    return {{"kind", "result"},
            {"label", Cp1252ToUtf8(row.label)},
            {"text", Cp1252ToUtf8(row.valueText)},
            {"value", {q.a, q.b, q.c, q.d}}};
}

// Names for the JSON faultKind key. A value outside the four listed gives "".
const char* FaultKindName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::Overflow: return "overflow";
    case FaultKind::ZeroDivide: return "division-by-zero";
    case FaultKind::InvalidOperation: return "invalid";
    case FaultKind::IntegerZeroDivide: return "integer-division-by-zero";
    }
    return "";
}

nlohmann::ordered_json JsonField(const std::string& text, const FieldResult& field)
{
    // A field that was not read keeps every key, each one null, so all field objects have the same
    // shape.
    if (!field.read) return {{"text", text}, {"value", nullptr}, {"code", nullptr}, {"position", nullptr}};
    return {{"text", text},
            {"value", field.value},
            {"code", field.evaluation.code},
            {"position", TypedCharacterPosition(text, field.evaluation.position)}};
}

void WriteJsonDocument(Output& out, const CalculationResult& result, const CalcOptions& options)
{
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const ResultRow& row : result.rows) rows.push_back(JsonRow(row));
    nlohmann::ordered_json fields = nlohmann::ordered_json::array();
    // Pairs each UTF-8 text with result.fields[n], so result.fields needs at least eight entries.
    for (std::size_t n = 0; n < options.texts.size(); ++n) fields.push_back(JsonField(options.texts[n], result.fields[n]));
    nlohmann::ordered_json document = {
        {"rows", std::move(rows)}, {"fault", nullptr}, {"faultKind", nullptr}, {"faultAt", nullptr}, {"fields", std::move(fields)}};
    if (result.fault) {
        document["fault"] = FaultMessageUtf8(*result.fault);
        document["faultKind"] = FaultKindName(*result.fault);
        document["faultAt"] = Cp1252ToUtf8(result.faultAt);
    }
    Write(out, document.dump() + '\n');
}

// One line on standard error for each field that counts as 0 because of its error code.
bool ReportFieldErrors(const CalculationResult& result, const CalcOptions& options)
{
    bool any = false;
    for (std::size_t n = 0; n < options.texts.size(); ++n) {
        const FieldResult& field = result.fields[n];
        // Only a field that was read and has a code other than kEvalOk counts as a field error.
        if (!field.read || field.evaluation.code == kEvalOk) continue;
        any = true;
        std::fprintf(stderr, "field %zu (\"%s\"): %s %s; counts as 0\n", n + 1, options.texts[n].c_str(),
                     CodeInWords(field.evaluation.code), ErrorPlace(options.texts[n], field.evaluation).c_str());
    }
    return any;
}

int Calculate(const CalcOptions& options)
{
    std::array<std::string, 8> texts;
    // The run works on Windows-1252 copies. options.texts stays UTF-8 for the JSON document and
    // the error messages.
    for (std::size_t n = 0; n < texts.size(); ++n) texts[n] = Utf8ToCp1252(options.texts[n]);
    Session session;
    const CalculationResult result = RunCalculation(session, texts);
    Output& out = StandardOutput();
    if (options.format == RowFormat::Json)
        WriteJsonDocument(out, result, options);
    else
        WriteRows(out, result, options.format);
    // The rows come before the messages, as the list fills before the message box appears.
    int status = Finish(out, kExitOk);
    const bool fieldErrors = ReportFieldErrors(result, options);
    if (result.fault) {
        std::fprintf(stderr, "%s\n", FaultMessageUtf8(*result.fault).c_str());
        // A write failure's status 1 is kept over the fault's status 3.
        if (status == kExitOk) status = kExitFault;
    }
    // The field-error status 4 applies only with --strict and only when neither a write failure
    // nor a fault has set a status.
    if (options.strict && fieldErrors && status == kExitOk) status = kExitFieldError;
    return status;
}

}  // namespace

int RunCalcCommand(int argc, char** argv)
{
    // Help, version and usage problems are handled by RunParsed, so Calculate only ever sees valid
    // options.
    return RunParsed(ParseOptions(argc, argv), Calculate);
}

}  // namespace quaternionen
