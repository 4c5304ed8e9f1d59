// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the clicks in a recording as it comes: 16-bit little-endian mono samples on the
// standard input (parec --raw --format=s16le --channels=1). A click begins where the sound
// rises above the threshold after at least the quiet gap below it. After each block read it
// prints one line: the wall clock (CLOCK_REALTIME, ns, as `date +%s%N` gives it), the clicks so
// far, and the wall clock of the block that last held a sample above the threshold (0 if none).
// Usage: ClickCount [THRESHOLD [QUIET_SAMPLES]]
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The program's quietest click peaks at a sixth of full scale (the lowest volume); silence is 0.
constexpr long kDefaultThreshold = 2000;
// 4 ms at 48 kHz: shorter than the gap the program keeps between two clicks, longer than one.
constexpr long kDefaultQuietSamples = 192;
constexpr std::size_t kBlockBytes = 4096;

std::int64_t WallNs()
{
    timespec Now {};
    clock_gettime(CLOCK_REALTIME, &Now);
    return static_cast<std::int64_t>(Now.tv_sec) * 1000000000 + Now.tv_nsec;
}

} // namespace

int main(int Argc, char** Argv)
{
    const long Threshold = Argc > 1 ? std::strtol(Argv[1], nullptr, 10) : kDefaultThreshold;
    const long QuietSamples = Argc > 2 ? std::strtol(Argv[2], nullptr, 10) : kDefaultQuietSamples;
    unsigned char Block[kBlockBytes];
    std::size_t Held = 0; // a byte of a sample split between two reads
    long long Clicks = 0;
    long long SinceLoud = QuietSamples;
    std::int64_t LastLoudNs = 0;
    while (true) {
        const ssize_t Read = ::read(STDIN_FILENO, Block + Held, kBlockBytes - Held);
        if (Read <= 0)
            break;
        const std::size_t Bytes = Held + static_cast<std::size_t>(Read);
        const std::int64_t Now = WallNs();
        bool Loud = false;
        for (std::size_t I = 0; I + 1 < Bytes; I += 2) {
            const auto Sample = static_cast<std::int16_t>(Block[I] | (Block[I + 1] << 8));
            if (std::labs(Sample) >= Threshold) {
                if (SinceLoud >= QuietSamples)
                    ++Clicks;
                SinceLoud = 0;
                Loud = true;
            } else {
                ++SinceLoud;
            }
        }
        Held = Bytes % 2;
        if (Held)
            Block[0] = Block[Bytes - 1];
        if (Loud)
            LastLoudNs = Now;
        std::printf("%lld %lld %lld\n", static_cast<long long>(Now), Clicks,
            static_cast<long long>(LastLoudNs));
        std::fflush(stdout);
    }
    return 0;
}
