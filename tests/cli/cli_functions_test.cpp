// quaternionen-cli --functions: the help's table as text and as JSON, and the man page's list of
// built-ins, which must say what the table says.
#include <bit>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "core/encoding.h"
#include "interpreter/language_help.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

using json = nlohmann::ordered_json;

// The 69 built-ins of the language's table, which the interpreter's tests hold against its name
// list.
std::vector<std::string> NamesOfBuiltins()
{
    std::vector<std::string> names;
    for (const LanguageEntry& entry : LanguageEntries())
        if (IsBuiltin(entry)) names.emplace_back(entry.name);
    EXPECT_EQ(names.size(), 69u);
    return names;
}

json FunctionsAsJson()
{
    const CliOutput run = RunCli({"--functions", "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    return json::parse(run.out);
}

TEST(CliFunctions, JsonListsEveryBuiltinName)
{
    const json entries = FunctionsAsJson();
    ASSERT_TRUE(entries.is_array());
    std::set<std::string> names;
    for (const json& entry : entries) {
        ASSERT_TRUE(entry.is_object());
        std::vector<std::string> keys;
        for (const auto& [key, value] : entry.items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"name", "call", "summary", "domain", "example", "exampleValue"}));
        for (const char* key : {"name", "call", "summary", "domain", "example"})
            EXPECT_TRUE(entry[key].is_string()) << key;
        EXPECT_TRUE(entry["exampleValue"].is_number() || entry["exampleValue"].is_null());
        names.insert(entry["name"].get<std::string>());
    }
    EXPECT_EQ(names.size(), entries.size());
    for (const std::string& name : NamesOfBuiltins()) EXPECT_EQ(names.count(name), 1u) << name;
    // Operators, constants and variables are listed as well, in UTF-8.
    for (const char* name : {"+", "\xC2\xB7", "( )", "-a", "PI", "\xC3\x89", "X", "P", "K5"})
        EXPECT_EQ(names.count(name), 1u) << name;
}

// Each example's value is what --eval prints for its text, bit for bit; only the user functions,
// whose texts are empty, have none. No example draws a random number but MCARLO's, and each
// that reads P sets it first, so one --eval over all of them gives the values of fresh sessions.
TEST(CliFunctions, ExampleValuesAreThoseOfTheEvaluation)
{
    const json entries = FunctionsAsJson();
    std::vector<std::string> args = {"--eval", "--json", "--"};
    for (const json& entry : entries) args.push_back(entry["example"].get<std::string>());
    const CliOutput run = RunCli(args);
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), entries.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const json evaluated = json::parse(lines[n]);
        const json& entry = entries[n];
        const std::string name = entry["name"];
        if (evaluated["code"] != 0) {
            EXPECT_TRUE(entry["exampleValue"].is_null()) << name;
            EXPECT_TRUE(name.size() == 2 && name[0] == 'F') << name;
            continue;
        }
        ASSERT_TRUE(entry["exampleValue"].is_number()) << name;
        EXPECT_TRUE(SameBits(entry["exampleValue"].get<double>(), evaluated["value"].get<double>()))
            << name;
    }
}

TEST(CliFunctions, TextHasNameCallAndSummaryInTheOrderOfTheJson)
{
    const json entries = FunctionsAsJson();
    const CliOutput run = RunCli({"--functions"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), entries.size());
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const json& entry = entries[n];
        EXPECT_EQ(lines[n], entry["name"].get<std::string>() + '\t' + entry["call"].get<std::string>() + '\t' +
                                entry["summary"].get<std::string>());
    }
    EXPECT_EQ(lines.at(0), "+\ta + b\tSumme von a und b.");
    EXPECT_NE(run.out.find("\nWURZEL\tWURZEL(x)\tQuadratwurzel von x, wie SQRT.\n"), std::string::npos);
}

