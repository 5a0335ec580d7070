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

void QuatAdd(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    r.a = Store(Ext(x.a) + y.a);
    r.b = Store(Ext(x.b) + y.b);
    r.c = Store(Ext(x.c) + y.c);
    r.d = Store(Ext(x.d) + y.d);
}

void QuatSub(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    r.a = Store(Ext(x.a) - y.a);
    r.b = Store(Ext(x.b) - y.b);
    r.c = Store(Ext(x.c) - y.c);
    r.d = Store(Ext(x.d) - y.d);
}

void QuatMul(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    const ExtendedQuaternion p = HamiltonProduct(x, y);
    r.a = Store(p.a);
    r.b = Store(p.b);
    r.c = Store(p.c);
    r.d = Store(p.d);
}

bool QuatDiv(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    // The squares of non-zero doubles do not underflow in 80 bits: only y = 0 gives n = 0.
    const Ext n = ((Ext(y.a) * y.a + Ext(y.b) * y.b) + Ext(y.c) * y.c) + Ext(y.d) * y.d;
    if (n == 0) return false;
    const ExtendedQuaternion t = HamiltonProduct(x, Conjugate(y));
    r.a = Store(t.a / n);
    r.b = Store(t.b / n);
    r.c = Store(t.c / n);
    r.d = Store(t.d / n);
    return true;
}

void QuatAbs(const Quaternion& x, Quaternion& r)
{
    r.a = Store(Sqrt(((Ext(x.a) * x.a + Ext(x.b) * x.b) + Ext(x.c) * x.c) + Ext(x.d) * x.d));
    r.b = 0;
    r.c = 0;
    r.d = 0;
}

void QuatSquare(const Quaternion& x, Quaternion& r)
{
    constexpr double kTwo = 2.0;
    r.a = Store(Ext(x.a) * x.a - Ext(x.b) * x.b - Ext(x.c) * x.c - Ext(x.d) * x.d);
    r.b = Store((Ext(x.a) * x.b) * kTwo);
    r.c = Store((Ext(x.a) * x.c) * kTwo);
    r.d = Store((Ext(x.a) * x.d) * kTwo);
}

}  // namespace quaternionen
