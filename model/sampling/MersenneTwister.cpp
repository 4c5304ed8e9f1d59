#include "MersenneTwister.h"

#include <algorithm>

// 256-bit refresh on x86-64 Linux; elsewhere (and on Windows, whose GCC does not keep the stack
// aligned for AVX spills) only the baseline one.
#if defined(__x86_64__) && defined(__linux__)
#define VELMORA_WIDE_REFRESH 1
#else
#define VELMORA_WIDE_REFRESH 0
#endif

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

// Three runs, so that each reads either words not yet replaced or words replaced at least 227
// places earlier; none reads a word written in the same vector step. Then the whole new state
// is tempered.
[[gnu::always_inline]] inline void TwistAndTemper(std::uint32_t* X, std::uint32_t* Tempered)
{
    constexpr std::size_t N = TMersenneTwister::kStateSize;
    for (std::size_t I = 0; I < N - kShift; ++I)
        X[I] = Twist(X[I], X[I + 1], X[I + kShift]);
    for (std::size_t I = N - kShift; I < N - 1; ++I)
        X[I] = Twist(X[I], X[I + 1], X[I + kShift - N]);
    X[N - 1] = Twist(X[N - 1], X[0], X[kShift - 1]);
    for (std::size_t I = 0; I < N; ++I)
        Tempered[I] = Temper(X[I]);
}

void RefreshBaseline(std::uint32_t* X, std::uint32_t* Tempered)
{
    TwistAndTemper(X, Tempered);
}

#if VELMORA_WIDE_REFRESH
[[gnu::target("avx2")]] void RefreshAvx2(std::uint32_t* X, std::uint32_t* Tempered)
{
    TwistAndTemper(X, Tempered);
}
#endif

} // namespace

bool TMersenneTwister::CanRefreshWide()
{
#if VELMORA_WIDE_REFRESH
    __builtin_cpu_init(); // a static source may be built before the CPU model is filled in
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

TMersenneTwister::TMersenneTwister(std::uint32_t Seed, TRefresh Refresh, TWideQuery CanWide)
    : Wide(VELMORA_WIDE_REFRESH && Refresh == TRefresh::Widest && CanWide())
{
    this->Seed(Seed);
}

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
#if VELMORA_WIDE_REFRESH
    if (Wide) {
        RefreshAvx2(State.data(), Tempered.data());
        Last = TRefresh::Widest;
    } else
#endif
    {
        RefreshBaseline(State.data(), Tempered.data());
        Last = TRefresh::Baseline;
    }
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
