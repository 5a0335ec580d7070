#!/usr/bin/env python3
"""Measures the error of the coefficient tables in special/ against mpmath.

The program's own routines are run (driver.cpp, compiled here against the libraries of a build
folder) on a dense grid of the interval where a table is used, and compared with the true function
from mpmath at 30 digits. Prints, per table, the interval, the number of
arguments, the maximum error (absolute, or relative where the function spans many magnitudes) and
the argument where it occurs; these are the figures in the comments above the tables.

Needs python3-mpmath (Debian) and a build of the libraries:
    cmake --build build-dev --target quaternionen_special quaternionen_core
    tools/special-errors/measure.py [build folder, default build-dev] [--quick]
--quick takes a tenth of the arguments (a minute or two instead of a quarter of an hour or more).
"""
import functools
import math
import os
import subprocess
import sys
import tempfile

import mpmath

mpmath.mp.dps = 30

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def build_driver(build, folder):
    """Compiles driver.cpp into folder against the libraries of the build folder."""
    exe = os.path.join(folder, "special-errors-driver")
    subprocess.run(
        ["g++", "-std=c++20", "-O2", "-I", ROOT,
         os.path.join(ROOT, "tools", "special-errors", "driver.cpp"),
         os.path.join(build, "special", "libquaternionen_special.a"),
         os.path.join(build, "core", "libquaternionen_core.a"),
         "-o", exe],
        check=True)
    return exe


def run(driver, routine, xs):
    """The routine's values at the doubles xs, None where it fails."""
    text = "".join(float.hex(x) + "\n" for x in xs)
    out = subprocess.run([driver, routine], input=text, capture_output=True, text=True, check=True)
    return [None if line == "fail" else float.fromhex(line) for line in out.stdout.split()]


def uniform(lo, hi, n, include_hi=False):
    """n doubles evenly spread over [lo, hi) (or [lo, hi])."""
    step = (hi - lo) / (n - 1 if include_hi else n)
    xs = [lo + k * step for k in range(n)]
    return [x for x in xs if x < hi or (include_hi and x <= hi)]


def logarithmic(lo, hi, n):
    """n doubles spread evenly in log over [lo, hi]."""
    a, b = math.log(lo), math.log(hi)
    return [math.exp(a + (b - a) * k / (n - 1)) for k in range(n)]


def measure(driver, routine, xs, reference, relative=False):
    worst, at, count = 0.0, None, 0
    for x, value in zip(xs, run(driver, routine, xs)):
        if value is None:
            continue
        count += 1
        true = reference(mpmath.mpf(x))
        error = abs(mpmath.mpf(value) - true)
        if relative:
            error /= abs(true)
        if error > worst:
            worst, at = float(error), x
    return worst, at, count


def report(name, interval, result, relative=False):
    worst, at, count = result
    kind = "relative" if relative else "absolute"
    print(f"{name:44} {interval:28} {count:7} args  max {kind} error {worst:.2g} at x = {at!r}")


def measure_tables(driver, scale):
    """Every table's report; scale thins the grids (10 for --quick)."""
    def n(count):
        return max(100, count // scale)

    j0 = functools.partial(mpmath.besselj, 0)
    j1 = functools.partial(mpmath.besselj, 1)
    report("J0 rational form (kJ0P, kJ0Q)", "0 <= x < 8",
           measure(driver, "j0", uniform(0, 8, n(200000)), j0))
    report("J1 rational form (kJ1P, kJ1Q)", "0 <= x < 8",
           measure(driver, "j1", uniform(0, 8, n(200000)), j1))
    far = uniform(8, 100, n(200000)) + logarithmic(100, 1e4, n(20000))
    report("J0 asymptotic form (kJ0P1, kJ0P2)", "8 <= x <= 1e4", measure(driver, "j0", far, j0))
    report("J1 asymptotic form (kJ1P1, kJ1P2)", "8 <= x <= 1e4", measure(driver, "j1", far, j1))

    report("ln Gamma, Lanczos sum", "0 < x <= 20.5",
           measure(driver, "lngamma", logarithmic(1e-6, 0.01, n(2000)) +
                   uniform(0.01, 20.5, n(200000), include_hi=True), mpmath.loggamma))
    # Below 0 the routine answers where Γ > 0, in (-2, -1) and (-4, -3); elsewhere it fails and
    # the argument is left out.
    negative = [x for x in uniform(-4.5, 0, n(100000)) if x != math.floor(x)]
    report("ln Gamma, Lanczos sum, below 0", "-4.5 < x < 0 (Gamma > 0)",
           measure(driver, "lngamma", negative, lambda x: mpmath.log(abs(mpmath.gamma(x)))))

    report("Gamma(1 + u), kGammaCoefficients", "1 <= x <= 2",
           measure(driver, "gamma", uniform(1, 2, n(200000), include_hi=True), mpmath.gamma))

    report("psi, asymptotic series (kDigammaSeries)", "20 <= x <= 1e6",
           measure(driver, "digamma", uniform(20, 40, n(100000)) + logarithmic(40, 1e6, n(20000)),
                   mpmath.digamma))

    ai, bi = mpmath.airyai, mpmath.airybi
    oscillatory = [-x for x in uniform(2.0900000000000003, 30, n(200000), include_hi=True)
                   + logarithmic(30, 1e4, n(20000))]
    for lo, hi in ((-5, -2.09), (-30, -5), (-1e4, -30)):
        part = [x for x in oscillatory if lo <= x < hi]
        for name, function in (("Ai", ai), ("Bi", bi)):
            report(f"{name}, oscillatory form (kF*, kG*)", f"{lo:g} <= x < {hi:g}",
                   measure(driver, name.lower(), part, function))
    exponential = uniform(2.0900000000000003, 25.77, n(200000), include_hi=True)
    for lo, hi in ((2.09, 5), (5, 25.77)):
        part = [x for x in exponential if lo < x <= hi]
        report("Ai, exponential form (kAiNumerator, ...)", f"{lo} < x <= {hi}",
               measure(driver, "ai", part, ai, relative=True), relative=True)
    for lo, hi in ((8.3203353, 10), (10, 25.77)):
        part = [x for x in exponential if lo < x <= hi]
        report("Bi, exponential form (kBiNumerator, ...)", f"{lo} < x <= {hi}",
               measure(driver, "bi", part, bi, relative=True), relative=True)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    scale = 10 if "--quick" in sys.argv else 1
    build = os.path.abspath(args[0] if args else os.path.join(ROOT, "build-dev"))
    with tempfile.TemporaryDirectory() as folder:
        measure_tables(build_driver(build, folder), scale)


if __name__ == "__main__":
    main()
