#include "Readout.h"

#include <cinttypes>
#include <cstdio>

std::string FormatWhole(std::int64_t Value)
{
    char Digits[24];
    const int Length = std::snprintf(Digits, sizeof Digits, "%5" PRId64, Value);
    return std::string(Digits, static_cast<std::size_t>(Length));
}

std::int64_t ShownSeconds(double ElapsedMs)
{
    const auto WholeMs = static_cast<std::int64_t>(ElapsedMs);
    return (WholeMs + 500) / 1000;
}

std::string FillReadout(const std::string& Format, const std::string& Field)
{
    std::string Text;
    Text.reserve(Format.size() + Field.size());
    for (std::size_t At = 0; At < Format.size(); ++At) {
        const bool Marker = Format[At] == '%' && At + 1 < Format.size() && Format[At + 1] == '1'
            && (At + 2 == Format.size() || Format[At + 2] < '0' || Format[At + 2] > '9');
        if (Marker) {
            Text += Field;
            ++At;
        } else {
            Text += Format[At];
        }
    }
    return Text;
}

std::string TimeReadoutText(double ElapsedMs, const TReadoutFormats& Formats)
{
    return FillReadout(Formats.Time, FormatWhole(ShownSeconds(ElapsedMs)));
}

std::string FluxReadoutText(std::int32_t Flux, const TReadoutFormats& Formats)
{
    return FillReadout(Formats.Flux, FormatWhole(Flux));
}
