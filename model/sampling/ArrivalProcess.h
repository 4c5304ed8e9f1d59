// The moments of random timing: a Poisson process at the flux. Each emitted electron follows the
// one before after an exponential gap of mean 1000/Flux ms, drawn from the experiment's uniform
// source. The process keeps the moment of its next electron as an offset past the experiment's
// clock, so Clear and Step, which move the clock, leave the stream under way where it is; a tick,
// which moves the clock by the interval that has passed, shifts the offset back by it.
// Milliseconds; Flux in electrons per second.
#pragma once

#include "UniformSource.h"

#include <cmath>
#include <cstdint>
#include <optional>

class TArrivalProcess {
public:
    static constexpr double kMsPerSecond = 1000;

    // −ln(1 − u) · 1000/Flux ms for one draw u in [0, 1): 1 − u is exact and never 0, so every
    // gap is finite; the longest, at u = 1 − 2^-32, is 22.2 mean gaps.
    template <UniformSourceLike Source> static double Gap(double Flux, Source& Uniform)
    {
        return -std::log(1 - Uniform.Next()) * (kMsPerSecond / Flux);
    }

    // Whether an electron is pending; a process that is not starts at the next tick.
    bool Live() const { return Next.has_value(); }
    // The pending electron's offset past the clock.
    std::optional<double> NextMs() const { return Next; }
    // The rate the gaps are drawn at, which the process took when it started.
    double Flux() const { return Rate; }

    // From offset 0 at Flux: the first electron after one gap.
    template <UniformSourceLike Source> void Start(double Flux, Source& Uniform)
    {
        Rate = Flux;
        Next = Gap(Rate, Uniform);
    }
    // The pending electron is never emitted, and none after it.
    void Halt() { Next.reset(); }
    // The pending electron has been emitted: the next follows one gap later.
    template <UniformSourceLike Source> void Advance(Source& Uniform)
    {
        if (Next)
            *Next += Gap(Rate, Uniform);
    }
    // The clock has moved on by Ms.
    void Shift(double Ms)
    {
        if (Next)
            *Next -= Ms;
    }

private:
    std::optional<double> Next;
    double Rate = 0;
};
