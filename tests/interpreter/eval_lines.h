// Evaluations on fresh sessions, and expressions as a user types them one after another:
// evaluated in one fresh session, each turned into the line quaternionen-cli --eval prints for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/interpreter.h"

// One evaluation in a fresh session, where P is 0 and the random generator at its start.
quaternionen::Evaluation EvaluateAlone(std::string_view text, double x = 1);

// "value<TAB>code" with the shortest decimal that reads back as the same double, or
// "fault<TAB>message" for a floating-point fault. Texts are UTF-8, as typed.
std::vector<std::string> EvaluateLines(const std::vector<std::string>& expressions, double x = 1);
