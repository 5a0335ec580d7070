/*
 * Reads standard input with read(), retrying on EINTR, in blocks of 64 KiB, and hands out
 * LF-separated lines. NextLine searches the unread range [begin, end) of the block for an LF. A
 * line found inside that range is returned as a view into the block. A line that runs past a
 * refill is assembled piece by piece in gathered.
 */
#include "app/cli/line_reader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace quaternionen {

namespace {

bool Refill(LineReader& reader)
{
    for (;;) {
        const ssize_t got = ::read(reader.descriptor, reader.block.data(), reader.block.size());
        if (got >= 0) {
            reader.begin = 0;
            reader.end = static_cast<std::size_t>(got);
            // A read of 0 bytes is the end of input: the range becomes empty and the call returns
            // false, with error still 0.
            return got > 0;
        }
        if (errno != EINTR) {
            reader.error = errno;
            return false;
        }
    }
}

}  // namespace

bool NextLine(LineReader& reader, std::string_view& line)
{
    reader.gathered.clear();
    for (;;) {
        const char* start = reader.block.data() + reader.begin;
        const std::size_t available = reader.end - reader.begin;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        if (lf) {
            // begin moves past the LF, so the next call starts on the following line.
            reader.begin = static_cast<std::size_t>(lf - reader.block.data()) + 1;
            if (reader.gathered.empty()) {
                line = {start, static_cast<std::size_t>(lf - start)};
            } else {
                reader.gathered.append(start, lf);
                line = reader.gathered;
            }
            return true;
        }
        reader.gathered.append(start, available);
        if (!Refill(reader)) {
            line = reader.gathered;
            // At end of input or on an error, a last line without an LF is still handed out. If
            // nothing was gathered the result is false, so a final LF adds no empty line.
            return !reader.gathered.empty();
        }
    }
}

}  // namespace quaternionen
