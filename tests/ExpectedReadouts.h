// The detection screen's size, the flux ladder and the readout texts as the tests expect them,
// written independently of the model's own formatting. Sizes in pixels.
#pragma once

#include <string>
#include <vector>

// The detection screen as laid out: 777 x 409 pixels.
constexpr int kScreenWidth = 777;
constexpr int kScreenHeight = 409;

inline const std::vector<int> kLadder
    = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 600,
          700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000 };

// Right-aligned in five characters, never cut.
inline std::string Padded(long long Value)
{
    const std::string Digits = std::to_string(Value);
    return Digits.size() < 5 ? std::string(5 - Digits.size(), ' ') + Digits : Digits;
}

inline std::string ExpectedFluxText(int Flux)
{
    return "Electron flux = " + Padded(Flux) + " el./s/cm^2";
}

inline std::string ExpectedTimeText(long long ElapsedMs)
{
    return "Time = " + Padded((ElapsedMs + 500) / 1000) + " s";
}

// Walks an experiment along the ladder by its own commands until it shows Flux; a ladder
// that does not move gives up after one pass, leaving the test to see the wrong flux.
template <typename Experiment> void WalkToFlux(Experiment& Target, int Flux)
{
    for (std::size_t Rung = 0; Rung < kLadder.size() && Target.CurrentState().Flux < Flux; ++Rung)
        Target.FluxUp();
    for (std::size_t Rung = 0; Rung < kLadder.size() && Target.CurrentState().Flux > Flux; ++Rung)
        Target.FluxDown();
}
