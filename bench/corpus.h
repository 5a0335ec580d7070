// The generated corpus of the interpreter benchmarks, and the floor no evaluator can beat.
//
// The texts are written in the subset that this language and muparser share with the same meaning:
// decimal numbers, + - * /, brackets and SIN COS SQRT EXP LN ABS ARCTAN, with arguments that stay
// in the functions' domains.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Text {
    std::string ours;  // our language: upper-case names
    std::string peer;  // muparser's spelling of the same expression
};

// count texts of low to high characters (our spelling), the same texts on every call. Each text
// grows to at least low characters, so most stay close to low.
std::vector<Text> Corpus(std::size_t count, std::size_t low, std::size_t high);

// count texts whose lengths spread over low to high: each grows to at least a length drawn
// log-uniformly from that range, so that short and long texts are alike in number per decade.
std::vector<Text> SpreadCorpus(std::size_t count, std::size_t low, std::size_t high);

// The floor: visits every character once and converts each number token with readNumber, which
// takes the token's first character and the text's end and returns the end of the token, its
// value stored into value. Returns a sum of everything seen, for the optimiser to keep.
template <typename ReadNumber>
double FloorPass(std::string_view text, ReadNumber readNumber)
{
    const char* p = text.data();
    const char* end = p + text.size();
    double sum = 0;
    while (p < end) {
        if ((*p >= '0' && *p <= '9') || *p == '.') {
            double value = 0;
            p = readNumber(p, end, value);
            sum += value;
        } else {
            sum += *p++;
        }
    }
    return sum;
}
