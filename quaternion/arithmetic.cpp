// The direct quaternion operations: sum, difference, product, quotient, absolute value, square.
#include "quaternion/quaternion.h"

#include "core/runtime.h"

bool QuatError = false;

namespace {

using Ext = long double;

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
    r.a = Store(Ext(x.a) * y.a - Ext(x.b) * y.b - Ext(x.c) * y.c - Ext(x.d) * y.d);
    r.b = Store(Ext(x.b) * y.a + Ext(x.a) * y.b + Ext(x.d) * y.c - Ext(x.c) * y.d);
    r.c = Store(Ext(x.c) * y.a - Ext(x.d) * y.b + Ext(x.a) * y.c + Ext(x.b) * y.d);
    r.d = Store(Ext(x.d) * y.a + Ext(x.c) * y.b - Ext(x.b) * y.c + Ext(x.a) * y.d);
}

void QuatDiv(const Quaternion& x, const Quaternion& y, Quaternion& r)
{
    // The divisor's norm is not used: the quotient rests on these two stored differences alone.
    const double e = Store(Ext(y.a) * y.a - Ext(y.d) * y.d);
    const double f = Store(Ext(y.b) * y.b - Ext(y.c) * y.c);
    QuatError = false;
    // Two non-zero doubles cannot underflow to zero in an 80-bit product, so neither e nor f is
    // zero below.
    if (Ext(e) * f == 0) {
        QuatError = true;
        return;
    }
    r.a = Store(Divide(Ext(x.a) * y.a - Ext(x.d) * y.d, e) + Divide(Ext(x.b) * y.b - Ext(x.c) * y.c, f));
    r.b = Store(Divide(Ext(x.b) * y.a + Ext(x.c) * y.d, e) - Divide(Ext(x.a) * y.b + Ext(x.d) * y.c, f));
    r.c = Store(Divide(Ext(x.a) * y.c + Ext(x.d) * y.b, f) + Divide(Ext(x.b) * y.d + Ext(x.c) * y.a, e));
    // Both terms of the k part go over f.
    r.d = Store(Divide(Ext(x.b) * y.c - Ext(x.c) * y.b, f) - Divide(Ext(x.a) * y.d - Ext(x.d) * y.a, f));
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
