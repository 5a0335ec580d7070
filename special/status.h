// How a special-function routine ended. The routines know nothing of the interpreter's error codes;
// the interpreter turns a status into its code.
#pragma once

#include <cstdint>

namespace quaternionen {

enum class SpecialStatus : std::uint8_t {
    Ok,
    Pole,        // the argument is a pole of the function
    OutOfRange,  // the argument lies outside the interval the routine accepts
    Failed,      // the routine's own steps break down at this argument
};

// A routine's value and status; a routine that did not end Ok gives the value 0.
struct SpecialValue {
    double value = 0;
    SpecialStatus status = SpecialStatus::Ok;
};

}  // namespace quaternionen
