// The flux ladder and the readout texts as the tests expect them, written independently of the
// model's own formatting.
#pragma once

#include <string>
#include <vector>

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
