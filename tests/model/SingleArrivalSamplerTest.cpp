// The single-electron sampler against the plain loop, one electron at a time, under every kind of
// setup and at sizes inside and outside the fast path's cover: the same arrivals, paths and
// detections, and the source left in the same state.
#include "SingleArrivalSampler.h"
#include "ArrivalSampler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct TSingleCase {
    const char* Name;
    TExperimentSetup Setup;
};

struct THit {
    TArrival Hit;
    TBeamPath Path;

    // Compares the path as well as the position, so the vector comparison in the test also fails
    // when a hit lands in the right place but is credited to the wrong beam.
    friend bool operator==(const THit&, const THit&) = default;
};

class SingleArrivalSamplerTest : public testing::TestWithParam<TSingleCase> { };

} // namespace

TEST_P(SingleArrivalSamplerTest, IsThePlainLoopOneElectronAtATime)
{
    const TExperimentSetup& Setup = GetParam().Setup;
    // Width 0 leaves column 0 as the sole X, and the last width is one past kLargestSize.
    for (const auto& [Width, Height] : std::vector<std::pair<std::int32_t, std::int32_t>> {
             { 777, 409 }, { 1, 1 }, { 0, 3 }, { TArrivalBlockSampler::kLargestSize + 1, 409 } }) {
        SCOPED_TRACE(std::to_string(Width) + " x " + std::to_string(Height));
        // Equal seeds give both samplers the same draws. The sources live through all the
        // electrons, so one draw too many or too few shifts every later electron; under LeftOnly,
        // for instance, a stopped electron must take one draw and a landed one three.
        TUniformSource Source(31);
        TUniformSource Twin(31);
        std::vector<THit> Got;
        std::vector<THit> Expected;
        std::int32_t GotDetected = 0;
        std::int32_t ExpectedDetected = 0;
        for (int Electron = 0; Electron < 20000; ++Electron) {
            GotDetected += TSingleArrivalSampler::SampleEmitted(
                Width, Height, Setup, Source, [&Got](const TArrival& Hit, TBeamPath Path) {
                    Got.push_back({ Hit, Path });
                });
            ExpectedDetected += TArrivalSampler::SampleEmittedOneByOne(
                1, Width, Height, Setup, Twin, [&Expected](const TArrival& Hit, TBeamPath Path) {
                    Expected.push_back({ Hit, Path });
                });
        }
        EXPECT_EQ(GotDetected, ExpectedDetected);
        EXPECT_EQ(Got, Expected);
        // Equal hits can't show a surplus draw after the last electron; comparing the sources'
        // states does.
        EXPECT_TRUE(Source == Twin);
    }
}

// Members left out of the braces keep their defaults. Three is the odd fringe count here, where
// the cosine term changes sign: at r = ½, cos(2π·3·½) = −1, yet the threshold must be 1 + V = 2.
INSTANTIATE_TEST_SUITE_P(Setups, SingleArrivalSamplerTest,
    testing::Values(TSingleCase { "Standard", {} },
        TSingleCase { "SixFringesHalfContrast", { TBeams::Both, 6, 0.5 } },
        TSingleCase { "ThreeFringesPointSource", { TBeams::Both, 3, 1.0 } },
        TSingleCase { "NoContrast", { TBeams::Both, 12, 0.0 } },
        TSingleCase { "LeftOnly", { TBeams::LeftOnly } },
        TSingleCase { "RightOnly", { TBeams::RightOnly, 2, 0.2 } },
        TSingleCase { "Marked", { TBeams::BothMarked, 8, 1.0 } }),
    [](const auto& Info) { return std::string(Info.param.Name); });
