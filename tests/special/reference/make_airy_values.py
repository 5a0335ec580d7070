#!/usr/bin/env python3
"""The worked Airy values of tests/special/special_airy_test.cpp (kAiryExamples), which
tests/interpreter/special_builtins_test.cpp repeats through AI and BI.

Outside -2.09 <= x <= 8.3203353 the values are the true functions, mpmath's airyai and airybi at
30 digits. Inside it the routine sums the Maclaurin series until a term of f is at most 5e-8 of the
sum, and the values are that series, summed in mpmath in the routine's order with its stored
doubles rounded as it rounds them: Bi(5) is the series' 657.7920439, 2.4e-7 below the true
657.7920442, and Bi(1) the series' 1.2074235949, not the true 1.2074235950. Each value is shown
to the digits the test gives (its tolerance is half a unit of the last one); "-" where the test
gives none.

Needs python3-mpmath (Debian). Run: python3 tests/special/reference/make_airy_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import fixed, nearest_double  # noqa: E402

mpmath.mp.dps = 30
mpf = mpmath.mpf

AI_AT_ZERO = 0.3550280538878172          # the routine's double constants
MINUS_AI_SLOPE_AT_ZERO = 0.2588194037928068
SQRT3 = 1.7320508075688772


def store(value):
    """A value the routine stores as a double."""
    return mpf(nearest_double(value))


def series(x):
    """Ai and Bi from the Maclaurin series f and g, as the routine sums them."""
    x = mpf(x)
    f, g, t, u, v, k = mpf(1), x, mpf(1), mpf(1), x, mpf(1)
    z = store(x * x * x)
    while t > mpf("5e-8"):
        u = store(u * z)
        k = store(k + 1)
        u = store(u / k)
        v = store(v * z)
        k = store(k + 1)
        v = store(v / k)
        u = store(u / k)
        f = store(f + u)
        k = store(k + 1)
        v = store(v / k)
        g = store(g + v)
        t = store(abs(u / f))
    u = store(AI_AT_ZERO * f)
    v = store(MINUS_AI_SLOPE_AT_ZERO * g)
    return store(u - v), store(SQRT3 * (u + v))


def airy(x):
    """Ai and Bi where each comes from: the series inside its region, else the true function."""
    ai, bi = mpmath.airyai(x), mpmath.airybi(x)
    if -2.09 <= x <= 8.3203353:
        series_ai, series_bi = series(x)
        if x <= 2.09:
            ai = series_ai
        bi = series_bi
    return ai, bi


def shown(value, digits):
    """digits: decimals shown, or ("e", n) for n decimals in exponent form."""
    if digits is None:
        return "-"
    if isinstance(digits, tuple):
        exponent = int(mpmath.floor(mpmath.log10(abs(value))))
        return f"{fixed(value / mpf(10) ** exponent, digits[1])}e{exponent}"
    return fixed(value, digits)


# name, x, digits of Ai, digits of Bi
EXAMPLES = [
    ("One", 1.0, 10, 10),
    ("MinusOne", -1.0, 10, 10),
    ("MinusTen", -10.0, 10, 10),
    ("Five", 5.0, ("e", 10), 7),
    ("JustPastTheOscillatoryBoundary", -2.1, 7, 7),
    ("SeriesBiBelowItsAsymptoticBoundary", 8.32, None, 1),
    ("AsymptoticBiAboveItsBoundary", 8.33, None, 1),
    ("AtTheCutOff", 25.77, ("e", 2), ("e", 3)),
]


def main():
    print("kAiryExamples: name, x, Ai, Bi")
    for name, x, ai_digits, bi_digits in EXAMPLES:
        ai, bi = airy(x)
        print(f'"{name}", {x!r}, {shown(ai, ai_digits)}, {shown(bi, bi_digits)}')
    print("Ai(0), the stored constant:", repr(nearest_double(mpmath.airyai(0))))
    print("Bi(0):", mpmath.nstr(mpmath.airybi(0), 20))


if __name__ == "__main__":
    main()
