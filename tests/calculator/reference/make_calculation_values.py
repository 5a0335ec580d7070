#!/usr/bin/env python3
"""The row texts of kRunCases in tests/calculator/calculation_test.cpp, from the same independent
computation as tests/data/make_default_list.py: quaternions as 2x2 complex matrices in mpmath at
50 digits, printed in the list's text format (UTF-8 here; the test writes «·» as \\xB7).

For each case the eight fields (each text read as the double nearest it), then the rows the test
checks, by label; a function row is that of Q1. Rows the test expects to read «nicht definiert»
or to be cut off by a fault are not printed: those follow the program's conventions (a quotient by
0, ln 0, 0^y for a non-real y with real part 0 are undefined; 0^y with a negative real part divides
by zero; e^1000 leaves the double range; the 80-bit tangent denominator of the double nearest π/2
is 0).

Needs python3-mpmath (Debian).
Run: python3 tests/calculator/reference/make_calculation_values.py
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "data"))
import make_default_list as q  # noqa: E402

PAIR = "pair"
CASES = [
    ("ZeroBaseToANegativePowerDividesByZero", ["0", "0", "0", "0", "-1", "2", "0", "0"],
     ["Quaternion 1", "Quaternion 2", "Summe Q1+Q2", "Differenz Q1-Q2", "Differenz Q2-Q1",
      "Produkt Q1\u00b7Q2", "Produkt Q2\u00b7Q1", "Quotient Q1/Q2"]),
    ("HugeExponentOverflows", ["10000000000", "-2", "-1", "4", "3", "1", "-1", "1"],
     ["Quaternion 1", "Summe Q1+Q2", "Differenz Q1-Q2", "Differenz Q2-Q1", "Produkt Q1\u00b7Q2",
      "Produkt Q2\u00b7Q1", "Quotient Q1/Q2", "Quotient Q2/Q1", "Potenz Q1^Q2"]),
    ("OnePlusKHasEveryRow", ["1", "0", "0", "1", "3", "1", "-1", "1"],
     ["Quaternion 1", "Quadrat", "Logarithmus ln Q"]),
    ("QuarterPiMinusQuarterPiKHasEveryRow",
     ["0.7853981633974483", "0", "0", "-0.7853981633974483", "3", "1", "-1", "1"],
     ["Potenz Q1^Q2", "Logarithmus ln Q", "Tangens"]),
    ("HalfPiHasNoTangent", ["1.5707963267948966", "0", "0", "0", "3", "1", "-1", "1"],
     ["Sinus", "Kosinus", "Sinus hyperbolicus"]),
    ("ZeroDivisorZeroBaseAndZeroLogarithmAreUndefined", ["0", "0", "0", "0", "0", "5", "0", "0"],
     ["Quotient Q1/Q2", "Potenz Q2^Q1", "Potenz e^Q"]),
    ("ExpOfRealPart1000Overflows", ["1000", "0", "0", "1", "0", "0", "0", "0"],
     ["Quotient Q2/Q1", "Potenz Q1^Q2", "Potenz Q2^Q1", "Quadratwurzel"]),
]


def power(x, y):
    """A real exponent w gives x^w in the plane of x, with 0^0 = 1 (here x^0 = 1); otherwise
    exp(ln(x)·y)."""
    if q.is_zero(y):
        return q.matrix(1, 0, 0, 0)
    return q.power(x, y)


def rows(q1, q2):
    found = {"Quaternion 1": q1, "Quaternion 2": q2}
    pair = q.pair_rows(q1, q2)
    pair[7] = ("Potenz Q1^Q2", power(q1, q2))
    pair[8] = ("Potenz Q2^Q1", power(q2, q1))
    found.update(pair)
    found.update(q.function_rows(q1))
    return found


for name, fields, labels in CASES:
    values = [float(text) for text in fields]
    q1, q2 = q.matrix(*values[:4]), q.matrix(*values[4:])
    print(f"{name}: {' '.join(fields)}")
    results = rows(q1, q2)
    for label in labels:
        print(f"    {label}\t{q.quaternion_text(results[label])}")
