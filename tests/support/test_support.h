// Small helpers shared by the engine tests.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "core/runtime.h"

// The kind of fault the operation raised, or nullopt if it raised none.
std::optional<quaternionen::FaultKind> FaultOf(const std::function<void()>& operation);

// A readable case description turned into a valid GoogleTest case name.
std::string CaseName(std::string_view name);

// Names each case of a parameterised test after the case's own name field.
struct NameField {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
