#!/usr/bin/env python3
"""Values in tests/interpreter/special_builtins_test.cpp that come from mpmath, each beside its
case's name, as the test writes them.

kAiryCases: the worked Airy values of tests/special/reference/make_airy_values.py (mpmath's
airyai and airybi; in the series region the series as the routine sums it), to the digits the
test gives; Ai(0) as the double nearest it, Bi(0) to 20 digits.
kJacobiCases: with mc = 1 sn, cn and dn are sin u, cos u and 1; the sine and cosine of the double
u at 600 significant digits (enough for 2^63), rounded to the nearest double.
kGammaFamilyCases: the true Si(30) and Ci(30), 20 significant digits.
kDispatcherCases: the true J0(1) to seven decimals, and ψ(1) = -γ as the nearest double.

Needs python3-mpmath (Debian).
Run: python3 tests/interpreter/reference/make_special_builtins_values.py
"""
import sys
from pathlib import Path

import mpmath

TESTS = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TESTS / "support"))
sys.path.insert(0, str(TESTS / "special" / "reference"))
from make_airy_values import airy  # noqa: E402
from reference import fixed, nearest_double  # noqa: E402

mpmath.mp.dps = 30

# name, x, Ai or Bi, decimals shown (("e", n): n decimals in exponent form)
AIRY = [
    ("AiOfOne", 1.0, 0, 10), ("BiOfOne", 1.0, 1, 10),
    ("AiOfMinusOne", -1.0, 0, 10), ("BiOfMinusOne", -1.0, 1, 10),
    ("AiOfMinusTen", -10.0, 0, 10), ("BiOfMinusTen", -10.0, 1, 10),
    ("AiOfFive", 5.0, 0, ("e", 10)), ("BiOfFive", 5.0, 1, 7),
    ("AiJustInsideTheOscillatoryForm", -2.1, 0, 7), ("BiJustInsideTheOscillatoryForm", -2.1, 1, 7),
    ("BiFromTheSeriesBelowItsBoundary", 8.32, 1, 1), ("BiFromItsAsymptoticForm", 8.33, 1, 1),
    ("AiAtTheCutOff", 25.77, 0, ("e", 2)),
]


def shown(value, digits):
    if isinstance(digits, tuple):
        exponent = int(mpmath.floor(mpmath.log10(abs(value))))
        return f"{fixed(value / mpmath.mpf(10) ** exponent, digits[1])}e{exponent}"
    return fixed(value, digits)


print(f'"AiAtZeroIsTheConstant": {nearest_double(mpmath.airyai(0))!r}')
print(f'"BiAtZeroIsRootThreeTimesIt": {mpmath.nstr(mpmath.airybi(0), 20)}')
for name, x, which, digits in AIRY:
    print(f'"{name}": {shown(airy(x)[which], digits)}')

mpmath.mp.dps = 600
TWO_TO_63 = mpmath.mpf(2) ** 63
for name, value in [("SnOfOneIsSineOne", mpmath.sin(1)), ("CnOfOneIsCosineOne", mpmath.cos(1)),
                    ("SnOfMinusOne", mpmath.sin(-1)), ("SnOfTwoTo63", mpmath.sin(TWO_TO_63)),
                    ("CnOfTwoTo63", mpmath.cos(TWO_TO_63))]:
    print(f'"{name}": {nearest_double(value)!r}')

mpmath.mp.dps = 30
print(f'"SineIntegralAtThirty": {mpmath.nstr(mpmath.si(30), 20)}')
print(f'"CosineIntegralAtThirty": {mpmath.nstr(mpmath.ci(30), 20)}')
for name in ("BesselKeepsTheDomainErrorBeforeIt", "ADomainErrorAfterTheCallStays"):
    print(f'"{name}": {fixed(mpmath.besselj(0, 1), 7)}')
for name in ("DigammaKeepsASyntaxErrorBeforeIt", "DigammaOfOne"):
    print(f'"{name}": {nearest_double(-mpmath.euler)!r}')
