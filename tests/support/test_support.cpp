/*
 * Helpers shared by the tests: the fault kind a call raises, test-case names, bitwise comparison
 * of doubles, the default list file and the expected line of an evaluation.
 */
#include "test_support.h"

#include <array>
#include <bit>
#include <charconv>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>

std::optional<quaternionen::FaultKind> FaultOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const quaternionen::FloatFault& fault) {
        return fault.kind;
    }
    return std::nullopt;
}

std::string CaseName(std::string_view name)
{
    std::string out;
    // Each character that is not a letter or digit becomes an underscore: "Gamma of 1" gives
    // "Gamma_of_1".
    for (const char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

bool SameBits(double x, double y)
{
    // Tells 0.0 from -0.0, which compare equal with ==.
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

std::vector<std::string> ReadDefaultList()
{
    // Located from this source file's path; a missing file gives an empty list.
    std::ifstream file(std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "default-list.txt");
    std::vector<std::string> rows;
    for (std::string line; std::getline(file, line);) rows.push_back(line);
    return rows;
}

std::string ExpectedLine(const EvalCase& c)
{
    std::array<char, 32> buffer;
    // Shortest form that reads back as the same double, then a tab and the code.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), c.value).ptr;
    return std::string(buffer.data(), end) + '\t' + std::to_string(c.code);
}
