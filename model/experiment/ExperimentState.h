// The state of the one experiment. Flux in electrons per second per cm² (the detection
// screen stands for 1 cm²); simulated time in milliseconds.
#pragma once

#include <cstdint>

struct TExperimentState {
    bool Running = false;
    std::int32_t Flux = 100;
    std::int32_t FringeCount = 4;
    double ElapsedMs = 0; // only ever whole milliseconds
};
