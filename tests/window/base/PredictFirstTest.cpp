// SPDX-License-Identifier: GPL-3.0-or-later
// Predict first: each answer it hides is gone from its window while the switch is on and back
// in every open window at once on Reveal; the experiment's arrivals are the same with it on or
// off; the switch is kept beside the language between runs, Reveal is not.
#include "base/PredictFirst.h"
#include "GuiTestSupport.h"
#include "ProfiledForm.h"
#include "access/PatternAnnouncer.h"
#include "base/Translations.h"
#include "tools/projector/ProjectorView.h"
#include "window/ToolWiring.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// The main window with the profile, the setup panel and the Help open, and a clear pattern:
// every place Predict first hides something.
struct TAllOpenForm : TProfiledForm {
    TAllOpenForm()
    {
        Form.ExperimentSetupClick();
        Form.HelpClick();
        Pattern = Form.findChild<TPatternAnnouncer*>(QStringLiteral("PatternAnnouncer"));
        // A listener, so the pattern is measured without a screen reader.
        QObject::connect(Pattern, &TPatternAnnouncer::Announced, Pattern, [](const QString&) {});
        SetFlux(Form, 1000);
        for (int Step = 0; Step < 20; ++Step)
            Form.StepBtnClick();
        if (!QTest::qWaitFor(
                [this] { return Pattern->Description().startsWith(QLatin1String("clear")); },
                10000))
            qFatal("the pattern never became clear: %s", qPrintable(Pattern->Description()));
        Trigger("CopyPlotAction"); // the profile brought up to the screen
    }

    void Switch() const { Find<QAction>(Form, "PredictFirstAction")->trigger(); }
    void Reveal() const { Find<QAction>(Form, "RevealAction")->trigger(); }

    TPatternAnnouncer* Pattern = nullptr;
};

// One answer Predict first hides: whether its window shows it now.
struct TProbe {
    const char* Name;
    std::function<bool(const TAllOpenForm&)> Shown;
};

const TProbe kProbes[] = {
    { "profile: theory curve",
        [](const TAllOpenForm& F) { return !F.Window->PlottedTheory().empty(); } },
    { "profile: theory in the legend",
        [](const TAllOpenForm& F) { return !F.Window->TheoryLegend().isEmpty(); } },
    { "profile: visibility in the headline",
        [](const TAllOpenForm& F) {
            return F.Window->SummaryText().contains(QLatin1String("visibility"));
        } },
    { "profile: period", [](const TAllOpenForm& F) { return !F.Window->PeriodText().isEmpty(); } },
    { "profile: no Reveal button",
        [](const TAllOpenForm& F) {
            return Find<QPushButton>(*F.Window, "RevealButton")->isHidden();
        } },
    { "setup: fringe counts and spacings",
        [](const TAllOpenForm& F) {
            const auto* Voltage = Find<QComboBox>(F.Form, "VoltageCombo");
            for (int Index = 0; Index < Voltage->count(); ++Index)
                if (!Voltage->itemText(Index).contains(QLatin1String("mm apart")))
                    return false;
            return true;
        } },
    { "Help: the notes' toggle",
        [](const TAllOpenForm& F) {
            return !Find<QPushButton>(F.Form, "TeacherNotesButton")->isHidden();
        } },
    { "spoken pattern: counts and spacing",
        [](const TAllOpenForm& F) {
            return F.Pattern->Description().contains(QLatin1String("mm apart"));
        } },
    { "menu: Reveal disabled",
        [](const TAllOpenForm& F) { return !Find<QAction>(F.Form, "RevealAction")->isEnabled(); } },
};

// The screen's hits as columns, for comparing two runs.
std::vector<std::int64_t> Columns(const THitTally& Tally)
{
    return Tally.Columns();
}

} // namespace

class PredictFirstTest : public QObject {
    Q_OBJECT

private slots:
    void init() { RemoveProgramPredictFirst(); }
    void cleanup() { RemoveProgramPredictFirst(); }
    void HiddenWhileOnBackOnReveal_data();
    void HiddenWhileOnBackOnReveal();
    void RevealFromTheProfilesButton();
    void KeysOfTheMainWindowAndTheProjector();
    void ProjectorsProfilePanelLeavesOutTheTheory();
    void ArrivalsTheSameOnAndOff();
    void KeptBesideTheLanguage();
    void CorruptSettingsMeanOff();
};

