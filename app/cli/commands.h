// The modes of quaternionen-cli and what they share. Arguments are those after the program name
// (and after the mode option, such as "--eval"); each mode returns the exit status.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/runtime.h"
#include "interpreter/interpreter.h"

namespace quaternionen {

int RunEvalCommand(int argc, char** argv);
int RunCalcCommand(int argc, char** argv);

inline constexpr int kExitOk = 0;
inline constexpr int kExitIoError = 1;  // standard output could not be written or standard input not read
inline constexpr int kExitUsage = 2;
inline constexpr int kExitFault = 3;    // a floating-point fault stopped the calculation run
inline constexpr int kExitFieldError = 4;  // with --strict: a field had an error code

// What an option asks for instead of the mode's own work.
enum class InfoRequest { Help, Version };

// "--help", "-h" and "--version", or nothing.
std::optional<InfoRequest> InfoRequestOf(std::string_view arg);

// Why the arguments cannot be run.
struct UsageProblem {
    std::string message;
};

// What the arguments of a mode ask for: the mode's work with its options, the help or the version,
// or nothing because of a usage problem.
template <typename Options>
using ParsedOptions = std::variant<Options, InfoRequest, UsageProblem>;

// Prints the help or the version on standard output; the exit status.
int PrintInfo(InfoRequest request);

// The message and the usage on standard error; returns kExitUsage.
int UsageError(const std::string& message);

// Runs the mode's work with its options, or prints the help, the version or the usage error.
template <typename Options, typename Work>
int RunParsed(const ParsedOptions<Options>& parsed, Work work)
{
    if (const auto* info = std::get_if<InfoRequest>(&parsed)) return PrintInfo(*info);
    if (const auto* problem = std::get_if<UsageProblem>(&parsed)) return UsageError(problem->message);
    return work(std::get<Options>(parsed));
}

// VALUE read like a field (ASCII letters upper-cased, "," read as "."), on a copy of the session,
// so P and the random state stay as they were: its value, or why VALUE is refused.
std::variant<double, UsageProblem> ReadValueLikeAField(const Session& session, std::string_view utf8);

// The fault's message in UTF-8, with its full stop.
std::string FaultMessageUtf8(FaultKind kind);

// What an error code means, in the command line's words ("syntax error").
const char* CodeInWords(EvalErrorCode code);

// Where an evaluation of the UTF-8 text found its error, in the command line's words: "at
// character 3", "at the end", or "(nested too deeply)", where no one place is to blame.
std::string ErrorPlace(std::string_view utf8, const Evaluation& evaluation);

// An argument before "--" that begins with "-" and a letter, is no option of the mode and does
// not read as a field (code 0 and no fault): "-v" and "-help" are unknown options, while "-2" and
// "-SIN(1)" are texts.
bool IsUnknownOption(std::string_view arg);

}  // namespace quaternionen
