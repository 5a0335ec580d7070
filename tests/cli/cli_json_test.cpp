// --json in both modes: the documents parse, have the documented shape, and their numbers are the
// --raw components and the --eval values bit for bit.
#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "test_support.h"

using namespace quaternionen;

namespace {

using nlohmann::json;

// Reads a --raw or text number with std::from_chars, which ignores the locale and gives the
// nearest double, so a component printed with enough digits comes back bit for bit. The whole text
// must be used, so "1.5x" fails the expectation. A text that cannot be read at all returns 0,
// because from_chars then leaves the value untouched.
double ParseDouble(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc{} && end == text.data() + text.size()) << text;
    return value;
}

// Cuts at every separator and keeps empty parts, so Split("a\t\tb", '\t') gives "a", "" and "b". A
// text without the separator, the empty text included, gives one part. Each search starts one past
// the last separator found.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (auto at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Wraps SameBits so that each failure names its row or line and prints both numbers next to each
// other.
void ExpectSameBits(double actual, double expected, const std::string& where)
{
    EXPECT_TRUE(SameBits(actual, expected)) << where << ": " << actual << " vs " << expected;
}

// Takes the arguments by value and puts the option first, so With({"1", "2"}, "--raw") gives
// "--raw", "1", "2" and leaves the caller's list as it was.
std::vector<std::string> With(std::vector<std::string> args, const std::string& option)
{
    args.insert(args.begin(), option);
    return args;
}

// ---------------------------------------------------------------------------------------------
// The calculation run.

struct RunCase {
    const char* name;
    // Field texts in order, Q1's four components and then Q2's. Fewer than eight may be given, and
    // an empty list runs the default fields.
    std::vector<std::string> fields;
    const char* fault;      // UTF-8 with the full stop, or nullptr
    const char* faultKind;  // or nullptr
    // Names the field or row at which the fault arose, such as "Q1 Realteil" or "Potenz Q1^Q2".
    const char* faultAt;    // or nullptr
};

class CliJsonRun : public testing::TestWithParam<RunCase> {};

// Row by row against the text list and the --raw list of the same fields.
TEST_P(CliJsonRun, MatchesTheTextAndRawListsRowByRow)
{
    // Runs the same fields three times: as text, with --raw and with --json. The JSON run must end
    // with the same status and standard error as the text run, so --json changes only standard
    // output.
    const RunCase& c = GetParam();
    const CliOutput text = RunCli(c.fields);
    const CliOutput raw = RunCli(With(c.fields, "--raw"));
    const CliOutput run = RunCli(With(c.fields, "--json"));
    EXPECT_EQ(run.status, text.status);
    EXPECT_EQ(run.err, text.err);
    // The output must be one object and a single newline. accept checks the whole output before
    // parse, which would throw on text it cannot read.
    ASSERT_TRUE(run.out.ends_with("}\n")) << run.out;
    ASSERT_TRUE(json::accept(run.out)) << run.out;

    const json document = json::parse(run.out);
    ASSERT_TRUE(document.is_object());
    // Exactly the five keys read below: fault, faultKind, faultAt, fields and rows.
    EXPECT_EQ(document.size(), 5u);
    // A null expectation means the key must be present and hold JSON null; at throws if the key is
    // missing.
    const auto expectTextOrNull = [&](const char* key, const char* expected) {
        if (expected)
            EXPECT_EQ(document.at(key), expected) << key;
        else
            EXPECT_TRUE(document.at(key).is_null()) << key;
    };
    expectTextOrNull("fault", c.fault);
    expectTextOrNull("faultKind", c.faultKind);
    expectTextOrNull("faultAt", c.faultAt);
    // There are eight field entries even when fewer texts are given, as in DefaultFields.
    EXPECT_EQ(document.at("fields").size(), 8u);

    const json& rows = document.at("rows");
    // Row i of the document, line i of the text list and line i of the --raw list describe the
    // same thing, so all three counts must agree.
    const std::vector<std::string> textLines = Lines(text.out);
    const std::vector<std::string> rawLines = Lines(raw.out);
    ASSERT_EQ(rows.size(), textLines.size());
    ASSERT_EQ(rows.size(), rawLines.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& row = rows[i];
        const std::string& line = textLines[i];
        const std::string where = "row " + std::to_string(i) + " «" + line + "»";
        // The text line decides the row's kind. An empty line is an empty row, a line without a
        // tab is a heading, a line ending in "\tnicht definiert" is an undefined row, and any
        // other line is a result.
        if (line.empty()) {
            EXPECT_EQ(row, json({{"kind", "empty"}})) << where;
        } else if (line.find('\t') == std::string::npos) {
            EXPECT_EQ(row, json({{"kind", "heading"}, {"text", line}})) << where;
        } else if (line.ends_with("\tnicht definiert")) {
            EXPECT_EQ(row.at("kind"), "undefined") << where;
            EXPECT_EQ(row.at("label").get<std::string>() + "\tnicht definiert", line) << where;
            // Undefined rows read the same in --raw as in text, so their reason appears only in
            // the JSON.
            EXPECT_EQ(rawLines[i], line) << where;
            EXPECT_TRUE(row.at("reason").is_string()) << where;
        } else {
            // A result row holds exactly kind, label, text and value.
            ASSERT_EQ(row.size(), 4u) << where;
            EXPECT_EQ(row.at("kind"), "result") << where;
            EXPECT_EQ(row.at("label").get<std::string>() + "\t" + row.at("text").get<std::string>(), line) << where;
            // The --raw line's part after its first tab, split at spaces, gives the four
            // components that the JSON value must match bit for bit.
            const std::vector<std::string> components = Split(Split(rawLines[i], '\t').at(1), ' ');
            const json& value = row.at("value");
            ASSERT_EQ(value.size(), 4u) << where;
            ASSERT_EQ(components.size(), 4u) << where;
            for (std::size_t k = 0; k < 4; ++k) {
                // nlohmann keeps "1" as an integer and "1.0" as a float, so this also requires
                // whole components such as 1 to be written with a fraction or an exponent.
                ASSERT_TRUE(value[k].is_number_float()) << where;
                ExpectSameBits(value[k].get<double>(), ParseDouble(components[k]), where);
            }
        }
    }
}

