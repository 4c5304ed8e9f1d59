// The texts of the time and flux labels.
#pragma once

#include <cstdint>
#include <string>

// A whole number right-aligned in five characters, wider when it needs more digits.
std::string FormatWhole(std::int64_t Value);

// Seconds shown for a clock in whole milliseconds: halves round up, so 2500 ms shows 3.
std::int64_t ShownSeconds(double ElapsedMs);

std::string TimeReadoutText(double ElapsedMs);
std::string FluxReadoutText(std::int32_t Flux);
