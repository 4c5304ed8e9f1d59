// The real microscope the detection screen stands for: the electrons' energy and wavelength, and
// the biprism's geometry that makes the fringes on the screen as far apart as the program draws
// them. Energies in keV, wavelengths in pm, lengths in mm unless a name says otherwise.
#pragma once

#include "ExperimentSetup.h"
#include "ScreenGeometry.h"

#include <cmath>
#include <cstdint>

struct TElectronOptics {
    // 50 kV, as in the classic single-electron experiments.
    static constexpr double kBeamEnergyKeV = 50;
    static constexpr double kRestEnergyKeV = 510.99895; // m_e·c²
    static constexpr double kPlanckTimesLightKeVPm = 1239.84198; // h·c
    // From the source (the gun's crossover) to the biprism's wire, and from the wire to the plane
    // where the two beams overlap, before the lenses magnify the pattern onto the screen.
    static constexpr double kSourceToBiprismMm = 100;
    static constexpr double kBiprismToPatternMm = 200;
    // Each beam's deflection towards the other at the standard voltage; it grows in proportion
    // to the voltage.
    static constexpr double kStandardDeflectionMicroRad = 10;

    // p·c, relativistic.
    static double MomentumKeV()
    {
        return std::sqrt(kBeamEnergyKeV * kBeamEnergyKeV + 2 * kBeamEnergyKeV * kRestEnergyKeV);
    }
    // λ = h/p.
    static double WavelengthPm() { return kPlanckTimesLightKeVPm / MomentumKeV(); }
    // λ = h/√(2·m·E), what a student gets without relativity.
    static double ClassicalWavelengthPm()
    {
        return kPlanckTimesLightKeVPm / std::sqrt(2 * kBeamEnergyKeV * kRestEnergyKeV);
    }
    static double DeflectionMicroRad(double RelativeVoltage)
    {
        return kStandardDeflectionMicroRad * RelativeVoltage;
    }
    // The two virtual sources lie side by side in the source's plane, d = 2·a·α apart.
    static double SourceSeparationMicroM(double RelativeVoltage)
    {
        return 2 * kSourceToBiprismMm * DeflectionMicroRad(RelativeVoltage) * 1e-3;
    }
    // L, from the virtual sources to the plane of the pattern.
    static double PatternDistanceMm() { return kSourceToBiprismMm + kBiprismToPatternMm; }
    // λ·L/d, where the beams overlap.
    static double PatternSpacingMicroM(double RelativeVoltage)
    {
        return WavelengthPm() * 1e-6 * PatternDistanceMm() * 1e3
            / SourceSeparationMicroM(RelativeVoltage);
    }
    // The lenses' magnification that puts the standard pattern's fringes on the laid-out screen
    // as far apart as the program draws them; the same at every voltage.
    static double Magnification()
    {
        const double ScreenSpacingMm
            = TScreenGeometry::FringePeriodMm(TScreenGeometry::kLayoutWidth,
                TScreenGeometry::kLayoutHeight, TExperimentSetup::kDefaultFringeCount);
        return ScreenSpacingMm * 1e3 / PatternSpacingMicroM(1);
    }
    // As a reader is given it: three significant figures.
    static std::int32_t MagnificationShown()
    {
        return static_cast<std::int32_t>(std::lround(Magnification() / 10) * 10);
    }
};
