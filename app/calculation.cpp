#include "app/calculation.h"

// Placeholder until the calculation run exists.
CalculationResult RunCalculation(const std::array<std::string, 8>&)
{
    return {};
}
