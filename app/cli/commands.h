// The two modes of quaternionen-cli and what they share. Arguments are those after the program
// name (and after "--eval" for the evaluation mode); each returns the exit status.
#pragma once

#include <string>
#include <string_view>

#include "interpreter/session.h"

int RunEvalCommand(int argc, char** argv);
int RunCalcCommand(int argc, char** argv);

inline constexpr int kExitOk = 0;
inline constexpr int kExitWriteError = 1;  // standard output could not be written
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFault = 3;  // a floating-point fault stopped the calculation run

// What an option asks for besides the mode's own work.
enum class InfoRequest { None, Help, Version };

// "--help", "-h" and "--version", or None.
InfoRequest InfoRequestOf(std::string_view arg);

// Prints the help or the version on standard output; the exit status.
int PrintInfo(InfoRequest request);

// The message and the usage on standard error; returns kExitUsage.
int UsageError(const std::string& message);

// The value of X given as VALUE: evaluated like a field (ASCII letters upper-cased, "," read as
// "."), on a copy of the session, so P and the random state stay as they were. Returns an empty text on success, otherwise
// why VALUE is refused.
std::string ReadXValue(const quaternionen::Session& session, std::string_view utf8, double& x);
