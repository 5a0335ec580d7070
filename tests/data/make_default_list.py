#!/usr/bin/env python3
"""Prints tests/data/default-list.txt, the result list of the window's default fields
Q1 = 1 - 2i - j + 4k and Q2 = 3 + i - j + k, from an independent computation.

Each quaternion a + bi + cj + dk is the 2x2 complex matrix [[a + bi, c + di], [-c + di, a - bi]],
so that the matrix product is the Hamilton product (i·j = k). With mpmath at 50 digits:
sum and differences; products Q1·Q2 and Q2·Q1; right quotients Q1·Q2⁻¹ and Q2·Q1⁻¹; powers
x^y = exp(ln(x)·y), the product in that order; and for each quaternion |q| = √det, q², √q, e^q,
ln q, sin, cos, tan, sinh, cosh and tanh as functions of its matrix (the principal square root and
logarithm, sin M = (e^(iM) - e^(-iM))/2i with the scalar i, tan M = sin M·(cos M)⁻¹, and so on),
which are the complex functions in the plane of q. None of the program's formulas is used.

The rows are printed in the list's text format: label, TAB, the components rounded half up to
four decimals (after rounding the exact value to 18 digits, as the program's conversion does),
decimal comma, trailing zeros stripped, explicit signs, «·i», «·j», «·k», exponent form from
1e8 on, components that are exactly zero left out; empty rows and the two headings as they stand.
The text is UTF-8, as the file is.

Needs python3-mpmath (Debian).
Run: python3 tests/data/make_default_list.py | diff - tests/data/default-list.txt
The functions serve tests/calculator/reference/make_calculation_values.py too.
"""
import mpmath

mpmath.mp.dps = 50
mpf = mpmath.mpf

# Below this a component of a result counts as exactly zero: the matrix functions leave traces
# of the working precision where the exact value is 0.
ZERO_TRACE = mpf(10) ** -40
EXPONENT_FORM_FROM = 10 ** 8


def matrix(a, b, c, d):
    return mpmath.matrix([[mpmath.mpc(a, b), mpmath.mpc(c, d)],
                          [mpmath.mpc(-c, d), mpmath.mpc(a, -b)]])


def components(m):
    """a, b, c and d of a quaternion's matrix, traces of zero made 0."""
    values = [mpmath.re(m[0, 0]), mpmath.im(m[0, 0]), mpmath.re(m[0, 1]), mpmath.im(m[0, 1])]
    return [mpf(0) if abs(v) < ZERO_TRACE else v for v in values]


def is_zero(m):
    return all(v == 0 for v in components(m))


def is_real(m):
    return all(v == 0 for v in components(m)[1:])


def inverse(m):
    return mpmath.inverse(m)


def exp(m):
    return mpmath.expm(m)


def ln(m):
    return None if is_zero(m) else mpmath.logm(m)


def sqrt(m):
    return mpmath.sqrtm(m)


def sin(m):
    i = mpmath.mpc(0, 1)
    return (exp(i * m) - exp(-i * m)) / (2 * i)


def cos(m):
    i = mpmath.mpc(0, 1)
    return (exp(i * m) + exp(-i * m)) / 2


def sinh(m):
    return (exp(m) - exp(-m)) / 2


def cosh(m):
    return (exp(m) + exp(-m)) / 2


def tan(m):
    return sin(m) * inverse(cos(m))


def tanh(m):
    return sinh(m) * inverse(cosh(m))


def absolute(m):
    return matrix(mpmath.sqrt(mpmath.re(mpmath.det(m))), 0, 0, 0)


def quotient(x, y):
    """x·y⁻¹; undefined (None) for y = 0."""
    return None if is_zero(y) else x * inverse(y)


def power(x, y):
    """x^y = exp(ln(x)·y). A zero base: 0^0 = 1 and 0^y = 0 for a positive real part of y; a zero
    or negative real part leaves it undefined (None; the program divides by zero for a negative
    one)."""
    if is_zero(x):
        if is_zero(y):
            return matrix(1, 0, 0, 0)
        return matrix(0, 0, 0, 0) if components(y)[0] > 0 else None
    return exp(ln(x) * y)


