// Runs quaternionen-cli as a separate process, as scripts and users do.
#pragma once

#include <string>
#include <vector>

struct CliOutput {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or -1 if the program did not exit normally
};

CliOutput RunCli(const std::vector<std::string>& args, const std::string& input = "");

// The lines of a text split at LF (a final LF ends the last line rather than starting an empty one).
std::vector<std::string> Lines(const std::string& text);
