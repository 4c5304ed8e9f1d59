// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundMenu.h"

#include "ElectronSound.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>

#include <array>

namespace {

class TVolumeMenu : public QMenu {
    Q_OBJECT

public:
    TVolumeMenu(QMenu& Parent, QAction& Toggle, TElectronSound& Sound)
        : QMenu(&Parent), Toggle(Toggle), Sound(Sound)
    {
        setObjectName(QStringLiteral("VolumeMenu"));
        auto* Group = new QActionGroup(this);
        Group->setExclusive(true);
        for (std::size_t I = 0; I < Volumes.size(); ++I) {
            const int Percent = TElectronSound::kVolumes[I];
            Volumes[I] = addAction(QString());
            Volumes[I]->setObjectName(QStringLiteral("Volume%1Action").arg(Percent));
            Volumes[I]->setCheckable(true);
            Group->addAction(Volumes[I]);
            connect(Volumes[I], &QAction::triggered, this,
                [this, Percent] { this->Sound.SetVolumePercent(Percent); });
        }
        connect(&Toggle, &QAction::triggered, this, [this](bool On) { this->Sound.SetOn(On); });
        connect(&Sound, &TElectronSound::Changed, this, &TVolumeMenu::Show);
        Show();
    }

protected:
    void changeEvent(QEvent* Event) override
    {
        QMenu::changeEvent(Event);
        if (Event->type() == QEvent::LanguageChange)
            Show();
    }

private:
    void Show()
    {
        Toggle.setChecked(Sound.On());
        //: Menu item, checked while each electron is heard as a click.
        Toggle.setText(Sound.NoDevice() ? tr("Sou&nd (no audio device)") : tr("Sou&nd"));
        //: The screen menu's submenu with the loudness of the clicks.
        setTitle(tr("Vol&ume"));
        //: Items of the Volume submenu, from the softest to the loudest.
        const std::array<QString, 3> Texts { tr("&Quiet"), tr("&Medium"), tr("&Loud") };
        for (std::size_t I = 0; I < Volumes.size(); ++I) {
            Volumes[I]->setText(Texts[I]);
            Volumes[I]->setChecked(TElectronSound::kVolumes[I] == Sound.VolumePercent());
        }
    }

    QAction& Toggle;
    TElectronSound& Sound;
    std::array<QAction*, std::size(TElectronSound::kVolumes)> Volumes {};
};

} // namespace

void InstallSoundMenu(QMenu& Menu, QAction& Toggle, TElectronSound& Sound)
{
    auto* Volume = new TVolumeMenu(Menu, Toggle, Sound);
    const QList<QAction*> Items = Menu.actions();
    const qsizetype At = Items.indexOf(&Toggle);
    if (At >= 0 && At + 1 < Items.size())
        Menu.insertMenu(Items[At + 1], Volume);
    else
        Menu.addMenu(Volume);
}

#include "SoundMenu.moc"
