// Standard output of quaternionen-cli: one buffer, written in large blocks, every write checked.
// After the first failed write nothing more is written; the run ends with kExitIoError.
#pragma once

#include <string>
#include <string_view>

namespace quaternionen {

struct Output {
    std::string buffer;
    int error = 0;  // errno of the first failed write, 0 while all went well
};

// The process's one standard output.
Output& StandardOutput();

// Takes text into the buffer; the buffer is written once it holds a block.
void Write(Output& out, std::string_view text);

inline bool Failed(const Output& out) { return out.error != 0; }

// Writes what is buffered. On a failed write says so on standard error and returns
// kExitIoError; otherwise returns status.
int Finish(Output& out, int status);

}  // namespace quaternionen
