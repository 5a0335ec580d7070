// How GoogleTest shows a special function's status, and the value of a call that must succeed.
#pragma once

#include <gtest/gtest.h>
#include <ostream>

#include "special/status.h"

// In the status's own namespace, so that GoogleTest's messages find it.
namespace quaternionen {
inline void PrintTo(SpecialStatus status, std::ostream* os)
{
    constexpr const char* kNames[] = {"Ok", "Pole", "OutOfRange", "Failed"};
    *os << kNames[static_cast<int>(status)];
}
}  // namespace quaternionen

// The value of a call that must succeed.
inline double OkValue(const quaternionen::SpecialValue& result)
{
    EXPECT_EQ(result.status, quaternionen::SpecialStatus::Ok);
    return result.value;
}
