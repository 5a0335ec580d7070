// How GoogleTest shows a quaternion in its messages.
#pragma once

#include <ostream>

#include "quaternion/quaternion.h"

// In the quaternion's own namespace, so that GoogleTest's messages find it.
namespace quaternionen {
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q)
{
    return os << "(" << q.a << ", " << q.b << ", " << q.c << ", " << q.d << ")";
}
}  // namespace quaternionen
