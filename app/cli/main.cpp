#include <cstring>

#include "app/cli/commands.h"
#include "app/cli/rotation_command.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--eval") == 0) return RunEvalCommand(argc - 2, argv + 2);
    if (argc > 1 && quaternionen::IsRotationMode(argv[1])) return quaternionen::RunRotationCommand(argc - 1, argv + 1);
    return RunCalcCommand(argc - 1, argv + 1);
}
