/*
 * Generates random arithmetic texts in two spellings at once, one per language, from a Generator
 * whose fixed-seed engine makes every call reproduce the same sequence. Expression strings a
 * factor and up to terms-1 further operator-factor pairs together, and Factor recurses into
 * function calls or brackets until the depth passes 2, where only numbers remain. OfLength appends
 * sums until a text reaches its lower bound and throws away any draw that overshoots the upper
 * one. Corpus and SpreadCorpus each start a fresh Generator.
 */
#include "bench/corpus.h"

#include <cmath>
#include <random>

namespace {

struct Generator {
    std::mt19937_64 random{20261215};

    // Returns 0 to n-1; n must be positive.
    int Pick(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }

    Text Number()
    {
        // The fraction is not zero-padded: 42 and 7 give "42.7".
        std::string digits = std::to_string(1 + Pick(999));
        if (Pick(2)) digits += "." + std::to_string(Pick(1000));
        return {digits, digits};
    }

    // Functions whose argument stays in their domain and whose value stays moderate.
    Text Function(const Text& arg)
    {
        switch (Pick(7)) {
        case 0: return {"SIN(" + arg.ours + ")", "sin(" + arg.peer + ")"};
        case 1: return {"COS(" + arg.ours + ")", "cos(" + arg.peer + ")"};
        case 2: return {"SQRT(ABS(" + arg.ours + "))", "sqrt(abs(" + arg.peer + "))"};
        case 3: return {"EXP(SIN(" + arg.ours + "))", "exp(sin(" + arg.peer + "))"};
        case 4: return {"LN(ABS(" + arg.ours + ")+1)", "ln(abs(" + arg.peer + ")+1)"};
        case 5: return {"ABS(" + arg.ours + ")", "abs(" + arg.peer + ")"};
        default: return {"ARCTAN(" + arg.ours + ")", "atan(" + arg.peer + ")"};
        }
    }

    Text Factor(int depth)
    {
        // Beyond depth 2 every factor is a number, which bounds the nesting; above it half the
        // draws are numbers, a quarter function calls and a quarter bracketed expressions.
        const int kind = depth > 2 ? 0 : Pick(4);
        if (kind == 0 || kind == 1) return Number();
        if (kind == 2) return Function(Expression(depth + 1, 2));
        const Text inner = Expression(depth + 1, 3);
        return {"(" + inner.ours + ")", "(" + inner.peer + ")"};
    }

    Text Expression(int depth, int terms)
    {
        static constexpr char kOperators[] = {'+', '-', '*', '/'};
        Text text = Factor(depth);
        // With terms 3 this adds 0, 1 or 2 more factors.
        const int count = Pick(terms);
        for (int i = 0; i < count; ++i) {
            const char op = kOperators[Pick(4)];
            const Text right = Factor(depth);
            // The divisor becomes ABS(x)+1, at least 1, so no text divides by zero.
            if (op == '/') {
                text.ours += "/(ABS(" + right.ours + ")+1)";
                text.peer += "/(abs(" + right.peer + ")+1)";
            } else {
                text.ours += op + right.ours;
                text.peer += op + right.peer;
            }
        }
        return text;
    }

    Text OfLength(std::size_t low, std::size_t high)
    {
        // A text longer than high is discarded whole and drawn again, which keeps both spellings
        // in step.
        for (;;) {
            Text text = Expression(0, 3);
            while (text.ours.size() < low) {
                const Text more = Expression(1, 3);
                text.ours += "+" + more.ours;
                text.peer += "+" + more.peer;
            }
            if (text.ours.size() <= high) return text;
        }
    }
};

}  // namespace

std::vector<Text> Corpus(std::size_t count, std::size_t low, std::size_t high)
{
    Generator generator;
    std::vector<Text> corpus;
    corpus.reserve(count);
    for (std::size_t i = 0; i < count; ++i) corpus.push_back(generator.OfLength(low, high));
    return corpus;
}


std::vector<Text> SpreadCorpus(std::size_t count, std::size_t low, std::size_t high)
{
    Generator generator;
    std::uniform_real_distribution<double> exponent(std::log(static_cast<double>(low)),
                                                    std::log(static_cast<double>(high)));
    std::vector<Text> corpus;
    corpus.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // With low 200 and high 2000 an exponent halfway gives exp(ln 632.5), about 632; the cast
        // truncates.
        const auto least = static_cast<std::size_t>(std::exp(exponent(generator.random)));
        corpus.push_back(generator.OfLength(least, high));
    }
    return corpus;
}
