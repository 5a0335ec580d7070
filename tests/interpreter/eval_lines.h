// Expressions as a user types them one after another: evaluated in one fresh session, each turned
// into the line quaternionen-cli --eval prints for it.
#pragma once

#include <string>
#include <vector>

// "value<TAB>code" with the shortest decimal that reads back as the same double, or
// "fault<TAB>message" for a floating-point fault. Texts are UTF-8, as typed.
std::vector<std::string> EvaluateLines(const std::vector<std::string>& expressions, double x = 1);
