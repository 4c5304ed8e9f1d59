/*
 * Gates the block path by screen size and setup.
 */
#include "SetupBlockSampler.h"

bool TSetupBlockSampler::Covers(
    std::int32_t Width, std::int32_t Height, const TExperimentSetup& Setup)
{
    constexpr std::int32_t kLargest = TArrivalBlockSampler::kLargestSize;
    if (Width < 0 || Width > kLargest || Height < 0 || Height > kLargest)
        return false;
    // Only the last case dereferences TFringeSqueeze::For, which is null for an unproven pair.
    return Setup.DecidesPath() || Setup.DetectedModulation() == 0
        || TFringeSqueeze::Proven(Setup.FringeCount, Setup.DetectedModulation());
}
