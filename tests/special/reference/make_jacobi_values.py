#!/usr/bin/env python3
"""Values in tests/special/special_jacobi_test.cpp, printed as the test writes them.

kJacobiExamples: sn, cn and dn of u for the parameter m = 1 - mc, from mpmath's ellipfun at 30
digits, rounded to eight decimals.

HugeArgumentsAreSineCosineAndOne: with mc = 1 the routine gives sin u and cos u. Each u is a
double; mpmath evaluates the exact sine and cosine of it at 1200 significant digits (the argument
reduction of the largest double, about 1.8e308, needs some 330), rounded to the nearest double.

Needs python3-mpmath (Debian). Run: python3 tests/special/reference/make_jacobi_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import fixed, nearest_double  # noqa: E402

EXAMPLES = [("HalfParameterHalfArgument", 0.5, 0.5), ("HalfParameterUnitArgument", 1, 0.5),
            ("ParameterNineTenths", 1, 0.1), ("ReciprocalModulusPath", 1, -1),
            ("NegativeParameterNoTransformation", 1, 2)]

mpmath.mp.dps = 30
print("kJacobiExamples: name, u, mc, sn, cn, dn")
for name, u, mc in EXAMPLES:
    # Outside 0 <= m <= 1 ellipfun answers with complex numbers whose imaginary parts vanish.
    m = 1 - mpmath.mpf(mc)
    values = [mpmath.re(mpmath.ellipfun(kind, u, m=m)) for kind in ("sn", "cn", "dn")]
    print(f'{{"{name}", {u}, {mc}, ' + ", ".join(fixed(v, 8) for v in values) + "},")

mpmath.mp.dps = 1200
print("HugeArgumentsAreSineCosineAndOne: u, sin u, cos u")

ARGUMENTS = [("0x1p63", 2.0 ** 63), ("-0x1p63", -2.0 ** 63), ("1e300", 1e300),
             ("-1.7976931348623157e308", -1.7976931348623157e308)]

for text, u in ARGUMENTS:
    x = mpmath.mpf(u)
    print(f"{{{text}, {nearest_double(mpmath.sin(x))!r}, {nearest_double(mpmath.cos(x))!r}}},")
