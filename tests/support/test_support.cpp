#include "test_support.h"

#include <cctype>

std::optional<quaternionen::FaultKind> FaultOf(const std::function<void()>& operation)
{
    try {
        operation();
    } catch (const quaternionen::FloatFault& fault) {
        return fault.kind;
    }
    return std::nullopt;
}

std::string CaseName(std::string_view name)
{
    std::string out;
    for (const char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}
