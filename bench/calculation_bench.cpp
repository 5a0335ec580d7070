// The default calculation run: eight fields read, every row computed and formatted.
#include <benchmark/benchmark.h>

#include "calculator/calculation.h"

using namespace quaternionen;

static void DefaultCalculationRun(benchmark::State& state)
{
    const std::array<std::string, 8> texts = DefaultFieldTexts();
    Session session;
    for (auto _ : state) {
        CalculationResult result = RunCalculation(session, texts);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(DefaultCalculationRun)->Unit(benchmark::kMicrosecond);

// What the window does for one field a moment after a keystroke: copy the session, read the field.
static void FieldPreview(benchmark::State& state)
{
    const Session session;
    const std::string text = "2,5*sin(1)+sqrt(3)/(1+x^2)";
    for (auto _ : state) {
        Session copy = session;
        benchmark::DoNotOptimize(ReadField(copy, text));
    }
}
BENCHMARK(FieldPreview)->Unit(benchmark::kMicrosecond);
