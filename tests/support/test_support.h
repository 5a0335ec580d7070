// Small helpers shared by the engine tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/runtime.h"

// The kind of fault the operation raised, or nullopt if it raised none.
std::optional<quaternionen::FaultKind> FaultOf(const std::function<void()>& operation);

// The result list of the window's default fields, Q1 = 1 - 2i - j + 4k and Q2 = 3 + i - j + k, one
// row per line in UTF-8, from tests/data/default-list.txt (tests/data/make_default_list.py prints
// it from an independent computation).
std::vector<std::string> ReadDefaultList();

// One expression and the line quaternionen-cli --eval prints for it: the shortest decimal of the
// value, a TAB and the code.
struct EvalCase {
    const char* name;
    std::string expression;  // UTF-8, as typed
    double value;
    int code;
};

std::string ExpectedLine(const EvalCase& c);

// Whether two doubles are the same bits: equal, with the same sign of zero.
bool SameBits(double x, double y);

// A readable case description turned into a valid GoogleTest case name.
std::string CaseName(std::string_view name);

// Names each case of a parameterised test after the case's own name field, a description such as
// "i times j is k" or a name such as "TiesToEven".
struct NameField {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return CaseName(info.param.name);
    }
};
