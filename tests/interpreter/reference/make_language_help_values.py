#!/usr/bin/env python3
"""Values in tests/interpreter/language_help_test.cpp (the LanguageExample cases) that are not exact
small numbers: the double nearest the exact value of what each example describes, beside its case's
label, as the test writes them. LG and LD multiply by their decimal factors, GAUSS divides by its
divisor: those are part of the exact value.

Needs python3-mpmath (Debian).
Run: python3 tests/interpreter/reference/make_language_help_values.py
"""
import sys
from pathlib import Path

import mpmath
from mpmath import mpf

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import nearest_double  # noqa: E402

mpmath.mp.dps = 40

CASES = [
    ("SQRT", mpmath.sqrt(2)),
    ("EXP", mpmath.e),
    ("EHOCH", mpmath.exp(2)),
    ("LN", mpmath.log(10)),
    ("LG", mpmath.log(1000) * mpf("0.4342944819033")),
    ("LD", mpmath.log(8) * mpf("1.442695040889")),
    ("TAN", mpmath.tan(1)),
    ("COT", mpmath.cot(1)),
    ("TANW", mpmath.sqrt(3)),
    ("ARCSIN", mpmath.pi / 2),
    ("ARCCOS", mpmath.pi),
    ("ARCTAN", mpmath.pi / 4),
    ("ARCCOT", -mpmath.pi / 4),
    ("ARCSEC", mpmath.pi / 3),
    ("ARCCSC", mpmath.pi / 6),
    ("ARCTANW", 3 * mpmath.pi / 4),
    ("ARCSINW", 2 * mpmath.pi / 3),
    ("SINH", mpmath.sinh(1)),
    ("COSH", mpmath.cosh(1)),
    ("TANH", mpmath.tanh(1)),
    ("ARSINH", mpmath.asinh(1)),
    ("ARCOSH", mpmath.acosh(2)),
    ("ARTANH", mpmath.atanh(mpf("0.5"))),
    ("GAUSS", 1 / mpf("2.506628274631")),
    ("GSUMME", mpmath.ncdf(1)),
    ("GAMMALN", mpmath.log(mpmath.factorial(9))),
    ("DIGAMMA", -mpmath.euler),
    ("SI", mpmath.si(1)),
    ("CI", mpmath.ci(1)),
    ("EI", mpmath.ei(1)),
    ("BESSJ0", mpmath.besselj(0, 1)),
    ("BESSJ1", mpmath.besselj(1, 1)),
    ("AI", mpmath.airyai(0)),
    ("BI", mpmath.airybi(0)),
    ("SN", mpmath.sin(1)),
    ("CN", mpmath.cos(1)),
    ("PI", mpmath.pi),
    ("PHI", (1 + mpmath.sqrt(5)) / 2),
    ("EulerE", mpmath.e),
]

for label, value in CASES:
    print(f"{label} {nearest_double(value)!r}")
