#!/usr/bin/env python3
"""The worked examples of tests/special/special_dispatcher_test.cpp, each beside its case's name.

ln Γ and J0: the value of the routine's own formula, worked out in mpmath at 30 digits with the
routine's coefficients and with the doubles it stores rounded as it rounds them, so that the
approximation errors show: ln Γ(1) is the Lanczos sum's -3.41e-11, not 0, ln Γ(-3.5) its
-1.3090489 (no reflection below 0), not -1.3090067, and ln Γ(1e-10) is 23.0258508 because x - 1 is
stored as a double. For J0 the formula agrees with the true function to the digits shown; J0(0)
is also given as the ratio of the constant terms, and the zeros (J1(0), a phase beyond 2^63 where
sine and cosine are cut to 0, a number that selects no function) are what the steps give.
ψ: the true function from mpmath's digamma, which the routine matches far beyond the digits shown;
near the pole at -2 the test takes the two terms -1/ε + 3/2 - γ of the expansion instead (the true
value is 8e-5 lower), and below 1e-5 the routine's -γ - 1/x with γ as its 80-bit constant.
Each value is shown to the digits the test gives (its tolerance is half a unit of the last one);
bit-exact values as the nearest double.

Needs python3-mpmath (Debian). Run: python3 tests/special/reference/make_dispatcher_values.py
"""
import sys
from pathlib import Path

import mpmath

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "support"))
from reference import fixed, nearest_double, nearest_extended  # noqa: E402

mpmath.mp.dps = 30
mpf = mpmath.mpf


def store(value):
    """A value the routine stores as a double."""
    return mpf(nearest_double(value))


LANCZOS_COEFFICIENTS = [76.18009173, -86.50532033, 24.01409822, -1.231739516, 0.00120858003,
                        -0.00000536382]


def log_gamma_routine(x):
    y = store(mpf(x) - 1)
    t = store(y + mpf(5.5))
    t = store((y + mpf(0.5)) * mpmath.log(t) - t)
    s = mpf(1)
    for c in LANCZOS_COEFFICIENTS:
        y = store(y + 1)
        s = store(s + mpf(c) / y)
    return store(mpmath.log(nearest_extended(mpf("2.50662827465")) * s) + t)


J0_P = ["57568490574.0", "-13362590354.0", "651619640.7", "-11214424.18", "77392.33017",
        "-184.9052456"]
J0_Q = ["57568490411.0", "1029532985.0", "9494680.718", "59272.64853", "267.8532712", "1.0"]
J0_P1 = ["1.0", "-0.001098628627", "0.00002734510407", "-0.000002073370639", "0.0000002093887211"]
J0_P2 = ["-0.01562499995", "0.0001430488765", "-0.000006911147651", "0.0000007621095161",
         "-0.0000000934945152"]


def polynomial(coefficients, y):
    """c[0] + y·(c[1] + y·(…)), the coefficients as the routine's 80-bit constants."""
    p = mpf(0)
    for c in reversed(coefficients):
        p = p * y + nearest_extended(mpf(c))
    return p


def bessel_j0_routine(x):
    x = mpf(x)
    if abs(x) < 8:
        y = store(x * x)
        return store(store(polynomial(J0_P, y)) / store(polynomial(J0_Q, y)))
    a = abs(x)
    z = store(8 / a)
    y = store(z * z)
    w = store(a - nearest_extended(mpf("0.785398164")))
    p1 = store(polynomial(J0_P1, y))
    p2 = store(polynomial(J0_P2, y))
    root = mpmath.sqrt(nearest_extended(mpf("0.636619772")) / a)
    # From 2^63 on the phase has no fraction left and the routine cuts sine and cosine to 0.
    cosine, sine = (mpmath.cos(w), mpmath.sin(w)) if abs(w) < mpf(2) ** 63 else (0, 0)
    return store(root * (cosine * p1 - z * sine * p2))


