// Standard input in blocks, handed out as LF-separated lines. A line that lies within one block
// is handed out where it lies; one that crosses blocks is gathered in a reused buffer.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quaternionen {

struct LineReader {
    int descriptor = 0;
    std::array<char, 65536> block;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string gathered;
    int error = 0;  // errno of a failed read
};

// The next line without its LF; false at the end of the input or on a read error. A final LF
// ends the last line rather than starting an empty one. The line stays valid until the next call.
bool NextLine(LineReader& reader, std::string_view& line);

}  // namespace quaternionen
