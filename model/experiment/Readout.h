// The texts of the time and flux labels.
#pragma once

#include <cstdint>
#include <string>

// A whole number right-aligned in five characters, wider when it needs more digits.
std::string FormatWhole(std::int64_t Value);

// Seconds shown for a clock in whole milliseconds: halves round up, so 2500 ms shows 3.
std::int64_t ShownSeconds(double ElapsedMs);

// The readouts' whole texts, each with "%1" where the padded number goes, so a translation can
// put its words on either side of it. The defaults are the English readouts.
struct TReadoutFormats {
    std::string Time = "Time = %1 s";
    std::string Flux = "Electron flux = %1 el./s/cm^2";

    bool operator==(const TReadoutFormats&) const = default;
};

// Format with every "%1" (not followed by another digit) replaced by Field; a format without
// one comes back as it is.
std::string FillReadout(const std::string& Format, const std::string& Field);

std::string TimeReadoutText(double ElapsedMs, const TReadoutFormats& Formats = {});
std::string FluxReadoutText(std::int32_t Flux, const TReadoutFormats& Formats = {});
