// The calculation run: reading the fields, the rows of the result list, left-out rows and faults.
// The full default list (tests/data/default-list.txt, which tests/data/make_default_list.py prints)
// is checked here and through the command line.
#include <gtest/gtest.h>

#include "test_support.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calculator/calculation.h"
#include "core/encoding.h"

using namespace quaternionen;

namespace {


// ---------------------------------------------------------------------------------------------
// One field.

struct FieldCase {
    // Also the instance's test name: operator<< below prints only this, so a failing parameter is
    // reported by name.
    const char* name;
    const char* text;  // Windows-1252
    double value;
};

// gtest prints a failing parameter through this operator, and printing just the name keeps the
// message short.
std::ostream& operator<<(std::ostream& out, const FieldCase& c) { return out << c.name; }

// The run and a field's reading, each in a fresh session.
CalculationResult RunFresh(const std::array<std::string, 8>& texts)
{
    // A new Session for each call, so a p left behind by one case cannot change the next;
    // PCarriesOverFromFieldToFieldAndRunToRun shows that a shared session does carry p.
    Session session;
    return RunCalculation(session, texts);
}

// Gives only the number: a field that fails to read (a syntax error, a value above 1e10) comes
// back as 0, not as a code; ReadField gives the code.
double Read(const std::string& text)
{
    Session session;
    return ReadInput(session, text);
}

class CalculationReadInput : public testing::TestWithParam<FieldCase> {};

TEST_P(CalculationReadInput, GivesTheFieldsValue)
{
    // Exact double equality, so each expected value must be the very double the interpreter
    // returns, such as 0.8414709848078965 for sin 1.
    EXPECT_EQ(Read(GetParam().text), GetParam().value);
}

// The limit is inclusive: 1e10 is kept and 2e10 reads as 0. The comma reads as a decimal point and
// x as 1, so "2,5+x" gives 3.5.
constexpr FieldCase kFieldCases[] = {
    {"PlainNumber", "4", 4},
    {"NegativeNumber", "-2", -2},
    {"EmptyFieldIsZero", "", 0},
    {"DecimalCommaIsAPoint", "2,5", 2.5},
    {"LowerCaseVariableIsXWhichIsOne", "x", 1},
    {"CommaAndVariable", "2,5+x", 3.5},
    {"AboveTheInterpretersLimitIsZero", "20000000000", 0},
    {"AtTheInterpretersLimit", "10000000000", 10000000000},
    {"SyntaxErrorIsZero", "2+", 0},
    {"LowerCaseName", "sin(1)", 0.8414709848078965},  // sin 1 = 0.84147098480789650665...
    {"UpperCaseName", "SIN(1)", 0.8414709848078965},
};
// One test per array element; the fourth argument gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Texts, CalculationReadInput, testing::ValuesIn(kFieldCases), NameField());

// ---------------------------------------------------------------------------------------------
// Whole runs.

std::array<std::string, 8> Fields(std::array<const char*, 8> texts)
{
    // Copies the eight literal pointers into the strings RunCalculation takes, so the cases can be
    // written as plain literals.
    std::array<std::string, 8> fields;
    for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = texts[i];
    return fields;
}

std::vector<std::string> TextsOf(const CalculationResult& result)
{
    std::vector<std::string> texts;
    // Only the shown texts, so comparing two runs ignores bits that the four-decimal rounding
    // hides.
    for (const ResultRow& row : result.rows) texts.push_back(RowText(row));
    return texts;
}

TEST(CalculationRun, DefaultFieldsGiveTheFullList)
{
    const CalculationResult result = RunFresh(DefaultFieldTexts());
    EXPECT_TRUE(result.listReplaced);
    EXPECT_FALSE(result.fault);
    // ASSERT, not EXPECT: with a different count the loop below would index past the end of rows.
    ASSERT_EQ(result.rows.size(), 39u);
    const std::vector<std::string> expected = ReadDefaultList();
    ASSERT_EQ(expected.size(), 39u);
    // Row texts are Windows-1252 (0xB7 for the dot), so they are converted before being compared
    // with the lines read from the list file.
    for (std::size_t n = 0; n < expected.size(); ++n)
        EXPECT_EQ(Cp1252ToUtf8(RowText(result.rows[n])), expected[n]) << "row " << n + 1;
    EXPECT_EQ(RowText(result.rows[0]), "");
    EXPECT_EQ(result.rows[0].kind, RowKind::Empty);
    // Q1 = 1 - 2i - j + 4k: the real part shows no plus, and each other component carries its sign
    // before the dot and unit.
    EXPECT_EQ(RowText(result.rows[1]), "Quaternion 1\t1 -2 \xB7i -1 \xB7j +4 \xB7k");
    // Q1·conj(Q2)/|Q2|² = (6 - 10i - 8j + 8k)/12 and Q2·conj(Q1)/|Q1|² = (6 + 10i + 8j - 8k)/22.
    EXPECT_EQ(RowText(result.rows[9]), "Quotient Q1/Q2\t0,5 -0,8333 \xB7i -0,6667 \xB7j +0,6667 \xB7k");
    // Each component is rounded to four decimals with a comma: 10/22 = 0.454545... shows as
    // 0,4545.
    EXPECT_EQ(RowText(result.rows[10]), "Quotient Q2/Q1\t0,2727 +0,4545 \xB7i +0,3636 \xB7j -0,3636 \xB7k");
    // A heading is its label alone, with no tab and no value text.
    EXPECT_EQ(RowText(result.rows[14]), "Quaternion Q1");
    EXPECT_EQ(result.rows[14].kind, RowKind::Heading);
    EXPECT_EQ(result.rows[14].label, "Quaternion Q1");
    EXPECT_EQ(RowText(result.rows[27]), "Quaternion Q2");
}

TEST(CalculationRun, ResultRowsCarryTheirValues)
{
    const CalculationResult result = RunFresh(DefaultFieldTexts());
    ASSERT_EQ(result.rows.size(), 39u);
    const ResultRow& q1 = result.rows[1];
    ASSERT_EQ(q1.kind, RowKind::Result);
    EXPECT_EQ(q1.value.a, 1);
    EXPECT_EQ(q1.value.b, -2);
    EXPECT_EQ(q1.value.c, -1);
    EXPECT_EQ(q1.value.d, 4);
    // i·j = k in the product of the inputs' unit parts: Q1·Q2 = -2i + 2j + 16k, exactly.
    const ResultRow& product = result.rows[7];
    ASSERT_EQ(product.kind, RowKind::Result);
    EXPECT_EQ(product.value.a, 0);
    EXPECT_EQ(product.value.b, -2);
    EXPECT_EQ(product.value.c, 2);
    EXPECT_EQ(product.value.d, 16);
    // The absolute value of Q1 is the square root of 22, a real row.
    const ResultRow& absolute = result.rows[15];
    // ASSERT on the text first, so a wrong row stops before its values are checked. 1² + 2² + 1² +
    // 4² = 22, and √22 = 4.6904157... shows as 4,6904.
    ASSERT_EQ(RowText(absolute), "Betrag\t4,6904");
    ASSERT_EQ(absolute.kind, RowKind::Result);
    // Exact equality: the row keeps the full double, not the four decimals of its text.
    EXPECT_EQ(absolute.value.a, std::sqrt(22.0));
    EXPECT_EQ(absolute.value.b, 0);
    EXPECT_EQ(absolute.value.c, 0);
    EXPECT_EQ(absolute.value.d, 0);
}

TEST(CalculationRun, ASecondRunGivesTheIdenticalList)
{
    // Each run has its own fresh session, so identical lists show that the output depends on
    // nothing but the fields and that session.
    EXPECT_EQ(TextsOf(RunFresh(DefaultFieldTexts())), TextsOf(RunFresh(DefaultFieldTexts())));
}

struct RunCase {
    const char* name;
    std::array<const char*, 8> fields;
    // The rows before the faulting one: a fault at "Potenz Q1^Q2" (row 12) leaves 11 rows, and one
    // at "Potenz e^Q" (row 19) leaves 18.
    std::size_t rowCount;
    // std::nullopt when the run reaches its end.
    std::optional<FaultKind> fault;
    std::string faultAt;                                     // where the fault arose
    std::vector<std::pair<std::size_t, std::string>> rows;  // 1-based row number and its text
    std::vector<std::pair<std::size_t, std::string>> undefined;  // 1-based row number and the reason
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }

class CalculationRunCase : public testing::TestWithParam<RunCase> {};

TEST_P(CalculationRunCase, GivesTheRowsAndTheFault)
{
    const RunCase& c = GetParam();
    const CalculationResult result = RunFresh(Fields(c.fields));
    // A fault during the calculation still replaces the list; only a fault while a field is read
    // keeps the previous list (see FaultWhileAFieldIsReadKeepsThePreviousList).
    EXPECT_TRUE(result.listReplaced);
    EXPECT_EQ(result.fault, c.fault);
    EXPECT_EQ(result.faultAt, c.faultAt);
    // The row count is asserted before rows are indexed by the case's row numbers.
    ASSERT_EQ(result.rows.size(), c.rowCount);
    // Row numbers are 1-based, so number - 1 is the index.
    for (const auto& [number, text] : c.rows) EXPECT_EQ(RowText(result.rows[number - 1]), text) << "row " << number;
    std::size_t undefinedRows = 0;
    // Counting every undefined row makes a row the case does not list fail the test.
    for (const ResultRow& row : result.rows) undefinedRows += row.kind == RowKind::Undefined ? 1 : 0;
    EXPECT_EQ(undefinedRows, c.undefined.size());
    for (const auto& [number, reason] : c.undefined) {
        const ResultRow& row = result.rows[number - 1];
        EXPECT_EQ(row.kind, RowKind::Undefined) << "row " << number;
        // Every undefined row shows the same text; only the reason tells the cases apart.
        EXPECT_EQ(row.valueText, "nicht definiert") << "row " << number;
        EXPECT_EQ(row.reason, reason) << "row " << number;
    }
}

// Expected texts come from an independent computation with quaternions as 2×2 complex matrices in
// mpmath (reference/make_calculation_values.py prints them); where a comment says so they are
// also worked out by hand. Undefined rows keep their places, so that a list that runs to its end
// always has 39 rows.
const RunCase kRunCases[] = {
    // 0 to the power -1 + 2i: a zero base and a negative real part divide by zero.
    {"ZeroBaseToANegativePowerDividesByZero",
     {"0", "0", "0", "0", "-1", "2", "0", "0"},
     11,
     FaultKind::ZeroDivide,
     "Potenz Q1^Q2",
     {{1, ""},
      {2, "Quaternion 1\t0"},
      {3, "Quaternion 2\t-1 +2 \xB7i"},
      {4, ""},
      {5, "Summe Q1+Q2\t-1 +2 \xB7i"},
      {6, "Differenz Q1-Q2\t1 -2 \xB7i"},
      {7, "Differenz Q2-Q1\t-1 +2 \xB7i"},
      {8, "Produkt Q1\xB7Q2\t0"},
      {9, "Produkt Q2\xB7Q1\t0"},
      {10, "Quotient Q1/Q2\t0"},
      {11, "Quotient Q2/Q1\tnicht definiert"}},
     {{11, "Division durch 0"}}},
    // Q1 = 1e10 - 2i - j + 4k: the sums and products are whole numbers, exact in 80 bits.
    // Q2^Q1 = exp(ln(Q2)·Q1) needs e^(1.2e10).
    {"HugeExponentOverflows",
     {"10000000000", "-2", "-1", "4", "3", "1", "-1", "1"},
     12,
     FaultKind::Overflow,
     "Potenz Q2^Q1",
     {{2, "Quaternion 1\t1,000E+0010 -2 \xB7i -1 \xB7j +4 \xB7k"},
      {5, "Summe Q1+Q2\t1,000E+0010 -1 \xB7i -2 \xB7j +5 \xB7k"},
      {6, "Differenz Q1-Q2\t1,000E+0010 -3 \xB7i +3 \xB7k"},
      {7, "Differenz Q2-Q1\t-1,000E+0010 +3 \xB7i -3 \xB7k"},
      // 29999999997, 9999999997, -9999999997, 10000000015
      {8, "Produkt Q1\xB7Q2\t3,000E+0010 + 1,000E+0010 \xB7i -1,000E+0010 \xB7j + 1,000E+0010 \xB7k"},
      // 29999999997, 9999999991, -10000000009, 10000000009
      {9, "Produkt Q2\xB7Q1\t3,000E+0010 + 1,000E+0010 \xB7i -1,000E+0010 \xB7j + 1,000E+0010 \xB7k"},
      // (30000000003 - 10000000009i + 9999999991j - 9999999991k)/12, by hand
      {10, "Quotient Q1/Q2\t2,500E+0009 -8,333E+0008 \xB7i + 8,333E+0008 \xB7j -8,333E+0008 \xB7k"},
      // About 3e-10 + 1e-10i - 1e-10j + 1e-10k: leftovers that show as +0.
      {11, "Quotient Q2/Q1\t0 +0 \xB7i +0 \xB7j +0 \xB7k"},
      {12, "Potenz Q1^Q2\t-5,745E+0029 + 4,725E+0029 \xB7i -4,725E+0029 \xB7j + 4,725E+0029 \xB7k"}},
     {}},
    // ln(1 + k) = ln √2 + π/4·k, by hand.
    {"OnePlusKHasEveryRow",
     {"1", "0", "0", "1", "3", "1", "-1", "1"},
     39,
     std::nullopt,
     "",
     {{2, "Quaternion 1\t1 +1 \xB7k"}, {17, "Quadrat\t+2 \xB7k"}, {20, "Logarithmus ln Q\t0,3466 +0,7854 \xB7k"}},
     {}},
    {"QuarterPiMinusQuarterPiKHasEveryRow",
     {"0.7853981633974483", "0", "0", "-0.7853981633974483", "3", "1", "-1", "1"},
     39,
     std::nullopt,
     "",
     {{12, "Potenz Q1^Q2\t-2,4339 -0,4771 \xB7i -0,6243 \xB7j -1,5784 \xB7k"},
      {20, "Logarithmus ln Q\t0,105 -0,7854 \xB7k"},
      {23, "Tangens\t0,3985 -0,9172 \xB7k"}},
     {}},
    {"HalfPiHasNoTangent",
     {"1.5707963267948966", "0", "0", "0", "3", "1", "-1", "1"},
     39,
     std::nullopt,
     "",
     {{21, "Sinus\t1"},
      {22, "Kosinus\t0"},  // cos(pi/2) leaves a tiny "+0" that loses its plus
      {23, "Tangens\tnicht definiert"},
      // sinh(pi/2) = 2.30129890230729...
      {24, "Sinus hyperbolicus\t2,3013"}},
     {{23, "Pol"}}},
    // Q2 = 0 has no quotient, 0^(5i) is undefined, 0 has no logarithm; (5i)^0 = 1.
    {"ZeroDivisorZeroBaseAndZeroLogarithmAreUndefined",
     {"0", "0", "0", "0", "0", "5", "0", "0"},
     39,
     std::nullopt,
     "",
     {{10, "Quotient Q1/Q2\t0"},
      {11, "Quotient Q2/Q1\tnicht definiert"},
      {12, "Potenz Q1^Q2\tnicht definiert"},
      {13, "Potenz Q2^Q1\t1"},
      {19, "Potenz e^Q\t1"},
      {20, "Logarithmus ln Q\tnicht definiert"}},
     {{11, "Division durch 0"}, {12, "0 hoch rein imagin\xE4r"}, {20, "ln 0"}}},
    // 1000^0 = 1 and 0^(1000 + k) = 0; then e^1000 leaves the double range.
    {"ExpOfRealPart1000Overflows",
     {"1000", "0", "0", "1", "0", "0", "0", "0"},
     18,
     FaultKind::Overflow,
     "Potenz e^Q (Quaternion Q1)",
     {{10, "Quotient Q1/Q2\tnicht definiert"},
      {11, "Quotient Q2/Q1\t0"},
      {12, "Potenz Q1^Q2\t1"},
      {13, "Potenz Q2^Q1\t0"},
      {18, "Quadratwurzel\t31,6228 +0,0158 \xB7k"}},
     {{10, "Division durch 0"}}},
};
// One run per element of kRunCases, each named by its name field.
INSTANTIATE_TEST_SUITE_P(FurtherInputs, CalculationRunCase, testing::ValuesIn(kRunCases), NameField());

TEST(CalculationRun, FaultWhileAFieldIsReadKeepsThePreviousList)
{
    // A number token beyond the double range overflows while the last field is read.
    std::array<std::string, 8> fields = DefaultFieldTexts();
    // A 1 followed by 309 zeros is 10^309, above the largest double of about 1.8e308.
    fields[7] = "1" + std::string(309, '0');
    const CalculationResult result = RunFresh(fields);
    // A fault while a field is read leaves the previous list in place and yields no rows.
    EXPECT_FALSE(result.listReplaced);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_EQ(result.fault, FaultKind::Overflow);
    EXPECT_EQ(result.faultAt, "Q2 \xB7 k");
    // The literal is split after \xFC because a hex escape goes on through every following hex
    // digit and would take in the b of "berlauf".
    EXPECT_EQ(FaultMarkerText(result), "Berechnung abgebrochen bei Feld Q2 \xB7 k: Gleitkomma\xFC" "berlauf.");
    // Reading stops at the faulting field: the first seven are read, the eighth is not.
    for (std::size_t n = 0; n < 7; ++n) EXPECT_TRUE(result.fields[n].read) << n;
    EXPECT_FALSE(result.fields[7].read);
}

TEST(CalculationRun, FaultMarkerSaysWhereTheListStops)
{
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[0] = "1000";
    const CalculationResult result = RunFresh(fields);
    ASSERT_EQ(result.fault, FaultKind::Overflow);
    // The marker names the run's faultAt and the fault kind.
    EXPECT_EQ(FaultMarkerText(result), "Berechnung abgebrochen bei " + result.faultAt + ": Gleitkomma\xFC" "berlauf.");
    // Without a fault the marker text is empty.
    EXPECT_EQ(FaultMarkerText(RunFresh(DefaultFieldTexts())), "");
}

TEST(CalculationRun, FieldsSayHowTheyRead)
{
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[1] = "2*";
    fields[2] = "4/0";
    const CalculationResult result = RunFresh(fields);
    EXPECT_EQ(result.fields[0].evaluation.code, kEvalOk);
    EXPECT_EQ(result.fields[0].value, 1);
    EXPECT_EQ(result.fields[1].evaluation.code, kEvalSyntax);
    // Positions count from 1; 3 is just past the end of the two-character text "2*".
    EXPECT_EQ(result.fields[1].evaluation.position, 3);
    EXPECT_EQ(result.fields[1].value, 0);  // counts as 0
    EXPECT_EQ(result.fields[2].evaluation.code, kEvalArithmetic);
    // The evaluation keeps 1e10 as its value, while the field counts as 0.
    EXPECT_EQ(result.fields[2].evaluation.value, 1e10);
    EXPECT_EQ(result.fields[2].value, 0);
    // Syntax and arithmetic errors do not stop the reading: all eight fields are read, unlike the
    // overflow in FaultWhileAFieldIsReadKeepsThePreviousList.
    for (const FieldResult& field : result.fields) EXPECT_TRUE(field.read);
    EXPECT_EQ(FieldName(0), "Q1 Realteil");
    EXPECT_EQ(FieldName(5), "Q2 \xB7 i");
}

TEST(CalculationRun, PCarriesOverFromFieldToFieldAndRunToRun)
{
    Session session;
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[0] = "1;5";
    fields[1] = "p";
    // Field 0 leaves p at 5 and field 1 reads it; the session keeps p after the run.
    const CalculationResult first = RunCalculation(session, fields);
    ASSERT_GE(first.rows.size(), 2u);
    EXPECT_EQ(first.rows[1].value.b, 5);
    EXPECT_EQ(session.p, 5);
    fields[0] = "p+1";
    const CalculationResult second = RunCalculation(session, fields);
    // The second run starts from p = 5, so "p+1" gives the real part 6.
    EXPECT_EQ(second.rows[1].value.a, 6);
}

TEST(CalculationRun, ACancelEndsTheRunWithoutRowsAndTheSessionKeepsWhatItTook)
{
    Session session;
    CancelToken token;
    // Cancelled before the run starts; the long power in field 1 would otherwise keep the run
    // busy.
    token.Cancel();
    std::array<std::string, 8> fields = DefaultFieldTexts();
    fields[0] = "2;7";
    fields[1] = "0.9999999^2147483646";
    const CalculationResult result = RunCalculation(session, fields, &token);
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.listReplaced);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_FALSE(result.fault);
    // The p set by field 0 stays in the session although the run ended cancelled without rows.
    EXPECT_EQ(session.p, 7);
}

