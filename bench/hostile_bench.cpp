// Texts a user (or a fuzzer) may type to stall the calculator, each evaluated once per iteration.
// Every one should finish in well under 10 ms, except the whole-exponent loop of "^", which the
// language defines step by step (up to 2^31 multiplications).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "core/runtime.h"
#include "interpreter/interpreter.h"

using namespace quaternionen;

namespace {

// The length of every "full field" text below.
constexpr std::size_t kFieldLength = 32767;

// Appends only whole copies that fit, so the result never exceeds length: "SIN(" gives 8191
// copies, 32764 characters.
std::string Repeat(const std::string& piece, std::size_t length)
{
    std::string text;
    while (text.size() + piece.size() <= length) text += piece;
    return text;
}

// 255 characters, every byte value except zero.
std::string EveryByte()
{
    std::string text;
    for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
    return text;
}

// Pairs of benchmark name and text to evaluate.
std::vector<std::pair<std::string, std::string>> HostileTexts()
{
    return {
        {"nesting at the bound", std::string(999, '(') + "1"},
        {"nesting beyond the bound", std::string(1001, '(') + "1"},
        {"brackets, a full field", std::string(kFieldLength, '(')},
        {"function nesting, a full field", Repeat("SIN(", kFieldLength)},
        {"digits, a full field", std::string(kFieldLength, '7')},
        {"sums, a full field", "1" + Repeat("+1", kFieldLength - 1)},
        {"operators only, a full field", Repeat("+", kFieldLength)},
        {"unknown names, a full field", Repeat("SINX", kFieldLength)},
        {"blanks, a full field", std::string(kFieldLength - 1, ' ') + "1"},
        {"blanks between digits", Repeat("1 ", kFieldLength)},
        {"negated powers, a full field", Repeat("(-X^2)+", kFieldLength - 1) + "1"},
        {"every byte value", EveryByte()},
        {"binomial at its bound, product vanishes", "0.5~16777216"},
        {"binomial running all rounds of its bound", "16777215.5~16777216"},
        {"binomial beyond its bound", "2~16777217"},
        {"power whose product vanishes", "0.5^2147483646"},
        {"power of one", "1^2147483646"},
        {"power that shrinks slowly", "0.9999999^2147483646"},
        {"time of a 301-digit number", "TIME(1" + std::string(300, '0') + ")"},
    };
}

void Evaluate(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        // A fresh Session per iteration, so no state carries from one evaluation to the next.
        Session session;
        try {
            // A text that throws FloatFault ends its iteration and is still timed.
            benchmark::DoNotOptimize(EvaluateExpression(session, text, 1.0));
        } catch (const FloatFault&) {
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    for (const auto& [name, text] : HostileTexts()) {
        // Only the slowly shrinking power runs a single iteration; every other text runs 20.
        benchmark::RegisterBenchmark(name.c_str(), Evaluate, text)->Unit(benchmark::kMillisecond)->Iterations(
            text.find("0.9999999^") == 0 ? 1 : 20);
    }
    // Registration comes first; Initialize then applies the library's command-line flags, such as
    // a filter, to the registered benchmarks.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
