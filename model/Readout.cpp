#include "Readout.h"

#include <cinttypes>
#include <cstdio>

std::string FormatWhole(std::int64_t Value)
{
    char Digits[24];
    const int Length = std::snprintf(Digits, sizeof Digits, "%5" PRId64, Value);
    return std::string(Digits, static_cast<std::size_t>(Length));
}

std::int64_t ShownSeconds(double ElapsedMs)
{
    const auto WholeMs = static_cast<std::int64_t>(ElapsedMs);
    return (WholeMs + 500) / 1000;
}

std::string TimeReadoutText(double ElapsedMs)
{
    return "Time = " + FormatWhole(ShownSeconds(ElapsedMs)) + " s";
}

std::string FluxReadoutText(std::int32_t Flux)
{
    return "Electron flux = " + FormatWhole(Flux) + " el./s/cm^2";
}
