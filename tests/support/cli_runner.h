// Runs quaternionen-cli as a separate process, as scripts and users do.
#pragma once

#include <string>
#include <vector>

struct CliOutput {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 if the program did not exit normally
    int signal = 0;   // the signal that ended the program, 0 if it exited
};

CliOutput RunCli(const std::vector<std::string>& args, const std::string& input = "");

// Where standard output goes when it is not to be read back.
enum class BrokenStdout {
    DevFull,      // every write fails with "no space left"
    Closed,       // the descriptor is closed
    ClosedPipe,   // a pipe whose reading end is already closed, SIGPIPE at its default
    ClosedPipeSigpipeIgnored,
};

CliOutput RunCliWithBrokenStdout(const std::vector<std::string>& args, BrokenStdout where);

// The lines of a text split at LF (a final LF ends the last line rather than starting an empty one).
std::vector<std::string> Lines(const std::string& text);