// Fields chosen to reach each fault kind and the place where it arises. "1" followed by 309 zeros
// is 10^309, above the largest double of about 1.8·10^308, so reading it overflows. In
// ZeroQuotientFaults Q1 is 0 and Q2 is -1 + 2i, and the fault arises at Q1^Q2.
const RunCase kRunCases[] = {
    {"DefaultFields", {}, nullptr, nullptr, nullptr},
    {"IAndTwo", {"0", "1", "0", "0", "2", "0", "0", "0"}, nullptr, nullptr, nullptr},  // tiny components beside whole ones
    {"RootOfMinusOne", {"-1", "0", "0", "0"}, nullptr, nullptr, nullptr},
    {"ThirdsAndSevenths", {"1/3", "-2/7", "PI", "É", "0,1", "1E", "SQRT(2)", "-1/9"}, nullptr, nullptr, nullptr},
    {"UndefinedRows", {"0", "0", "0", "0", "0", "5", "0", "0"}, nullptr, nullptr, nullptr},
    {"ZeroQuotientFaults", {"0", "0", "0", "0", "-1", "2", "0", "0"}, "Gleitkommadivision durch Null.",
     "division-by-zero", "Potenz Q1^Q2"},
    {"OverflowOfTheTenBillionField", {"10000000000"}, "Gleitkommaüberlauf.", "overflow", "Potenz Q2^Q1"},
    {"FaultWhileAFieldIsRead", {"1" + std::string(309, '0')}, "Gleitkommaüberlauf.", "overflow", "Q1 Realteil"},
    {"FaultInASection", {"1000", "0", "0", "1", "0", "0", "0", "0"}, "Gleitkommaüberlauf.", "overflow",
     "Potenz e^Q (Quaternion Q1)"},
    // 2^63 is beyond a signed 64-bit integer, which MCARLO truncates its argument to.
    {"InvalidOperationWhileAFieldIsRead", {"0", "0", "0", "0", "0", "MCARLO(9223372036854775808)"},
     "Ungültige Gleitkommaoperation.", "invalid", "Q2 · i"},
    // 0,3 rounds to the divisor 0 although it is not 0.
    {"IntegerDivisionByZeroWhileAFieldIsRead", {"1", "-2", "-1", "4", "3", "1", "5%0,3"}, "Division durch Null.",
     "integer-division-by-zero", "Q2 · j"},
    {"FieldWithASyntaxError", {"0", "0", "1E19", "0"}, nullptr, nullptr, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Fields, CliJsonRun, testing::ValuesIn(kRunCases), NameField());

// With no text given, the default fields give a list of 39 rows. Row 1 is Q1 = 1 - 2i - j + 4k,
// and the check reads it back from its text.
TEST(CliJsonRun, ShapeOfTheDefaultList)
{
    const json document = json::parse(RunCli({"--json"}).out);
    EXPECT_EQ(document.at("rows").size(), 39u);
    EXPECT_EQ(document["rows"][0], json({{"kind", "empty"}}));
    EXPECT_EQ(document["rows"][1], json({{"kind", "result"},
                                         {"label", "Quaternion 1"},
                                         {"text", "1 -2 ·i -1 ·j +4 ·k"},
                                         {"value", {1.0, -2.0, -1.0, 4.0}}}));
    EXPECT_EQ(document["rows"][14], json({{"kind", "heading"}, {"text", "Quaternion Q1"}}));
    // The Hamilton product Q1·Q2 of the default fields, worked out by hand: -2i + 2j + 16k.
    EXPECT_EQ(document["rows"][7]["value"], json({0.0, -2.0, 2.0, 16.0}));
    // Field 1 is Q1's i component. Code 0 and position 0 mean it was read without an error.
    EXPECT_EQ(document["fields"][1], json({{"text", "-2"}, {"value", -2.0}, {"code", 0}, {"position", 0}}));
}

TEST(CliJsonRun, FieldsSayHowTheyReadAndUndefinedRowsWhy)
{
    // Fields 2 and 3 cannot be read and count as 0, so Q1 is 0 and Q2 is 5i. Hence Q2/Q1 divides
    // by 0, Q1^Q2 is 0 to a purely imaginary power, and ln Q1 is ln 0.
    const json document = json::parse(RunCli({"--json", "0", "2*)", "π+", "0", "0", "5", "0", "0"}).out);
    // Position 3, counted from 1, is the stray bracket.
    EXPECT_EQ(document["fields"][1], json({{"text", "2*)"}, {"value", 0.0}, {"code", 1}, {"position", 3}}));
    // π counts as one character, and the error of "π+" lies one past its end.
    EXPECT_EQ(document["fields"][2], json({{"text", "π+"}, {"value", 0.0}, {"code", 1}, {"position", 3}}));
    EXPECT_EQ(document["rows"][10], json({{"kind", "undefined"}, {"label", "Quotient Q2/Q1"}, {"reason", "Division durch 0"}}));
    EXPECT_EQ(document["rows"][11],
              json({{"kind", "undefined"}, {"label", "Potenz Q1^Q2"}, {"reason", "0 hoch rein imaginär"}}));
    EXPECT_EQ(document["rows"][19], json({{"kind", "undefined"}, {"label", "Logarithmus ln Q"}, {"reason", "ln 0"}}));
    // Only two texts are given, so the other fields keep their default texts; this is why field 2
    // shows "-1". The second text, 10^309, overflows while it is read. Its value is therefore
    // null, and the fields after it are never read, so all three of their numbers are null.
    const json faulted = json::parse(RunCli({"--json", "1", "1" + std::string(309, '0')}).out);
    EXPECT_EQ(faulted["fields"][0], json({{"text", "1"}, {"value", 1.0}, {"code", 0}, {"position", 0}}));
    EXPECT_EQ(faulted["fields"][1].at("value"), nullptr);
    EXPECT_EQ(faulted["fields"][2], json({{"text", "-1"}, {"value", nullptr}, {"code", nullptr}, {"position", nullptr}}));
}

TEST(CliJsonRun, NegativeZeroKeepsItsSign)
{
    // The product of 0 and -1 + 2i has the real part 0·(-1) - 0·2 = -0 - 0 = -0.
    const json document = json::parse(RunCli({"--json", "0", "0", "0", "0", "-1", "2", "0", "0"}).out);
    // Row 7 is the product row of the default list. The label check catches any change in the
    // order of the rows.
    const json& product = document.at("rows").at(7);
    ASSERT_EQ(product.at("label"), "Produkt Q1·Q2");
    EXPECT_TRUE(std::signbit(product.at("value")[0].get<double>()));
}

// ---------------------------------------------------------------------------------------------
// The evaluation: one object per expression and line.

const std::vector<std::string> kExpressions = {
    "1/3", "PI", "-2/7", "1;6", "P", "2+", "1/0", "100000*100001", "(-0.5)^2147483645", "0,1+0,2", "2·3",
    "1" + std::string(309, '0'), "5%0.3", "SQRT(2)", "X", "(-2)^-1",
};

// Each JSON line against the text line of the same expression.
void ExpectSameAsTextLines(const CliOutput& run, const CliOutput& text)
{
    // Text lines are "value\tcode" or "fault\tmessage". A fault becomes an object holding only the
    // message plus a full stop. Any other line becomes an object with value, code and position,
    // whose value matches the text's bit for bit. The position is checked only as an integer,
    // because the text line has none.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> jsonLines = Lines(run.out);
    const std::vector<std::string> textLines = Lines(text.out);
    ASSERT_EQ(jsonLines.size(), textLines.size());
    for (std::size_t i = 0; i < jsonLines.size(); ++i) {
        const std::string where = "line " + std::to_string(i) + " «" + textLines[i] + "»";
        ASSERT_TRUE(json::accept(jsonLines[i])) << where << ": " << jsonLines[i];
        const json object = json::parse(jsonLines[i]);
        const std::vector<std::string> fields = Split(textLines[i], '\t');
        ASSERT_EQ(fields.size(), 2u) << where;
        if (fields[0] == "fault") {
            EXPECT_EQ(object, json({{"fault", fields[1] + "."}})) << where;
        } else {
            ASSERT_EQ(object.size(), 3u) << where;
            EXPECT_TRUE(object.at("position").is_number_integer()) << where;
            ASSERT_TRUE(object.at("value").is_number()) << where;
            ExpectSameBits(object.at("value").get<double>(), ParseDouble(fields[0]), where);
            EXPECT_EQ(object.at("code"), std::stoi(fields[1])) << where;
        }
    }
}

TEST(CliJsonEval, ArgumentsMatchTheTextLines)
{
    // --x -1,5 gives X a value written with a decimal comma. "--" ends the options, so expressions
    // such as -2/7 are read as expressions. --json goes right after --eval, so the two runs differ
    // only there.
    std::vector<std::string> args = {"--eval", "--x", "-1,5", "--"};
    args.insert(args.end(), kExpressions.begin(), kExpressions.end());
    std::vector<std::string> jsonArgs = args;
    jsonArgs.insert(jsonArgs.begin() + 1, "--json");
    ExpectSameAsTextLines(RunCli(jsonArgs), RunCli(args));
}

TEST(CliJsonEval, StandardInputMatchesTheTextLines)
{
    std::string input;
    // Each expression goes on its own CRLF-ended line. No --x is given here, so X keeps its
    // default.
    for (const std::string& expression : kExpressions) input += expression + "\r\n";
    ExpectSameAsTextLines(RunCli({"--eval", "--stdin", "--json"}, input), RunCli({"--eval", "--stdin"}, input));
}

TEST(CliJsonEval, ObjectsByHand)
{
    // 1/0 gives 10^10 with code 2 at the slash, position 2. In X%0.3 the divisor 0.3 rounds to 0,
    // so that line ends in a fault, yet the run goes on to the fourth line. -0.5 to an odd power
    // underflows to a zero that keeps its minus sign.
    const CliOutput run = RunCli({"--eval", "--json", "0,5", "1/0", "X%0.3", "(-0.5)^2147483645"});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json::parse(lines[0]), json({{"value", 0.5}, {"code", 0}, {"position", 0}}));
    EXPECT_EQ(json::parse(lines[1]), json({{"value", 1e10}, {"code", 2}, {"position", 2}}));
    EXPECT_EQ(json::parse(lines[2]), json({{"fault", "Division durch Null."}}));
    EXPECT_TRUE(std::signbit(json::parse(lines[3]).at("value").get<double>()));
}

