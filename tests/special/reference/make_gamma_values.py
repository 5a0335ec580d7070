#!/usr/bin/env python3
"""Values in tests/special/special_gamma_test.cpp, each printed beside the name of its case.

kWorkedExamples: the value of each routine's own formula, worked out in mpmath at 30 digits with
the routine's coefficients and with the doubles it stores rounded as it rounds them, shown to the
digits the test gives (the tolerance is half a unit of the last one). Γ by the recurrence into
[1, 2] and the polynomial of Abramowitz and Stegun 6.1.36; Si, Ci and Ei by their power series,
each term through the logarithm of its magnitude, until a term changes the sum by less than 1e-4
(Ci with Euler's constant to five decimals, Ei to eleven); φ by counting. So Gamma(0.5) is the
polynomial's 1.7724540, not √π = 1.7724539, and Si(1) the short sum's 0.9460828, not 0.9460831.

kTrueGamma: Γ at exact binary arguments from mpmath's gamma, 25 significant digits.
Gamma(43) against 42!: the exact integer.
kIntegralsUpToTheirLimit: Si and Ci from mpmath's si and ci, 20 significant digits.

Needs python3-mpmath (Debian). Run: python3 tests/special/reference/make_gamma_values.py
"""
import math
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import fixed, nearest_double  # noqa: E402

mpmath.mp.dps = 30
mpf = mpmath.mpf


def store(value):
    """A value the routine stores as a double."""
    return mpf(nearest_double(value))


GAMMA_COEFFICIENTS = [1, -0.577191652, 0.988205891, -0.897056937, 0.918206857, -0.756704078,
                      0.482199394, -0.193527818, 0.035868343]


def gamma_routine(x):
    x, f = mpf(x), mpf(1)
    while x > 2:
        x = store(x - 1)
        f = store(f * x)
    while x < 1:
        f = store(f / x)
        x = store(x + 1)
    u = store(x - 1)
    p = mpf(GAMMA_COEFFICIENTS[8])
    for b in reversed(GAMMA_COEFFICIENTS[:8]):
        p = store(p * u + b)
    return f * p


def alternating_series(x, s, log_term, k):
    """Si (odd k) and Ci (even k): terms through their logarithm, added where k/2 is odd."""
    while True:
        log_term = store(2 * mpmath.log(x) + log_term + mpmath.log(k) - mpmath.log(k + 1)
                         - 2 * mpmath.log(k + 2))
        t = store(mpmath.exp(log_term))
        old = s
        s = store(s + t) if (k // 2) % 2 else store(s - t)
        k += 2
        if abs(s - old) < mpf("1e-4"):
            return s


def sine_integral(x):
    x = mpf(x)
    return alternating_series(x, x, store(mpmath.log(x)), 1)


def cosine_integral(x):
    x = mpf(x)
    s = store(mpmath.log(x) + mpf("0.57722") - x * x / 4)
    return alternating_series(x, s, store(2 * mpmath.log(x / 2)), 2)


def exponential_integral(x):
    x = mpf(x)
    s = store(mpmath.log(x) + x + mpf("0.57722156649") + x * x / 4)
    log_term, k = store(2 * mpmath.log(x / 2)), 2
    while True:
        log_term = store(mpmath.log(x) + log_term + mpmath.log(k) - 2 * mpmath.log(k + 1))
        old = s
        s = store(mpmath.exp(log_term) + s)
        k += 1
        if abs(s - old) < mpf("1e-4"):
            return s


def euler_phi(x):
    n = round(x)  # to nearest, ties to even, as the routine rounds
    return sum(1 for i in range(1, max(n, 2)) if math.gcd(i, n) == 1)


def scientific(value, decimals):
    exponent = int(mpmath.floor(mpmath.log10(abs(value))))
    return f"{fixed(value / mpf(10) ** exponent, decimals)}e{exponent}"


# name, routine, argument, how the test shows the value
WORKED_EXAMPLES = [
    ("Gamma of 1 is exactly 1", gamma_routine, 1, None),
    ("Gamma of 5 is exactly 24", gamma_routine, 5, None),
    ("Gamma of 10 is exactly 362880", gamma_routine, 10, None),
    ("Gamma of one half shows the approximation error", gamma_routine, 0.5, 7),
    ("Gamma of 43 is the upper limit", gamma_routine, 43, "e7"),
    ("Gamma of minus one half", gamma_routine, -0.5, 7),
    ("Gamma of minus three halves", gamma_routine, -1.5, 7),
    ("Si of 1", sine_integral, 1, 7),
    ("Si of 10", sine_integral, 10, 7),
    ("Si of 0.001 adds one term", sine_integral, 0.001, 13),
    ("Ci of 1 with the five decimal Euler constant", cosine_integral, 1, 7),
    ("Ei of 1", exponential_integral, 1, 7),
    ("Ei of 10", exponential_integral, 10, 4),
    ("Ei of 0.1", exponential_integral, 0.1, 7),
    ("EulerPhi of 1", euler_phi, 1, None),
    ("EulerPhi of 12", euler_phi, 12, None),
    ("EulerPhi of the prime 9973", euler_phi, 9973, None),
    ("EulerPhi of 10000", euler_phi, 10000, None),
    ("EulerPhi of 2.5 rounds to even 2", euler_phi, 2.5, None),
    ("EulerPhi of 10000.5 rounds to even 10000", euler_phi, 10000.5, None),
]

TRUE_GAMMA_ARGUMENTS = [1.125, 1.25, 1.5, 1.75, 1.875, 0.25, 2.5, 3.25, 7.5, -0.25, -2.75]

INTEGRALS = [("Si of 20", mpmath.si, 20), ("Si of 25", mpmath.si, 25),
             ("Si of 29.5", mpmath.si, 29.5), ("Si at the limit 30", mpmath.si, 30),
             ("Ci of 20", mpmath.ci, 20), ("Ci of 25", mpmath.ci, 25),
             ("Ci of 29.5", mpmath.ci, 29.5), ("Ci at the limit 30", mpmath.ci, 30)]

print("kWorkedExamples")
for name, routine, x, shown in WORKED_EXAMPLES:
    value = routine(x)
    if shown is None:
        text = str(int(value)) if value == int(value) else mpmath.nstr(value, 20)
    elif shown == "e7":
        text = scientific(value, 7)
    else:
        text = fixed(value, shown)
    print(f'    "{name}": {text}')

print("kTrueGamma")
for x in TRUE_GAMMA_ARGUMENTS:
    print(f"    {{{x}, {mpmath.nstr(mpmath.gamma(x), 25)}}}")

print("WholeArgumentsGiveExactFactorials: 42! =", math.factorial(42))

print("kIntegralsUpToTheirLimit")
for name, function, x in INTEGRALS:
    print(f'    "{name}": {mpmath.nstr(function(x), 20)}')
