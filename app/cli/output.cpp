/*
 * Standard output goes into one static buffer, which is written once it holds 64 KiB. WriteAll
 * loops over write() until the buffer is empty, retrying on EINTR and stopping at any other error.
 * Write and Finish both honour that first recorded error.
 */
#include "app/cli/output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "app/cli/commands.h"

namespace quaternionen {

namespace {

constexpr std::size_t kBlockSize = 1 << 16;

void WriteAll(Output& out)
{
    const char* p = out.buffer.data();
    std::size_t left = out.buffer.size();
    while (left > 0 && out.error == 0) {
        const ssize_t written = ::write(STDOUT_FILENO, p, left);
        if (written < 0) {
            if (errno != EINTR) out.error = errno;
            continue;
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    // The buffer is cleared even after a failed write, so text that was not written is dropped.
    out.buffer.clear();
}

}  // namespace

Output& StandardOutput()
{
    static Output out = [] {
        Output o;
        // Reserves room for a full block plus a text of up to one block that pushed the buffer
        // over the limit.
        o.buffer.reserve(2 * kBlockSize);
        return o;
    }();
    return out;
}

void Write(Output& out, std::string_view text)
{
    if (out.error != 0) return;
    out.buffer.append(text);
    if (out.buffer.size() >= kBlockSize) WriteAll(out);
}

int Finish(Output& out, int status)
{
    WriteAll(out);
    if (out.error == 0) return status;
    std::fprintf(stderr, "quaternionen-cli: cannot write standard output: %s\n", std::strerror(out.error));
    return kExitIoError;
}

}  // namespace quaternionen