TEST(CliFunctions, UsageErrorsAndHelp)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--functions", "--raw"}, {"--functions", "SIN"}, {"--functions", "--json", "--x"}}) {
        const CliOutput run = RunCli(args);
        EXPECT_EQ(run.status, 2) << args.at(1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: quaternionen-cli"), std::string::npos);
    }
    const CliOutput help = RunCli({"--functions", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("quaternionen-cli --functions [--json]\n"), std::string::npos);
    EXPECT_NE(help.out.find("  --functions  "), std::string::npos);
}

// --- The man page ------------------------------------------------------------------------------

std::string ReadManPage()
{
    std::ifstream in(QUATERNIONEN_MAN_PAGE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Troff for a Windows-1252 text of the table: the backslash, the minus sign and the characters
// beyond ASCII as troff's own escapes.
std::string Troff(std::string_view cp1252)
{
    std::string out;
    for (const char c : cp1252) {
        switch (static_cast<unsigned char>(c)) {
        case '\\': out += "\\e"; break;
        case '-': out += "\\-"; break;
        case 0xE4: out += "\\(:a"; break;
        case 0xF6: out += "\\(:o"; break;
        case 0xFC: out += "\\(:u"; break;
        case 0xC4: out += "\\(:A"; break;
        case 0xD6: out += "\\(:O"; break;
        case 0xDC: out += "\\(:U"; break;
        case 0xDF: out += "\\(ss"; break;
        case 0xC9: out += "\\['E]"; break;
        case 0xE9: out += "\\['e]"; break;
        case 0xB7: out += "\\[pc]"; break;
        case 0xB2: out += "\\(S2"; break;
        case 0xB1: out += "\\(+-"; break;
        case 0xAB: out += "\\(Fo"; break;
        case 0xBB: out += "\\(Fc"; break;
        case 0x85: out += "\\&..."; break;
        default:
            EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "no escape for byte " << int(static_cast<unsigned char>(c));
            out += c;
        }
    }
    // A line that begins with a point or an apostrophe would be a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// Each group of built-ins under its title, and each built-in as a tagged paragraph: the call in
// bold, then the summary, the domain and the meaning of each code, one line each.
std::string ManPageList()
{
    std::string text;
    for (const HelpGroup group : kHelpGroups) {
        bool titled = false;
        for (const LanguageEntry& entry : LanguageEntries()) {
            if (entry.group != group || !IsBuiltin(entry)) continue;
            if (!titled) {
                text += ".PP\n.I \"" + Troff(HelpGroupTitle(group)) + "\"\n";
                titled = true;
            }
            text += ".TP\n.B " + Troff(entry.call) + "\n";
            text += Troff(entry.summary) + "\n";
            text += Troff(entry.domain) + "\n";
            for (const CodeMeaning& code : entry.codes)
                if (code.code != kEvalOk)
                    text += "Code " + std::to_string(code.code) + ": " + Troff(code.meaning) + ".\n";
        }
    }
    return text;
}

constexpr std::string_view kListBegins =
    ".\\\" The list up to its end below is written from the help's table (interpreter/language_help.cpp);\n"
    ".\\\" cli_tests checks that it says what the table says.\n";
constexpr std::string_view kListEnds = ".\\\" End of the list from the help's table.\n";

TEST(CliManPage, ListsTheBuiltinsAsTheTableDoes)
{
    const std::string page = ReadManPage();
    ASSERT_FALSE(page.empty()) << QUATERNIONEN_MAN_PAGE;
    const std::size_t begin = page.find(kListBegins);
    ASSERT_NE(begin, std::string::npos) << "the list's first lines are missing";
    const std::size_t from = begin + kListBegins.size();
    const std::size_t end = page.find(kListEnds, from);
    ASSERT_NE(end, std::string::npos) << "the list's last line is missing";
    const std::string expected = ManPageList();
    EXPECT_EQ(page.substr(from, end - from), expected) << "the list as the table gives it:\n" << expected;
    for (const std::string& name : NamesOfBuiltins())
        EXPECT_NE(page.find("\n.B " + name + "("), std::string::npos) << name;
}

}  // namespace