void PredictFirstTest::HiddenWhileOnBackOnReveal_data()
{
    QTest::addColumn<int>("Probe");
    for (int Index = 0; Index < static_cast<int>(std::size(kProbes)); ++Index)
        QTest::newRow(kProbes[Index].Name) << Index;
}

// Off at first (everything shown); on hides it; Reveal shows it; on again after Reveal hides it
// again, off shows it.
void PredictFirstTest::HiddenWhileOnBackOnReveal()
{
    QFETCH(int, Probe);
    const TProbe& Item = kProbes[Probe];
    TAllOpenForm Open;
    QVERIFY2(!ProgramPredictFirst().IsOn(), "on by default");
    QVERIFY2(Item.Shown(Open), "hidden before the switch");
    Open.Switch();
    QVERIFY(ProgramPredictFirst().IsOn());
    QVERIFY2(!Item.Shown(Open), "shown while the switch is on");
    Open.Reveal();
    QVERIFY2(Item.Shown(Open), "still hidden after Reveal");
    Open.Switch(); // off
    Open.Switch(); // on again
    QVERIFY2(!Item.Shown(Open), "shown when switched on again after Reveal");
    Open.Switch();
    QVERIFY2(Item.Shown(Open), "hidden with the switch off");
}

// The profile's own button reveals, in the other windows too.
void PredictFirstTest::RevealFromTheProfilesButton()
{
    TAllOpenForm Open;
    Open.Switch();
    auto* Button = Find<QPushButton>(*Open.Window, "RevealButton");
    QVERIFY(!Button->isHidden());
    QTest::mouseClick(Button, Qt::LeftButton);
    for (const TProbe& Item : kProbes)
        QVERIFY2(Item.Shown(Open), Item.Name);
}

// F7 switches and F8 reveals, in the main window (its screen's menu lists both, and no other
// command of the window has their keys) and in the projector view.
void PredictFirstTest::KeysOfTheMainWindowAndTheProjector()
{
    TQuietForm Quiet;
    Quiet.Form.show();
    Quiet.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    auto* Menu = Find<QMenu>(Quiet.Form, "ScreenMenu");
    for (const char* Name : { "PredictFirstAction", "RevealAction" }) {
        auto* Action = Find<QAction>(Quiet.Form, Name);
        QVERIFY2(Menu->actions().contains(Action), Name);
        for (const QAction* Other : Quiet.Form.findChildren<QAction*>())
            QVERIFY2(Other == Action || Other->shortcut() != Action->shortcut(),
                qPrintable(Other->objectName()));
    }
    TPredictFirst& Predict = ProgramPredictFirst();
    QTest::keyClick(&Quiet.Form, Qt::Key_F7);
    QVERIFY(Predict.Hides());
    QTest::keyClick(&Quiet.Form, Qt::Key_F8);
    QVERIFY(Predict.IsOn());
    QVERIFY(!Predict.Hides());

    TProjectorView* View = ShowProjectorView(Quiet.Form);
    QVERIFY(QTest::qWaitForWindowActive(View));
    QTest::keyClick(View, Qt::Key_F7); // off
    QTest::keyClick(View, Qt::Key_F7); // on again
    QVERIFY(Predict.Hides());
    QTest::keyClick(View, Qt::Key_F8);
    QVERIFY(!Predict.Hides());
    QVERIFY(View->isVisible());
}

