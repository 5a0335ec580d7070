// The two modes of quaternionen-cli. Arguments are those after the program name (and after
// "--eval" for the evaluation mode); each returns the exit status.
#pragma once

int RunEvalCommand(int argc, char** argv);
int RunCalcCommand(int argc, char** argv);
