#!/usr/bin/env python3
"""The values of tests/interpreter/builtins_computation_test.cpp that are not exact, each beside
its case's name: the double nearest the high-precision value of the built-in's formula.

Each formula is worked out in mpmath at 600 significant digits (the exact sine of 10^300 needs
some 320 of them) with the built-in's own constants: π, π/2 and π/4 as their 80-bit values, the
decimal factors 0.4342944819033 and 1.442695040889, the divisor 2.506628274631 and 1/30, each as
the 80-bit value nearest it. Where the built-in rounds on the way, so does the formula: the degree
variants round (x·π)/180 to 64 bits after each operation (and to a double for TANW and COTW), the
arc functions that correct a stored angle take that stored double, and GSUMME stores its square
root term. The value is printed as a hexadecimal double, as the test writes it (the decimal form
after it), with its margin: how far the exact value lies from a rounding boundary, in units of the
double's last place (0.5 for a value that is a double, such as a stored angle corrected exactly).
The test expects the bits exactly, which needs the 80-bit computation, off by a few 1/2000 of a
unit, to fall on the same side; the smallest margin here, 0.01 (the cotangent of 1), is well
above that.

Needs python3-mpmath (Debian).
Run: python3 tests/interpreter/reference/make_builtins_computation_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import margin, nearest_double, nearest_extended  # noqa: E402

mpmath.mp.dps = 600
mpf = mpmath.mpf

PI = nearest_extended(mpmath.pi)
HALF_PI = nearest_extended(mpmath.pi / 2)
QUARTER_PI = nearest_extended(mpmath.pi / 4)
DECIMAL_FACTOR = nearest_extended(mpf("0.4342944819033"))
BINARY_FACTOR = nearest_extended(mpf("1.442695040889"))
NORMAL_DIVISOR = nearest_extended(mpf("2.506628274631"))
ONE_THIRTIETH = nearest_extended(mpf(1) / 30)


def double(value):
    return mpf(nearest_double(value))


def radians(x):
    """(x·π)/180 with π in 80 bits, each operation rounded to 64 bits."""
    return nearest_extended(nearest_extended(mpf(x) * PI) / 180)


def arctan_from_zero_to_pi(x):
    a = double(mpmath.atan(x))
    return a + PI if a < 0 else a


def arcsin_variant(x):
    a = double(mpmath.atan(mpf(x) / mpmath.sqrt(1 - mpf(x) ** 2)))
    return HALF_PI - a if a < 0 else a


def normal_cdf(x):
    """The value, and the square root term it stores: 1/2 ± that double is exact in 80 bits, so
    the term's rounding is the one that has to be clear (1/2 + d may well be a tie, which both
    round to even)."""
    t = mpf(x)
    s = -t * t
    a = 7 * mpmath.exp(s / 2)
    b = 16 * mpmath.exp(s * (2 - mpmath.sqrt(2))) + a
    c = mpmath.exp(s) * (QUARTER_PI * t * t + 7) + b
    term = mpf(0.5) * mpmath.sqrt(1 - c * ONE_THIRTIETH)
    d = double(term)
    return (mpf(0.5) - d if x < 0 else mpf(0.5) + d), term


CASES = [
    ("SqrtOfTwo", lambda: mpmath.sqrt(2)),
    ("ExpOfOne", lambda: mpmath.e),
    ("ExpAtTheClamp (kE50)", lambda: mpmath.exp(50)),
    ("ExpBelowTheClamp", lambda: mpmath.exp(-50)),
    ("LgOfTen", lambda: mpmath.log(10) * DECIMAL_FACTOR),
    ("LgOfThousand", lambda: mpmath.log(1000) * DECIMAL_FACTOR),
    ("LdOfTwo", lambda: mpmath.log(2) * BINARY_FACTOR),
    ("SinOfOne", lambda: mpmath.sin(1)),
    ("CosOfOne", lambda: mpmath.cos(1)),
    ("TanOfOne", lambda: mpmath.tan(1)),
    ("CotOfOne", lambda: mpmath.cot(1)),
    ("SecOfOne", lambda: mpmath.sec(1)),
    ("CscOfOne", lambda: mpmath.csc(1)),
    ("SinOfTwoTo63", lambda: mpmath.sin(mpf(2) ** 63)),
    ("CosOfMinusTwoTo63", lambda: mpmath.cos(-mpf(2) ** 63)),
    ("SinOfTenTo300", lambda: mpmath.sin(mpf(1e300))),
    ("TanOfTwoTo63", lambda: mpmath.tan(mpf(2) ** 63)),
    ("CotOfMinusTwoTo64", lambda: mpmath.cot(-mpf(2) ** 64)),
    ("SecOfTwoTo63", lambda: mpmath.sec(mpf(2) ** 63)),
    ("CscOfTenTo300", lambda: mpmath.csc(mpf(1e300))),
    ("SinwOfTenTo300", lambda: mpmath.sin(radians(1e300))),
    ("CoswOfTenTo300", lambda: mpmath.cos(radians(1e300))),
    ("TanwOfTenTo300", lambda: mpmath.tan(double(radians(1e300)))),
    ("CotwOfTenTo300", lambda: mpmath.cot(double(radians(1e300)))),
    ("CotOfSmallArgument", lambda: mpmath.cot(mpf(1e-300))),
    ("TanwOfNinety", lambda: mpmath.tan(double(radians(90)))),
    ("TanwOfFortyFive", lambda: mpmath.tan(double(radians(45)))),
    ("ArcsinOfHalf", lambda: mpmath.asin(0.5)),
    ("ArctanOfTwo", lambda: mpmath.atan(2)),
    ("ArccotOfOne", lambda: mpmath.atan(1)),
    ("ArccotOfMinusOne", lambda: mpmath.atan(-1)),
    ("ArccotOfTwo", lambda: mpmath.atan(0.5)),
    ("ArccotNearZero", lambda: HALF_PI - mpmath.atan(mpf(1e-11))),
    ("ArcsecOfTwo", lambda: mpmath.atan(mpmath.sqrt(3))),
    ("ArcsecOfMinusTwo", lambda: PI - double(mpmath.atan(mpmath.sqrt(3)))),
    ("ArccscOfTwo", lambda: mpmath.asin(0.5)),
    ("ArccscOfMinusTwo", lambda: mpmath.asin(-0.5)),
    ("ArctanwOfMinusOne", lambda: arctan_from_zero_to_pi(-1)),
    ("ArctanwOfOne", lambda: arctan_from_zero_to_pi(1)),
    ("ArcsinwOfMinusHalf", lambda: arcsin_variant(-0.5)),
    ("ArcsinwOfHalf", lambda: arcsin_variant(0.5)),
    ("SinhOfOne", lambda: mpmath.sinh(1)),
    ("CoshOfOne", lambda: mpmath.cosh(1)),
    ("TanhOfOne", lambda: mpmath.tanh(1)),
    ("ArsinhOfOne", lambda: mpmath.asinh(1)),
    ("ArsinhOfMinusOne", lambda: -mpmath.asinh(1)),
    ("ArsinhOfMinusTenTo9", lambda: -mpmath.asinh(10 ** 9)),
    ("ArsinhOfMinusTwoTo32", lambda: -mpmath.asinh(2 ** 32)),
    ("ArsinhJustAboveMinusTwoTo32", lambda: -mpmath.asinh(2 ** 32 - 1)),
    ("ArsinhOfMinusTenTo300", lambda: -mpmath.asinh(mpf(1e300))),
    ("ArcoshOfTwo", lambda: mpmath.acosh(2)),
    ("ArtanhOfHalf", lambda: mpmath.atanh(0.5)),
    ("GaussAtZero", lambda: 1 / NORMAL_DIVISOR),
    ("GaussOfOne", lambda: mpmath.exp(-0.5) / NORMAL_DIVISOR),
    ("GsummeOfOne", lambda: normal_cdf(1)),
    ("GsummeOfMinusOne", lambda: normal_cdf(-1)),
    ("GsummeOfTwo", lambda: normal_cdf(2)),
]

for name, formula in CASES:
    value = formula()
    value, rounded = value if isinstance(value, tuple) else (value, value)
    d = nearest_double(value)
    print(f'"{name}": {d.hex():24} {d!r:24} margin {margin(rounded):.2f} ulp')
