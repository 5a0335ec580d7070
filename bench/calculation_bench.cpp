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
