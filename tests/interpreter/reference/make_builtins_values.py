#!/usr/bin/env python3
"""Values in tests/interpreter/builtins_values_test.cpp that come from mpmath, each beside its
case's name, as the test writes them.

kTrigonometric, 2^63: the exact sine, cosine, tangent, cotangent, secant and cosecant of the double
2^63 at 600 significant digits, rounded to the nearest double and printed as the shortest text
that reads back as it (the form of quaternionen-cli --eval). The margin is how far the exact value
lies from a rounding boundary, in units of the double's last place: the 80-bit computation, off by
about 1/2000 of a unit, rounds to this double when the margin is well above that.
kTrigonometric, ARSINH: -asinh(10^9) and -asinh(2^32) the same way.
kSpecial: the true Si(1), J0(1), ln Γ(5) = ln 24 and ψ(1) = -γ to 20 significant digits.

Needs python3-mpmath (Debian). Run: python3 tests/interpreter/reference/make_builtins_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import margin, nearest_double  # noqa: E402

mpmath.mp.dps = 600
TWO_TO_63 = mpmath.mpf(2) ** 63

ROUNDED = [
    ("SinOfTwoTo63", mpmath.sin(TWO_TO_63)),
    ("CosOfTwoTo63", mpmath.cos(TWO_TO_63)),
    ("TanOfTwoTo63", mpmath.tan(TWO_TO_63)),
    ("CotOfTwoTo63", mpmath.cot(TWO_TO_63)),
    ("SecOfTwoTo63", mpmath.sec(TWO_TO_63)),
    ("CscOfTwoTo63", mpmath.csc(TWO_TO_63)),
    ("ArsinhOfMinusTenTo9", -mpmath.asinh(10 ** 9)),
    ("ArsinhOfMinusTwoTo32", -mpmath.asinh(2 ** 32)),
]

for name, value in ROUNDED:
    print(f'"{name}": {nearest_double(value)!r}    (margin {margin(value):.2f} ulp)')

mpmath.mp.dps = 30
SPECIAL = [
    ("SiIsTheSineIntegral", mpmath.si(1)),
    ("BesselKeepsAnEarlierCode", mpmath.besselj(0, 1)),
    ("GammalSelectsLogGamma", mpmath.log(24)),
    ("DiSelectsDigamma", -mpmath.euler),
]
for name, value in SPECIAL:
    print(f'"{name}": {mpmath.nstr(value, 20)}')
