#!/usr/bin/env python3
"""The sines, cosines and tangent of huge arguments in tests/core/runtime_test.cpp.

Each argument is a double (2^63, -2^63, 1e300); mpmath evaluates the exact function of it at 600
significant digits, which carries the argument reduction of numbers up to 1e300 with room to
spare, and the value is rounded to the nearest double and printed as the test writes it. The last
column is how far the exact value lies from a rounding boundary, in units of the double's last
place: the 80-bit result the test rounds is off by about 1/2000 of a unit, so a margin well above
that rounds to this double.

Needs python3-mpmath (Debian). Run: python3 tests/core/reference/make_runtime_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import margin, nearest_double  # noqa: E402

mpmath.mp.dps = 600

CASES = [
    ("Sin(0x1p63L)", mpmath.sin, 2.0 ** 63),
    ("Cos(-0x1p63L)", mpmath.cos, -2.0 ** 63),
    ("Tan(0x1p63L)", mpmath.tan, 2.0 ** 63),
    ("Sin(1e300)", mpmath.sin, 1e300),
]

for name, function, x in CASES:
    value = function(mpmath.mpf(x))
    print(f"{name:16} {nearest_double(value)!r:24} margin {margin(value):.2f} ulp")
