// The direct quaternion operations: sum, difference, product, quotient, absolute value, square.
#include "quaternion/quaternion.h"

#include "core/runtime.h"

namespace quaternionen {

namespace {

using Ext = long double;

// The four components of a product before they are stored.
struct ExtendedQuaternion {
    Ext a, b, c, d;
};

// The Hamilton product x·y in 80 bits, each component's terms from left to right.
ExtendedQuaternion HamiltonProduct(const Quaternion& x, const Quaternion& y)
{
    return {
        Ext(x.a) * y.a - Ext(x.b) * y.b - Ext(x.c) * y.c - Ext(x.d) * y.d,
        Ext(x.a) * y.b + Ext(x.b) * y.a + Ext(x.c) * y.d - Ext(x.d) * y.c,
        Ext(x.a) * y.c - Ext(x.b) * y.d + Ext(x.c) * y.a + Ext(x.d) * y.b,
        Ext(x.a) * y.d + Ext(x.b) * y.c - Ext(x.c) * y.b + Ext(x.d) * y.a,
    };
}

Quaternion Conjugate(const Quaternion& q)
{
    return {q.a, -q.b, -q.c, -q.d};
}

}  // namespace

Quaternion QuatAdd(const Quaternion& x, const Quaternion& y)
{
    return {Store(Ext(x.a) + y.a), Store(Ext(x.b) + y.b), Store(Ext(x.c) + y.c), Store(Ext(x.d) + y.d)};
}

Quaternion QuatSub(const Quaternion& x, const Quaternion& y)
{
    return {Store(Ext(x.a) - y.a), Store(Ext(x.b) - y.b), Store(Ext(x.c) - y.c), Store(Ext(x.d) - y.d)};
}

Quaternion QuatMul(const Quaternion& x, const Quaternion& y)
{
    const ExtendedQuaternion p = HamiltonProduct(x, y);
    return {Store(p.a), Store(p.b), Store(p.c), Store(p.d)};
}

std::optional<Quaternion> QuatDiv(const Quaternion& x, const Quaternion& y)
{
    // The squares of non-zero doubles do not underflow in 80 bits: only y = 0 gives n = 0.
    const Ext n = ((Ext(y.a) * y.a + Ext(y.b) * y.b) + Ext(y.c) * y.c) + Ext(y.d) * y.d;
    if (n == 0) return std::nullopt;
    const ExtendedQuaternion t = HamiltonProduct(x, Conjugate(y));
    return Quaternion{Store(t.a / n), Store(t.b / n), Store(t.c / n), Store(t.d / n)};
}

Quaternion QuatAbs(const Quaternion& x)
{
    return {Store(Sqrt(((Ext(x.a) * x.a + Ext(x.b) * x.b) + Ext(x.c) * x.c) + Ext(x.d) * x.d)), 0, 0, 0};
}

Quaternion QuatSquare(const Quaternion& x)
{
    constexpr double kTwo = 2.0;
    return {Store(Ext(x.a) * x.a - Ext(x.b) * x.b - Ext(x.c) * x.c - Ext(x.d) * x.d),
            Store((Ext(x.a) * x.b) * kTwo), Store((Ext(x.a) * x.c) * kTwo), Store((Ext(x.a) * x.d) * kTwo)};
}

}  // namespace quaternionen
