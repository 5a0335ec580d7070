// Any bytes as one field's text: the evaluation must end, without a crash or sanitizer report,
// either with a value or with a floating-point fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/runtime.h"
#include "interpreter/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    quaternionen::Session session;  // every input starts afresh, so a saved input reproduces
    try {
        quaternionen::EvaluateExpression(session, text, 1.0);
    } catch (const quaternionen::FloatFault&) {
    }
    return 0;
}
