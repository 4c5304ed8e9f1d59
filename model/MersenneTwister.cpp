#include "MersenneTwister.h"

#include <algorithm>

namespace {

constexpr std::size_t kShift = 397;
constexpr std::uint32_t kMatrix = 0x9908b0dfu;
constexpr std::uint32_t kUpperBit = 0x80000000u;
constexpr std::uint32_t kLowerBits = 0x7fffffffu;
constexpr std::uint32_t kSeedMultiplier = 1812433253u;

// One twisted word from the upper bit of Current, the lower bits of Following and Far.
std::uint32_t Twist(std::uint32_t Current, std::uint32_t Following, std::uint32_t Far)
{
    const std::uint32_t Joined = (Current & kUpperBit) | (Following & kLowerBits);
    return Far ^ (Joined >> 1) ^ ((0u - (Joined & 1u)) & kMatrix);
}

std::uint32_t Temper(std::uint32_t Word)
{
    Word ^= Word >> 11;
    Word ^= (Word << 7) & 0x9d2c5680u;
    Word ^= (Word << 15) & 0xefc60000u;
    return Word ^ (Word >> 18);
}

} // namespace

void TMersenneTwister::Seed(std::uint32_t Seed)
{
    State[0] = Seed;
    for (std::size_t I = 1; I < kStateSize; ++I) {
        const std::uint32_t Previous = State[I - 1];
        State[I] = kSeedMultiplier * (Previous ^ (Previous >> 30)) + static_cast<std::uint32_t>(I);
    }
    Position = kStateSize;
}

void TMersenneTwister::Refresh()
{
    std::uint32_t* X = State.data();
    // Three runs, so that each reads either words not yet replaced or words replaced at least
    // 227 places earlier; none reads a word written in the same vector step.
    for (std::size_t I = 0; I < kStateSize - kShift; ++I)
        X[I] = Twist(X[I], X[I + 1], X[I + kShift]);
    for (std::size_t I = kStateSize - kShift; I < kStateSize - 1; ++I)
        X[I] = Twist(X[I], X[I + 1], X[I + kShift - kStateSize]);
    X[kStateSize - 1] = Twist(X[kStateSize - 1], X[0], X[kShift - 1]);
    for (std::size_t I = 0; I < kStateSize; ++I)
        Tempered[I] = Temper(X[I]);
    Position = 0;
}

void TMersenneTwister::Fill(std::uint32_t* Out, std::size_t Count)
{
    while (Count > 0) {
        if (Position == kStateSize)
            Refresh();
        const std::size_t Run = std::min(Count, kStateSize - Position);
        std::copy_n(Tempered.data() + Position, Run, Out);
        Position += Run;
        Out += Run;
        Count -= Run;
    }
}
