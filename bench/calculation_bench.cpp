// The default calculation run: eight fields read, every row computed and formatted.
#include <benchmark/benchmark.h>

#include "calculator/calculation.h"

static void DefaultCalculationRun(benchmark::State& state)
{
    for (auto _ : state) {
        CalculationResult result = RunCalculation(DefaultFieldTexts);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(DefaultCalculationRun)->Unit(benchmark::kMicrosecond);
