#include "ArrivalBlockSampler.h"

#include "AcceptanceSqueeze.h"

bool TArrivalBlockSampler::Covers(std::int32_t Width, std::int32_t Height, std::int32_t FringeCount)
{
    return FringeCount == TAcceptanceSqueeze::kFringeCount && Width >= 0 && Width <= kLargestSize
        && Height >= 0 && Height <= kLargestSize;
}

std::int32_t TArrivalBlockSampler::RunAttempts(const std::uint32_t* Draws, std::int32_t Attempts,
    std::int32_t Width, std::int32_t Height, TArrival* Out)
{
    const TAcceptanceSqueeze& Squeeze = TAcceptanceSqueeze::Table();
    TArrival* Next = Out;
    for (const std::uint32_t* End = Draws + kDrawsPerAttempt * Attempts; Draws != End;
         Draws += kDrawsPerAttempt) {
        const std::uint32_t R = Draws[0];
        const std::uint32_t A = Draws[1];
        const std::uint32_t V = Draws[2];
        const TAcceptanceSqueeze::TBin& Bin = Squeeze.BinOf(R);
        bool Accepted = A < Bin.Low;
        if (A - Bin.Low < Bin.Spread) [[unlikely]]
            Accepted = TAcceptanceSqueeze::Accepts(R, A);
        // Written whether accepted or not; only an accepted one is kept, by moving past it.
        *Next = TArrival { RoundScaledDraw(Width, R), RoundScaledDraw(Height, V) };
        Next += Accepted;
    }
    return static_cast<std::int32_t>(Next - Out);
}
