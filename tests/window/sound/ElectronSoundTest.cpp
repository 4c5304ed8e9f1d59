// The sound the window drives: off at first and opening no audio device until turned on; on or
// off and the volume kept in the settings file (in a folder not there yet, as on a first run)
// and read back by the next run; an unusable file means off; an output that finds no device
// leaves the sound silent and the menu's entry says so; the dots reach the output while on, the
// click of the last dot before Stop still sounds, and Stop silences a rattle at once. Then the main
// window: Ctrl+M turns it on and off, and with no audio server to reach (this run's PULSE_SERVER
// names none) the stream carries on, silent.
#include "sound/ElectronSound.h"
#include "GuiTestSupport.h"
#include "base/SettingsFile.h"
#include "sound/SoundMenu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr std::int64_t kPeriodFrames = 960;

// The platform's output as a test plays it: whether a device is there, and the render to pull.
struct TFakeAudio {
    bool DeviceThere = true;
    int Opened = 0;
    TSoundOutput::TRender Render;

    TElectronSound::TOutputMaker Maker()
    {
        return [this](TSoundOutput::TRender Pull) -> std::unique_ptr<TSoundOutput> {
            ++Opened;
            Render = std::move(Pull);
            return std::make_unique<TOutput>(DeviceThere);
        };
    }
    // The next period's samples.
    std::vector<std::int16_t> Pull()
    {
        std::vector<std::int16_t> Samples(kPeriodFrames);
        Render(Samples.data(), kPeriodFrames);
        return Samples;
    }

    struct TOutput : TSoundOutput {
        explicit TOutput(bool There) : There(There) { }
        bool Start() override { return There; }
        void Flush() override { }
        bool There;
    };
};

bool Silent(const std::vector<std::int16_t>& Samples)
{
    return std::all_of(Samples.begin(), Samples.end(), [](std::int16_t S) { return S == 0; });
}

} // namespace

class ElectronSoundTest : public QObject {
    Q_OBJECT

private slots:
    void OffAtFirstOpensNothing()
    {
        TFakeAudio Audio;
        TElectronSound Sound(nullptr, nullptr, Audio.Maker());
        QVERIFY(!Sound.On());
        QCOMPARE(Sound.VolumePercent(), TElectronSound::kStartVolume);
        Sound.DotPainted();
        QCOMPARE(Audio.Opened, 0);
    }

    void KeptBetweenRuns_data()
    {
        QTest::addColumn<bool>("On");
        QTest::addColumn<int>("Volume");
        QTest::newRow("on, loud") << true << 100;
        QTest::newRow("off, quiet") << false << 25;
    }

    void KeptBetweenRuns()
    {
        QFETCH(bool, On);
        QFETCH(int, Volume);
        QTemporaryDir Folder;
        const QString File = Folder.filePath(QStringLiteral("velmora/velmora.ini"));
        {
            TFakeAudio Audio;
            TSettingsFile Settings(File);
            TElectronSound Sound(nullptr, &Settings, Audio.Maker());
            Sound.SetOn(true);
            Sound.SetVolumePercent(Volume);
            Sound.SetOn(On);
        }
        TFakeAudio Audio;
        TSettingsFile Settings(File);
        TElectronSound Next(nullptr, &Settings, Audio.Maker());
        QCOMPARE(Next.On(), On);
        QCOMPARE(Next.VolumePercent(), Volume);
        QCOMPARE(Audio.Opened, On ? 1 : 0);
    }

    void UnusableSettingsMeanOff_data()
    {
        QTest::addColumn<QByteArray>("Contents");
        QTest::newRow("not a yes") << QByteArray("[General]\nsound=yes\nsound_volume=37\n");
        QTest::newRow("corrupt") << QByteArray("[General\n\x01\x02sound=true\n");
        QTest::newRow("huge") << QByteArray("[General]\nsound=true\n") + QByteArray(100000, '#');
    }

