// quaternionen-cli --functions [--json]: the expression language as the window's help lists it.
#pragma once

namespace quaternionen {

// Arguments are those after "--functions"; returns the exit status.
int RunFunctionsCommand(int argc, char** argv);

}  // namespace quaternionen
