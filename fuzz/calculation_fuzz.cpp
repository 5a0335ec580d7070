// Any bytes as the eight field texts, separated by line feeds: the calculation run must end with
// its rows or a fault, without a crash or sanitizer report.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "calculator/calculation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::string, 8> texts;
    quaternionen::Session session;  // every input starts afresh, so a saved input reproduces
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            if (++field == texts.size()) break;
        } else {
            texts[field] += c;
        }
    }
    quaternionen::RunCalculation(session, texts);
    return 0;
}
