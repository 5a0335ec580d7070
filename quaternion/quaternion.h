// Quaternions a + b·i + c·j + d·k and their arithmetic.
#pragma once

struct Quaternion {
    double a = 0;  // real part
    double b = 0;  // coefficient of i
    double c = 0;  // coefficient of j
    double d = 0;  // coefficient of k
};

// Set by the quotient, logarithm, tangent and hyperbolic tangent when the result is undefined.
extern bool QuatError;
