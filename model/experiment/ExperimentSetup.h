// How the experiment is set up: which beams reach the screen, the biprism voltage (which sets the
// number of fringes across the screen), the source's coherence (which sets the fringes'
// modulation) and how arrivals are timed. The default is the plain two-beam experiment, whose
// arrivals are the program's standard ones.
#pragma once

#include <array>
#include <cstdint>

enum class TBeams : std::uint8_t {
    Both, // the two beams overlap and interfere
    LeftOnly, // the right beam is blocked: half the electrons are stopped
    RightOnly, // the left beam is blocked
    BothMarked, // a which-way detector marks each electron's side: no interference
};

// The way an electron took to the screen: both beams at once where nothing tells them apart, or
// the one beam a blocker left open or the which-way marker saw.
enum class TBeamPath : std::uint8_t {
    Both,
    Left,
    Right,
};

enum class TArrivalTiming : std::uint8_t {
    Regular, // the flux's planned count every tick
    Random, // a Poisson process at the flux
};

struct TExperimentSetup {
    // The biprism voltage as a multiple of the default one. The two virtual sources' separation
    // d grows in proportion to it and the fringe spacing is λ·L/d, so the number of fringe
    // periods across the screen is kDefaultFringeCount × the relative voltage.
    static constexpr std::int32_t kDefaultFringeCount = 4;
    static constexpr std::array<std::int32_t, 6> kFringeLadder { 2, 3, 4, 6, 8, 12 };
    // The modulation V of 1 + V·cos(2π·F·x/W): 1 for a point source, smaller as the source grows.
    static constexpr double kDefaultModulation = 0.8;
    static constexpr std::array<double, 5> kModulationLadder { 1.0, 0.8, 0.5, 0.2, 0.0 };

    TBeams Beams = TBeams::Both;
    std::int32_t FringeCount = kDefaultFringeCount;
    double Modulation = kDefaultModulation;
    TArrivalTiming Timing = TArrivalTiming::Regular;

    bool operator==(const TExperimentSetup&) const = default;
    bool IsDefault() const { return *this == TExperimentSetup {}; }

    // Whether each electron's beam is decided, by the blocker or the marker.
    bool DecidesPath() const { return Beams != TBeams::Both; }
    // Whether an electron that took Path reaches the screen.
    bool LetsThrough(TBeamPath Path) const
    {
        return !(Beams == TBeams::LeftOnly && Path == TBeamPath::Right)
            && !(Beams == TBeams::RightOnly && Path == TBeamPath::Left);
    }
    bool OneBeamBlocked() const { return Beams == TBeams::LeftOnly || Beams == TBeams::RightOnly; }
    // The share of the emitted electrons that reach the screen: a blocker stops half of them.
    double DetectedShare() const { return OneBeamBlocked() ? 0.5 : 1.0; }
    // The modulation of the detected electrons' density 1 + V·cos(2π·F·x/W): only two unmarked
    // beams interfere.
    double DetectedModulation() const { return Beams == TBeams::Both ? Modulation : 0.0; }
    double RelativeVoltage() const
    {
        return static_cast<double>(FringeCount) / static_cast<double>(kDefaultFringeCount);
    }
};
