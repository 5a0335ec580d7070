#include <cstdio>

#include "app/cli/commands.h"

int RunCalcCommand(int, char**)
{
    std::fputs("quaternionen-cli: the calculation run is not built yet\n", stderr);
    return 2;
}
