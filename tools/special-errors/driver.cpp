// Evaluates one routine of special/ at each argument read from standard input (one hexadecimal
// double a line) and writes its value as a hexadecimal double, or "fail" where the routine fails
// or faults. For measure.py, which compiles it against a build's libraries.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/runtime.h"
#include "special/airy.h"
#include "special/bessel.h"
#include "special/dispatcher.h"
#include "special/gamma.h"

using namespace quaternionen;

namespace {

bool Evaluate(const char* routine, double x, double& value)
{
    if (std::strcmp(routine, "j0") == 0) value = BesselJ0(x);
    else if (std::strcmp(routine, "j1") == 0) value = BesselJ1(x);
    else if (std::strcmp(routine, "lngamma") == 0) {
        const SpecialValue v = LogGamma(x);
        value = v.value;
        return v.status == SpecialStatus::Ok;
    } else if (std::strcmp(routine, "digamma") == 0) {
        const SpecialValue v = Digamma(x);
        value = v.value;
        return v.status == SpecialStatus::Ok;
    } else if (std::strcmp(routine, "gamma") == 0) {
        const SpecialValue v = Gamma(x);
        value = v.value;
        return v.status == SpecialStatus::Ok;
    } else if (std::strcmp(routine, "ai") == 0 || std::strcmp(routine, "bi") == 0) {
        double ai = 0;
        double bi = 0;
        Airy(x, ai, bi);
        value = routine[0] == 'a' ? ai : bi;
    } else {
        std::fprintf(stderr, "unknown routine %s\n", routine);
        std::exit(2);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s j0|j1|lngamma|digamma|gamma|ai|bi < arguments\n", argv[0]);
        return 2;
    }
    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        const double x = std::strtod(line, nullptr);
        double value = 0;
        bool ok = false;
        try {
            ok = Evaluate(argv[1], x, value);
        } catch (const FloatFault&) {
            ok = false;
        }
        if (ok) std::printf("%a\n", value);
        else std::printf("fail\n");
    }
    return 0;
}
