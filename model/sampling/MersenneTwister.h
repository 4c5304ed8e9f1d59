// MT19937 with the same seeding and the same output sequence as std::mt19937, refreshed a whole
// state at a time: the twist selects its matrix term with a mask instead of a branch, and the
// whole new state is tempered into a buffer at once, so both loops vectorise. Where the CPU has
// AVX2 (x86-64 Linux), the refresh also runs in 256-bit vectors: the same integer arithmetic.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

class TMersenneTwister {
public:
    static constexpr std::size_t kStateSize = 624;
    static constexpr std::uint32_t kDefaultSeed = 5489u;

    // Widest takes AVX2 where the CPU has it; Baseline keeps to the target's base instructions.
    enum class TRefresh { Widest, Baseline };

    // Whether this build has the AVX2 refresh and the CPU runs it.
    static bool CanRefreshWide();
    using TWideQuery = bool (*)();

    // CanWide answers for the CPU (asked only for Widest): tests stand in for a CPU without AVX2.
    explicit TMersenneTwister(std::uint32_t Seed = kDefaultSeed,
        TRefresh Refresh = TRefresh::Widest, TWideQuery CanWide = CanRefreshWide);

    void Seed(std::uint32_t Seed);

    std::uint32_t operator()()
    {
        if (Position == kStateSize)
            Refresh();
        return Tempered[Position++];
    }

    // The next Count outputs, the same as Count calls.
    void Fill(std::uint32_t* Out, std::size_t Count);

    // Whether the AVX2 refresh runs: for tests that cover both.
    bool RefreshesWide() const { return Wide; }
    // The refresh that made the outputs now handed out (Widest: the AVX2 one), none before the
    // first draw: for tests that check the AVX2 one never runs where the CPU lacks it.
    std::optional<TRefresh> LastRefresh() const { return Last; }

    // Two generators are equal when they will give the same outputs from here on.
    friend bool operator==(const TMersenneTwister& Left, const TMersenneTwister& Right)
    {
        return Left.Position == Right.Position && Left.State == Right.State;
    }

private:
    void Refresh();

    std::array<std::uint32_t, kStateSize> State {};
    std::array<std::uint32_t, kStateSize> Tempered {};
    std::size_t Position = kStateSize;
    bool Wide = false;
    std::optional<TRefresh> Last;
};
