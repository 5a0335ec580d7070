"""Helpers shared by the scripts that regenerate test values with mpmath (tests/*/reference/).

Needs python3-mpmath (Debian); a tool for regenerating reference data only, not for building or
running the tests.
"""
import mpmath
from mpmath.libmp import round_nearest, to_float


def nearest_double(value):
    """The double nearest the mpmath value, ties to even."""
    return to_float(mpmath.mpf(value)._mpf_, rnd=round_nearest)


def nearest_extended(value):
    """The 80-bit extended value (64-bit mantissa) nearest the mpmath value, as an mpf."""
    return mpmath.mpf(mpmath.libmp.mpf_pos(mpmath.mpf(value)._mpf_, 64, round_nearest))


def margin(value):
    """How far the exact value lies from the nearest boundary between two doubles' rounding
    intervals, in units of the last place of its double: 0.5 on a double, 0 on a tie. An 80-bit
    computation, off by about 1/2000 of that unit, rounds to the same double when the margin is
    clearly larger than that."""
    d = nearest_double(value)
    if d == 0:
        return 0.5
    _, exponent = mpmath.frexp(mpmath.mpf(d))
    ulp = mpmath.mpf(2) ** (max(int(exponent), -1021) - 53)
    return float(mpmath.mpf(0.5) - abs(mpmath.mpf(value) - d) / ulp)


def fixed(value, decimals):
    """The value rounded to the given number of decimals, as text with all of them shown."""
    scaled = int(mpmath.nint(mpmath.mpf(value) * 10 ** decimals))
    sign = "-" if scaled < 0 else ""
    digits = str(abs(scaled)).rjust(decimals + 1, "0")
    return f"{sign}{digits[:-decimals]}.{digits[-decimals:]}" if decimals else f"{sign}{digits}"
