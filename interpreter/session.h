// What the expression language keeps from one evaluation to the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace quaternionen {

// One session per window or command line: P carries over between fields, runs and lines. A copy
// evaluates without touching the original, which is how a preview works on the side.
struct Session {
    double p = 0;  // the variable P, set by ";"
    // Q, R and K1 to K5 read as variables, but nothing in the language writes them.
    static constexpr double kQ = 0;
    static constexpr double kR = 0;
    static constexpr std::array<double, 5> kK = {0, 0, 0, 0, 0};

    std::uint32_t randomState = 0;  // advanced by every draw of MCARLO
    // The texts that F1 to F5 evaluate, with the argument as X; empty unless someone assigns them.
    std::array<std::string, 5> userFunctionTexts;
};

}  // namespace quaternionen
