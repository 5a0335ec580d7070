#include <cstring>

#include "app/cli/commands.h"

int main(int argc, char** argv)
{
    using namespace quaternionen;
    if (argc > 1 && std::strcmp(argv[1], "--eval") == 0) return RunEvalCommand(argc - 2, argv + 2);
    return RunCalcCommand(argc - 1, argv + 1);
}
