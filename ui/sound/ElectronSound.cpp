// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElectronSound.h"

#include "base/SettingsFile.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr double kNsPerMs = 1e6;

TElectronSound::TClock SteadyClock()
{
    auto Since = std::make_shared<QElapsedTimer>();
    Since->start();
    return [Since] { return static_cast<double>(Since->nsecsElapsed()) / kNsPerMs; };
}

bool OfferedVolume(int Percent)
{
    return std::find(
               std::begin(TElectronSound::kVolumes), std::end(TElectronSound::kVolumes), Percent)
        != std::end(TElectronSound::kVolumes);
}

} // namespace

TElectronSound::TElectronSound(
    QObject* Parent, TSettingsFile* Settings, TOutputMaker MakeOutput, TClock Clock)
    : QObject(Parent), Settings(Settings), MakeOutput(std::move(MakeOutput)),
      Clock(Clock ? std::move(Clock) : SteadyClock())
{
    if (!Settings)
        return;
    bool Read = false;
    const int KeptVolume = Settings->Read(QLatin1String(kVolumeKey)).toInt(&Read);
    if (Read && OfferedVolume(KeptVolume))
        Volume = KeptVolume;
    Synth.SetVolume(Volume / 100.0);
    // Anything but a clear "on" is off.
    if (Settings->Read(QLatin1String(kSoundKey)).toString() == QLatin1String("true")) {
        IsOn = true;
        OpenOutput();
    }
}

TElectronSound::~TElectronSound() = default;

void TElectronSound::OpenOutput()
{
    Synth.Silence();
    Synth.SetVolume(Volume / 100.0);
    Output = MakeOutput(
        [this](std::int16_t* Out, std::int64_t Frames) { Synth.Render(Out, Frames, Clock()); });
    if (!Output->Start())
        Output.reset();
}

void TElectronSound::SetOn(bool On)
{
    if (On == IsOn)
        return;
    IsOn = On;
    if (On)
        OpenOutput();
    else
        Output.reset();
    if (Settings)
        Settings->Write(QLatin1String(kSoundKey), On);
    emit Changed();
}

void TElectronSound::SetVolumePercent(int Percent)
{
    if (!OfferedVolume(Percent) || Percent == Volume)
        return;
    Volume = Percent;
    Synth.SetVolume(Volume / 100.0);
    if (Settings)
        Settings->Write(QLatin1String(kVolumeKey), Volume);
    emit Changed();
}

// The clicks of the last dots painted, a few at most and within the output's buffer, still
// sound: each belongs to an electron on the screen. A rattle stops at once, what the output holds
// of it too.
void TElectronSound::StreamStopped()
{
    if (!Synth.Rattling())
        return;
    Synth.Silence();
    if (Output)
        Output->Flush();
}