// The projector view's profile panel hides and shows its theory with the profile window.
void PredictFirstTest::ProjectorsProfilePanelLeavesOutTheTheory()
{
    constexpr int kRedrawnWithinMs = 5000;
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    Quiet.Form.StepBtnClick();
    TProjectorView* View = ShowProjectorView(Quiet.Form);
    QVERIFY(QTest::qWaitForWindowActive(View));
    QTest::keyClick(View, Qt::Key_P);
    QTRY_VERIFY_WITH_TIMEOUT(
        View->ProfilePanel() && !View->ProfilePanel()->TheoryCurve().empty(), kRedrawnWithinMs);
    QTest::keyClick(View, Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(View->ProfilePanel()->TheoryCurve().empty(), kRedrawnWithinMs);
    QVERIFY(View->ProfilePanel()->TheoryLegend().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(View->ProfilePanel()->Bars().empty(), false, kRedrawnWithinMs);
    QTest::keyClick(View, Qt::Key_F8);
    QTRY_VERIFY_WITH_TIMEOUT(!View->ProfilePanel()->TheoryCurve().empty(), kRedrawnWithinMs);
}

// The same seed brings the same hits, whether the answers are hidden or not, with the windows
// that hide them open.
void PredictFirstTest::ArrivalsTheSameOnAndOff()
{
    std::vector<std::vector<std::int64_t>> Runs;
    std::vector<QImage> Screens;
    for (const bool On : { false, true }) {
        RemoveProgramPredictFirst();
        TProfiledForm Profiled;
        Profiled.Form.ExperimentSetupClick();
        if (On)
            Find<QAction>(Profiled.Form, "PredictFirstAction")->trigger();
        QCOMPARE(AnswersHidden(), On);
        SetFlux(Profiled.Form, 100);
        for (int Step = 0; Step < 5; ++Step) {
            Profiled.Form.StepBtnClick();
            Profiled.Form.Add1BtnClick();
        }
        Runs.push_back(Columns(Profiled.Form.Tally()));
        Screens.push_back(Profiled.Screen());
    }
    QVERIFY(Runs[0] == Runs[1]);
    QCOMPARE(Screens[0], Screens[1]);
}

// The switch is written to the settings file the language is kept in, beside it; Reveal is for
// this run only.
void PredictFirstTest::KeptBesideTheLanguage()
{
    QTemporaryDir Folder;
    QVERIFY(Folder.isValid());
    const QString File = Folder.filePath(QStringLiteral("velmora.ini"));
    {
        QSettings Settings(File, QSettings::IniFormat);
        Settings.setValue(QLatin1String(TTranslations::kLanguageKey), QStringLiteral("de"));
    }
    QVERIFY(!InstallProgramPredictFirst(File).IsOn());
    ProgramPredictFirst().SetOn(true);
    ProgramPredictFirst().Reveal();
    QVERIFY(InstallProgramPredictFirst(File).IsOn());
    QVERIFY2(ProgramPredictFirst().Hides(), "Reveal was kept");
    QCOMPARE(
        QSettings(File, QSettings::IniFormat).value(QLatin1String(TTranslations::kLanguageKey)),
        QVariant(QStringLiteral("de")));
    ProgramPredictFirst().SetOn(false);
    QVERIFY(!InstallProgramPredictFirst(File).IsOn());
}

// A corrupt or huge file is off, and the switch written replaces it; a lock held by another
// start means the switch holds for this run only, without waiting for it.
void PredictFirstTest::CorruptSettingsMeanOff()
{
    QTemporaryDir Folder;
    const QString File = Folder.filePath(QStringLiteral("velmora.ini"));
    {
        QFile Huge(File);
        QVERIFY(Huge.open(QIODevice::WriteOnly));
        Huge.write("predictFirst=true\n");
        Huge.write(QByteArray(1 << 20, 'x'));
    }
    QVERIFY(!InstallProgramPredictFirst(File).IsOn());
    ProgramPredictFirst().SetOn(true);
    QVERIFY(QFileInfo(File).size() < 1024);
    QVERIFY(InstallProgramPredictFirst(File).IsOn());

    QLockFile Held(File + QStringLiteral(".lock"));
    QVERIFY(Held.tryLock());
    ProgramPredictFirst().SetOn(false);
    QVERIFY(!ProgramPredictFirst().IsOn());
    Held.unlock();
    QVERIFY2(InstallProgramPredictFirst(File).IsOn(), "written through another's lock");
}

QTEST_MAIN(PredictFirstTest)
#include "PredictFirstTest.moc"