struct PositionCase {
    const char* name;
    std::string text;  // UTF-8
    int code;
    int position;
};

// The review's table: the position of the error whose code is reported, in characters as typed.
const PositionCase kPositionCases[] = {
    {"StrayBracketReplacesTheDivision", "1/0)", 1, 4},
    {"CapOnePastTheEnd", "4/0+2+", 4, 7},
    {"SecondPoint", "2..5", 1, 3},
    {"SecondComma", "1,5,3", 1, 4},
    {"NameWithoutItsCall", "2+E", 1, 3},
    {"UnknownNameAtItsFirstLetter", "E*2", 1, 1},
    {"PiCountsAsOneCharacter", "π*/2", 1, 3},
};

class CliJsonEvalPosition : public testing::TestWithParam<PositionCase> {};

TEST_P(CliJsonEvalPosition, IsThatOfTheReportedError)
{
    const PositionCase& c = GetParam();
    // A single expression, so the output is a single JSON object.
    const CliOutput run = RunCli({"--eval", "--json", "--", c.text});
    ASSERT_EQ(run.status, 0) << run.err;
    const json object = json::parse(run.out);
    EXPECT_EQ(object.at("code"), c.code);
    EXPECT_EQ(object.at("position"), c.position);
}

INSTANTIATE_TEST_SUITE_P(Review, CliJsonEvalPosition, testing::ValuesIn(kPositionCases), NameField());

TEST(CliEvalInput, ByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    // The BOM is skipped only before the first line. On the second line it makes "1" unreadable,
    // which gives value 0 and code 1. The literal is split after each BOM because \xBF2 or \xBF1
    // would otherwise be read as one longer hex escape.
    const CliOutput run = RunCli({"--eval", "--stdin"}, "\xEF\xBB\xBF" "2*3\n\xEF\xBB\xBF" "1\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"6\t0", "0\t1"}));
}

}  // namespace