# The functions of one quaternion, in the order of the list.
FUNCTIONS = [
    ("Betrag", absolute), ("Quadrat", lambda m: m * m), ("Quadratwurzel", sqrt),
    ("Potenz e^Q", exp), ("Logarithmus ln Q", ln), ("Sinus", sin), ("Kosinus", cos),
    ("Tangens", tan), ("Sinus hyperbolicus", sinh), ("Kosinus hyperbolicus", cosh),
    ("Tangens hyperbolicus", tanh),
]


def rounded_digits(x, decimals):
    """|x| as the program converts it: to 18 digits first (17 decimals below 10), ties to even,
    then half up to `decimals` decimals; returns the digits as an integer scaled by 10^decimals."""
    magnitude = abs(x)
    if magnitude == 0:
        return 0
    keep = 17 if magnitude < 10 else 17 - int(mpmath.floor(mpmath.log10(magnitude)))
    eighteen = mpmath.nint(magnitude * mpf(10) ** keep)  # nint: to nearest, ties to even
    return int(mpmath.floor(eighteen / mpf(10) ** (keep - decimals) + mpf(0.5)))


def number_text(x):
    """Four decimals, trailing zeros stripped, decimal comma, "-" for a negative sign; "0"."""
    scaled = rounded_digits(x, 4)
    whole, fraction = divmod(scaled, 10 ** 4)
    text = str(whole)
    fraction_text = str(fraction).rjust(4, "0").rstrip("0")
    if fraction_text:
        text += "," + fraction_text
    return "-" + text if x < 0 and text != "0" else text


def exponent_text(x):
    """Four significant digits and a four-digit exponent: "+ 1,235E+0008", "-2,500E+0009"."""
    magnitude = abs(x)
    exponent = int(mpmath.floor(mpmath.log10(magnitude)))
    mantissa = rounded_digits(magnitude / mpf(10) ** exponent, 3)
    if mantissa >= 10 ** 4:
        mantissa, exponent = mantissa // 10, exponent + 1
    digits = str(mantissa)
    sign = "-" if x < 0 else "+ "
    return f"{sign}{digits[0]},{digits[1:]}E{'-' if exponent < 0 else '+'}{abs(exponent):04d}"


def component_text(x):
    if abs(x) >= EXPONENT_FORM_FROM:
        return exponent_text(x)
    text = number_text(x)
    if text == "0":
        return "+0"
    return text if x < 0 else "+" + text


def quaternion_text(m):
    """The components with «·i», «·j», «·k», exact zeros left out, "0" for zero."""
    a, b, c, d = components(m)
    text = component_text(a) if a != 0 else ""
    for value, unit in ((b, "\u00b7i"), (c, "\u00b7j"), (d, "\u00b7k")):
        if value != 0:
            text += " " + component_text(value) + " " + unit
    if not text:
        return "0"
    if text.startswith("+"):
        text = text[1:]
    return text[1:] if text.startswith(" ") else text


def pair_rows(q1, q2):
    """The rows of both quaternions together: (label, matrix or None where undefined)."""
    return [
        ("Summe Q1+Q2", q1 + q2),
        ("Differenz Q1-Q2", q1 - q2),
        ("Differenz Q2-Q1", q2 - q1),
        ("Produkt Q1\u00b7Q2", q1 * q2),
        ("Produkt Q2\u00b7Q1", q2 * q1),
        ("Quotient Q1/Q2", quotient(q1, q2)),
        ("Quotient Q2/Q1", quotient(q2, q1)),
        ("Potenz Q1^Q2", power(q1, q2)),
        ("Potenz Q2^Q1", power(q2, q1)),
    ]


def function_rows(q):
    return [(label, function(q)) for label, function in FUNCTIONS]


def result_list(q1, q2):
    """The list as text lines; undefined rows are left out."""
    def results(rows):
        return [f"{label}\t{quaternion_text(m)}" for label, m in rows if m is not None]
    return (["", f"Quaternion 1\t{quaternion_text(q1)}", f"Quaternion 2\t{quaternion_text(q2)}", ""]
            + results(pair_rows(q1, q2)) + ["", "Quaternion Q1"] + results(function_rows(q1))
            + ["", "Quaternion Q2"] + results(function_rows(q2)))


def main():
    for line in result_list(matrix(1, -2, -1, 4), matrix(3, 1, -1, 1)):
        print(line)


if __name__ == "__main__":
    main()
