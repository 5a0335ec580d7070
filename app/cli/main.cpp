/*
 * Dispatches on the first argument. --eval and --functions get the arguments after it, a rotation
 * form gets that argument too, and anything else is a calculation run.
 */
#include <cstring>

#include "app/cli/commands.h"
#include "app/cli/functions_command.h"
#include "app/cli/rotation_command.h"

int main(int argc, char** argv)
{
    using namespace quaternionen;
    if (argc > 1 && std::strcmp(argv[1], "--eval") == 0) return RunEvalCommand(argc - 2, argv + 2);
    if (argc > 1 && std::strcmp(argv[1], "--functions") == 0)
        return RunFunctionsCommand(argc - 2, argv + 2);
    if (argc > 1 && IsRotationMode(argv[1])) return RunRotationCommand(argc - 1, argv + 1);
    return RunCalcCommand(argc - 1, argv + 1);
}