    void UnusableSettingsMeanOff()
    {
        QFETCH(QByteArray, Contents);
        QTemporaryDir Folder;
        const QString File = Folder.filePath(QStringLiteral("velmora.ini"));
        {
            QFile Out(File);
            QVERIFY(Out.open(QIODevice::WriteOnly));
            Out.write(Contents);
        }
        TFakeAudio Audio;
        TSettingsFile Settings(File);
        TElectronSound Sound(nullptr, &Settings, Audio.Maker());
        QVERIFY(!Sound.On());
        QCOMPARE(Sound.VolumePercent(), TElectronSound::kStartVolume);
        QCOMPARE(Audio.Opened, 0);
        // Turning it on replaces what could not be read.
        Sound.SetOn(true);
        TSettingsFile Again(File);
        QCOMPARE(Again.Read(QLatin1String(TElectronSound::kSoundKey)).toString(),
            QStringLiteral("true"));
    }

    // The entry says once that nothing can be heard; turning the sound off and on tries again.
    void NoDeviceSaysSoInTheMenu()
    {
        TFakeAudio Audio;
        Audio.DeviceThere = false;
        TElectronSound Sound(nullptr, nullptr, Audio.Maker());
        QMenu Menu;
        QAction Toggle;
        Toggle.setCheckable(true);
        Menu.addAction(&Toggle);
        InstallSoundMenu(Menu, Toggle, Sound);
        QCOMPARE(Toggle.text(), QStringLiteral("Sou&nd"));
        Toggle.trigger();
        QVERIFY(Sound.On());
        QVERIFY(Sound.NoDevice());
        QVERIFY(Toggle.isChecked());
        QCOMPARE(Toggle.text(), QStringLiteral("Sou&nd (no audio device)"));
        Sound.DotPainted();
        Sound.StreamStopped();
        Toggle.trigger();
        QVERIFY(!Sound.On());
        QCOMPARE(Toggle.text(), QStringLiteral("Sou&nd"));
        Audio.DeviceThere = true;
        Toggle.trigger();
        QCOMPARE(Audio.Opened, 2);
        QCOMPARE(Toggle.text(), QStringLiteral("Sou&nd"));

        auto* Volume = Menu.findChild<QMenu*>(QStringLiteral("VolumeMenu"));
        QVERIFY(Volume);
        QCOMPARE(Menu.actions().indexOf(Volume->menuAction()), 1);
        auto* Loud = Volume->findChild<QAction*>(QStringLiteral("Volume100Action"));
        QVERIFY(Loud);
        Loud->trigger();
        QCOMPARE(Sound.VolumePercent(), 100);
        QVERIFY(Loud->isChecked());
    }

    void DotsReachTheOutputUntilStop()
    {
        TFakeAudio Audio;
        double Now = 0;
        TElectronSound Sound(nullptr, nullptr, Audio.Maker(), [&Now] { return Now; });
        Sound.SetOn(true);
        QVERIFY(Silent(Audio.Pull()));
        Now = 30;
        Sound.DotPainted();
        // The click of a dot painted just before Stop still sounds.
        Sound.StreamStopped();
        Now = 40;
        QVERIFY(!Silent(Audio.Pull()));
        // A high flux's rattle, then Stop.
        for (int I = 0; I < 1000; ++I)
            Sound.DotPainted();
        Now = 60;
        QVERIFY(!Silent(Audio.Pull()));
        Sound.StreamStopped();
        Now = 80;
        QVERIFY(Silent(Audio.Pull()));
        Sound.SetOn(false);
        Sound.DotPainted();
    }

    void MainWindowCarriesOnWithoutADevice()
    {
        TForm1 Form(1234);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        auto* Toggle = Find<QAction>(Form, "SoundAction");
        auto* Run = Find<QPushButton>(Form, "Run_BTN");
        QVERIFY(!Toggle->isChecked());
        QTest::keySequence(Run, QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(Toggle->isChecked());
        QCOMPARE(Toggle->text(), QStringLiteral("Sou&nd (no audio device)"));
        QTest::mouseClick(Run, Qt::LeftButton);
        QTRY_VERIFY(Form.Tally().Count() >= 20);
        QTest::mouseClick(Find<QPushButton>(Form, "Stop_BTN"), Qt::LeftButton);
        QTest::keySequence(Run, QKeySequence(Qt::CTRL | Qt::Key_M));
        QVERIFY(!Toggle->isChecked());
        QCOMPARE(Toggle->text(), QStringLiteral("Sou&nd"));
    }
};

QTEST_MAIN(ElectronSoundTest)
#include "ElectronSoundTest.moc"
