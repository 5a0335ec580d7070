#include <cstdio>

#include "app/cli/commands.h"

int RunEvalCommand(int, char**)
{
    std::fputs("quaternionen-cli: --eval is not built yet\n", stderr);
    return 2;
}
