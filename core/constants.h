// Constants shared by the layers, each the nearest value of its type.
#pragma once

#include <cstdint>

namespace quaternionen {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
static_assert(kPi == 0xC.90FDAA22168C235p-2L, "the 80-bit value nearest pi");
inline constexpr long double kHalfPi = 1.57079632679489661923132169163975144L;
static_assert(kHalfPi == 0xC.90FDAA22168C235p-3L, "the 80-bit value nearest pi/2");

inline constexpr double kPiDouble = 3.141592653589793;
static_assert(kPiDouble == 0x1.921FB54442D18p1, "the double nearest pi");
inline constexpr double kHalfPiDouble = 1.5707963267948966;
static_assert(kHalfPiDouble == 0x1.921FB54442D18p0, "the double nearest pi/2");

inline constexpr long double kQuarterPi = 0.785398163397448309615660845819875721L;
static_assert(kQuarterPi == 0xC.90FDAA22168C235p-4L, "the 80-bit value nearest pi/4");

// From here on a value no longer fits a signed 64-bit integer.
inline constexpr long double kTwoTo63 = 0x1p63L;

// Eight bytes looked at as one word: a one in every byte, and the top bit of every byte.
inline constexpr std::uint64_t kEveryByteOne = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

}  // namespace quaternionen