def bessel_j0_at_zero(x):
    """The ratio of the constant terms, as the test writes it: the 80-bit quotient."""
    return nearest_extended(nearest_extended(mpf(J0_P[0])) / nearest_extended(mpf(J0_Q[0])))


def zero(x):
    """J1(0) = 0·P/Q; J1 of a huge argument, whose phase lies beyond 2^63, where sine and cosine
    are cut to 0; and the value of a number that selects no function."""
    return mpf(0)


def digamma_near_minus_two(x):
    epsilon = mpf("1e-6")  # x = -2 + ε as typed, -1.999999
    return -1 / epsilon + mpf(1.5) - mpmath.euler


def digamma_near_zero(x):
    """-γ - 1/x with γ as the routine's 80-bit constant; the test writes it to 26 digits."""
    return nearest_extended(-mpmath.euler) - 1 / x


def scientific(value, decimals):
    exponent = int(mpmath.floor(mpmath.log10(abs(value))))
    return f"{fixed(value / mpf(10) ** exponent, decimals)}e{exponent}"


# name, function, argument, decimals shown ("e2": two decimals in exponent form; None: the
# nearest double, which the test expects bit for bit)
WORKED_EXAMPLES = [
    ("GammaLn of 1 is not exactly 0", log_gamma_routine, 1, "e2"),
    ("GammaLn of 2 is not exactly 0", log_gamma_routine, 2, "e2"),
    ("GammaLn of one half", log_gamma_routine, 0.5, 10),
    ("GammaLn of 10", log_gamma_routine, 10, 8),
    ("GammaLn at its upper limit 20.5", log_gamma_routine, 20.5, 7),
    ("GammaLn of minus three halves", log_gamma_routine, -1.5, 7),
    ("GammaLn of minus seven halves", log_gamma_routine, -3.5, 7),
    ("GammaLn of 1e-10", log_gamma_routine, 1e-10, 7),
    ("BesselJ0 of 0 is the ratio of the constant terms", bessel_j0_at_zero, 0, None),
    ("BesselJ0 of 0 is about 1.0000000028314", bessel_j0_routine, 0, 13),
    ("BesselJ1 of 0 is 0", zero, 0, None),
    ("BesselJ0 of 8 takes the asymptotic form", bessel_j0_routine, 8, 7),
    ("BesselJ0 of 7.99 takes the rational form", bessel_j0_routine, 7.99, 7),
    ("BesselJ0 of 1", bessel_j0_routine, 1, 7),
    ("BesselJ0 from 2 to the 63 is 0", bessel_j0_routine, 2.0 ** 63, None),
    ("BesselJ1 of a huge negative argument is 0", zero, -1e300, None),
    ("Digamma of 1 is the double nearest minus gamma", lambda x: -mpmath.euler, 1, None),
    ("Digamma of 0.00001 by the recurrence", mpmath.digamma, 0.00001, 7),
    ("Digamma of one half", mpmath.digamma, 0.5, 7),
    ("Digamma of 2", mpmath.digamma, 2, 7),
    ("Digamma of 30", mpmath.digamma, 30, 7),
    ("Digamma of minus one half", mpmath.digamma, -0.5, 7),
    ("Digamma of minus three halves", mpmath.digamma, -1.5, 7),
    ("Digamma of -1.999999 is large but computed", digamma_near_minus_two, -1.999999, 6),
    ("Digamma of 2 to the -20 near zero", digamma_near_zero, 2.0 ** -20, "26 digits"),
    ("Unknown number 0 selects nothing", zero, 1, None),
    ("Unknown number 3 selects nothing", zero, 1, None),
    ("Unknown number 255 selects nothing", zero, 1, None),
]

for name, function, x, shown in WORKED_EXAMPLES:
    value = function(mpf(x))
    if shown is None:
        text = repr(nearest_double(value)).removesuffix(".0")
    elif shown == "26 digits":
        text = mpmath.nstr(value, 26)
    elif shown == "e2":
        text = scientific(value, 2)
    else:
        text = fixed(value, shown)
    print(f'"{name}": {text}')