TEST(ReadField, GivesTheCodeAndPositionAsTyped)
{
    Session session;
    const Evaluation field = ReadField(session, "1,5+sinn");
    EXPECT_EQ(field.code, kEvalSyntax);
    // Position 5 is the s where the unknown name "sinn" begins.
    EXPECT_EQ(field.position, 5);
    // The same text read as a value gives 0.
    EXPECT_EQ(ReadInput(session, "1,5+sinn"), 0);
    EXPECT_EQ(ReadField(session, "2,5*2").value, 5);
}

}  // namespace

TEST(RawRowText, ResultRowsShowEveryDigitOtherRowsTheirText)
{
    // The fields in order: kind, label, value text, value and reason. The value text and the value
    // need not agree.
    const ResultRow result{RowKind::Result, "Summe Q1+Q2", "4 -1 \xB7i", Quaternion{4, -1, 0.1, -0.0}, {}};
    // RowText shows the stored value text and ignores the value: the 0.1 in j does not appear.
    EXPECT_EQ(RowText(result), "Summe Q1+Q2\t4 -1 \xB7i");
    // RawRowText writes every component of the value with a point, at full precision and with -0
    // kept.
    EXPECT_EQ(RawRowText(result), "Summe Q1+Q2\t4 -1 0.1 -0");
    EXPECT_EQ(RawRowText(ResultRow{RowKind::Heading, "Quaternion 1", {}, {}, {}}), "Quaternion 1");
    const ResultRow undefined{RowKind::Undefined, "Quotient Q1/Q2", kUndefinedText, {}, "Division durch 0"};
    EXPECT_EQ(RowText(undefined), "Quotient Q1/Q2\tnicht definiert");
    EXPECT_EQ(RawRowText(undefined), "Quotient Q1/Q2\tnicht definiert");
    // An empty row gives an empty text.
    EXPECT_EQ(RawRowText(ResultRow{}), "");
}
