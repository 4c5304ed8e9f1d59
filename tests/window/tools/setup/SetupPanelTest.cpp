// SPDX-License-Identifier: GPL-3.0-or-later
// The experiment setup panel on the main window: Ctrl+E opens one panel beside it, each choice
// reaches the experiment and the tally at once, by mouse and by keyboard alone, the screen stays
// as it is, and every control has a name for assistive tools.
#include "tools/setup/SetupPanel.h"
#include "GuiTestSupport.h"
#include "tools/setup/SetupDescription.h"

#include <QAccessible>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(TExperimentSetup)

namespace {

// What a failed comparison says about a setup.
QString Described(const TExperimentSetup& Setup)
{
    return Setup.IsDefault() ? QStringLiteral("the standard setup") : SetupText(Setup);
}

TExperimentSetup Setup(TBeams Beams, std::int32_t Fringes, double Modulation, bool Random)
{
    return { Beams, Fringes, Modulation,
        Random ? TArrivalTiming::Random : TArrivalTiming::Regular };
}

// The main window shown and active, its panel opened by Ctrl+E as a user opens it.
struct TPanelForm : TQuietForm {
    TPanelForm()
    {
        Form.show();
        Form.activateWindow();
        if (!QTest::qWaitForWindowActive(&Form))
            qFatal("the main window never became active");
        QTest::keySequence(&Form, QKeySequence(Qt::CTRL | Qt::Key_E));
        Panel = Form.findChild<TSetupPanel*>();
        if (!Panel)
            qFatal("Ctrl+E opened no setup panel");
        // qWaitForWindowActive would take the active main window for its transient panel.
        if (!QTest::qWaitFor([this] { return Panel->isActiveWindow(); }))
            qFatal("the setup panel never became active");
    }

    // The experiment and the tally both run the setup, or say which does not.
    QString Differs(const TExperimentSetup& Expected) const
    {
        const TExperimentSetup& Model = Form.Experiment().Setup();
        const TExperimentSetup& Tally = Form.Tally().CurrentSetup();
        if (Model == Expected && Tally == Expected)
            return {};
        return QStringLiteral("expected %1; the experiment has %2, the tally %3")
            .arg(Described(Expected), Described(Model), Described(Tally));
    }

    TSetupPanel* Panel = nullptr;
};

} // namespace

class SetupPanelTest : public QObject {
    Q_OBJECT

private slots:
    void ChoicesReachTheModel_data();
    void ChoicesReachTheModel();
    void KeyboardAloneSetsEveryChoice();
    void MnemonicsChooseTheBeamsAndReachTheRest();
    void ChangeKeepsTheScreenAndCountsFromTheNextElectron();
    void ReopensWithTheSetupInUse();
    void EveryControlIsNamed();
};

void SetupPanelTest::ChoicesReachTheModel_data()
{
    QTest::addColumn<QString>("Control");
    QTest::addColumn<int>("DownKeys"); // on a combo box; a radio button is clicked
    QTest::addColumn<TExperimentSetup>("Expected");
    const double Standard = TExperimentSetup::kDefaultModulation;
    QTest::newRow("left beam only")
        << "LeftOnlyRadio" << 0 << Setup(TBeams::LeftOnly, 4, Standard, false);
    QTest::newRow("right beam only")
        << "RightOnlyRadio" << 0 << Setup(TBeams::RightOnly, 4, Standard, false);
    QTest::newRow("which-way marked")
        << "MarkedRadio" << 0 << Setup(TBeams::BothMarked, 4, Standard, false);
    QTest::newRow("voltage x1.5: 6 fringes")
        << "VoltageCombo" << 1 << Setup(TBeams::Both, 6, Standard, false);
    QTest::newRow("voltage x3: 12 fringes")
        << "VoltageCombo" << 3 << Setup(TBeams::Both, 12, Standard, false);
    QTest::newRow("medium source: 0.5")
        << "CoherenceCombo" << 1 << Setup(TBeams::Both, 4, 0.5, false);
    QTest::newRow("very large source: 0")
        << "CoherenceCombo" << 3 << Setup(TBeams::Both, 4, 0.0, false);
    QTest::newRow("random arrivals")
        << "TimingCombo" << 1 << Setup(TBeams::Both, 4, Standard, true);
}

// One choice made as a user makes it; the experiment and the tally have it before any arrival,
// and the next Step's electrons are counted as its.
void SetupPanelTest::ChoicesReachTheModel()
{
    QFETCH(QString, Control);
    QFETCH(int, DownKeys);
    QFETCH(TExperimentSetup, Expected);
    TPanelForm Shown;
    QWidget* Target = Find<QWidget>(*Shown.Panel, qPrintable(Control));
    if (DownKeys == 0) {
        QTest::mouseClick(Target, Qt::LeftButton);
    } else {
        Target->setFocus();
        for (int Press = 0; Press < DownKeys; ++Press)
            QTest::keyClick(Target, Qt::Key_Down);
    }
    const QString Differs = Shown.Differs(Expected);
    QVERIFY2(Differs.isEmpty(), qPrintable(Differs));

    Shown.Click("StepBtn");
    const std::vector<TSetupShare>& Shares = Shown.Form.Tally().Shares();
    QCOMPARE(Shares.size(), std::size_t { 1 });
    QVERIFY2(Shares.front().Setup == Expected, qPrintable(Described(Shares.front().Setup)));
    QCOMPARE(Shares.front().Count, Shown.Form.Tally().Count());
    // A blocker stops about half of the 100 electrons emitted (all 100 through: p = 2^-100).
    if (Expected.OneBeamBlocked())
        QVERIFY(Shown.Form.Tally().Count() < 100);
    else if (Expected.Timing == TArrivalTiming::Regular)
        QCOMPARE(Shown.Form.Tally().Count(), 100);
}

// Tab from group to group, the arrow keys within one, Space on the button, Esc to close: each
// step reaches the model as it is made.
void SetupPanelTest::KeyboardAloneSetsEveryChoice()
{
    TPanelForm Shown;
    const auto Press = [&](Qt::Key Key) {
        QWidget* Focus = QApplication::focusWidget();
        QVERIFY2(Focus && Shown.Panel->isAncestorOf(Focus), "the focus left the panel");
        QTest::keyClick(Focus, Key);
    };
    const auto Expect = [&](const TExperimentSetup& Expected) {
        const QString Differs = Shown.Differs(Expected);
        QVERIFY2(Differs.isEmpty(), qPrintable(Differs));
    };
    // The focus starts on the checked beam.
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "BothBeamsRadio"));
    Press(Qt::Key_Down);
    Expect(Setup(TBeams::LeftOnly, 4, 0.8, false));
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Expect(Setup(TBeams::BothMarked, 4, 0.8, false));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "VoltageCombo"));
    Press(Qt::Key_Down);
    Expect(Setup(TBeams::BothMarked, 6, 0.8, false));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Up);
    Expect(Setup(TBeams::BothMarked, 6, 1.0, false));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "TimingCombo"));
    Press(Qt::Key_Down);
    Expect(Setup(TBeams::BothMarked, 6, 1.0, true));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "StandardSetupButton"));
    Press(Qt::Key_Space);
    Expect(TExperimentSetup {});
    // Shift+Tab goes back the same way.
    Press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "TimingCombo"));
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!Shown.Panel->isVisible());
    Expect(TExperimentSetup {});
}

void SetupPanelTest::MnemonicsChooseTheBeamsAndReachTheRest()
{
    TPanelForm Shown;
    QTest::keyClick(Shown.Panel, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(Shown.Form.Experiment().Setup().Beams, TBeams::RightOnly);
    QTest::keyClick(Shown.Panel, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(Shown.Form.Experiment().Setup().Beams, TBeams::BothMarked);
    // A label's mnemonic takes the focus to its combo box.
    QTest::keyClick(Shown.Panel, Qt::Key_A, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(*Shown.Panel, "TimingCombo"));
    QCOMPARE(Shown.Form.Tally().CurrentSetup(), Shown.Form.Experiment().Setup());
}

// The dots of one setup stay when the next is chosen, while stopped and while running; the
// screen does not change until the next electron, and then holds both setups' electrons.
void SetupPanelTest::ChangeKeepsTheScreenAndCountsFromTheNextElectron()
{
    TPanelForm Shown;
    Shown.Click("StepBtn");
    Shown.Form.Run_BTNClick();
    const QImage Before = Shown.Screen().copy();
    const std::string TimeBefore = Shown.Form.Experiment().TimeReadout();
    QSignalSpy Changes(&Shown.Form, &TForm1::ScreenChanged);
    QSignalSpy SetupChanges(&Shown.Form, &TForm1::SetupChanged);
    QTest::mouseClick(Find<QRadioButton>(*Shown.Panel, "LeftOnlyRadio"), Qt::LeftButton);
    QCOMPARE(SetupChanges.count(), 1);
    QCOMPARE(Changes.count(), 0);
    QCOMPARE(Shown.Screen(), Before);
    QCOMPARE(Shown.Form.Tally().Count(), 100);
    QCOMPARE(Shown.Form.Experiment().TimeReadout(), TimeBefore);
    QVERIFY(Shown.Form.Experiment().CurrentState().Running);

    Shown.Form.Timer1Timer();
    Shown.Click("StepBtn");
    const std::vector<TSetupShare>& Shares = Shown.Form.Tally().Shares();
    QCOMPARE(Shares.size(), std::size_t { 2 });
    QCOMPARE(Shares[0].Setup, TExperimentSetup {});
    QCOMPARE(Shares[0].Count, 100);
    QCOMPARE(Shares[1].Setup.Beams, TBeams::LeftOnly);
    QCOMPARE(Shares[0].Count + Shares[1].Count, Shown.Form.Tally().Count());
}

// Closed and opened again it is the same panel, showing what the experiment runs, Clear kept.
void SetupPanelTest::ReopensWithTheSetupInUse()
{
    TPanelForm Shown;
    QTest::mouseClick(Find<QRadioButton>(*Shown.Panel, "MarkedRadio"), Qt::LeftButton);
    auto* Voltage = Find<QComboBox>(*Shown.Panel, "VoltageCombo");
    Voltage->setFocus();
    QTest::keyClick(Voltage, Qt::Key_End);
    Shown.Panel->close();
    Shown.Click("Clear_BTN");
    Shown.Form.ExperimentSetupClick();
    QCOMPARE(Shown.Form.findChildren<TSetupPanel*>().size(), 1);
    QVERIFY(Shown.Panel->isVisible());
    const TExperimentSetup Expected = Setup(TBeams::BothMarked, 12, 0.8, false);
    QCOMPARE(Shown.Form.Experiment().Setup(), Expected);
    QCOMPARE(Shown.Panel->Shown(), Expected);
    QVERIFY(Find<QRadioButton>(*Shown.Panel, "MarkedRadio")->isChecked());
    QCOMPARE(Voltage->currentData().toInt(), 12);
}

// Each control that takes the focus (the radio buttons a group's arrow keys reach included) has a
// name a screen reader says, and the choices in the
// combo boxes are words, not bare numbers.
void SetupPanelTest::EveryControlIsNamed()
{
    TPanelForm Shown;
    int Named = 0;
    for (QWidget* Control : Shown.Panel->findChildren<QWidget*>()) {
        if (Control->focusPolicy() == Qt::NoFocus || !Control->isVisible())
            continue;
        QAccessibleInterface* Accessible = QAccessible::queryAccessibleInterface(Control);
        QVERIFY(Accessible);
        const QString Name = Accessible->text(QAccessible::Name);
        QVERIFY2(!Name.trimmed().isEmpty(), qPrintable(Control->objectName()));
        ++Named;
    }
    QCOMPARE(Named, 9); // four beams, three combo boxes, two buttons
    const auto* Voltage = Find<QComboBox>(*Shown.Panel, "VoltageCombo");
    QCOMPARE(Voltage->count(), int(TExperimentSetup::kFringeLadder.size()));
    QCOMPARE(Voltage->itemText(3), QString("×1.5 — 6 fringes, 2.30 mm apart"));
    QCOMPARE(Voltage->currentText(), QString("×1 — 4 fringes, 3.45 mm apart (standard)"));
    const auto* Coherence = Find<QComboBox>(*Shown.Panel, "CoherenceCombo");
    QCOMPARE(Coherence->count(), int(TExperimentSetup::kModulationLadder.size()));
    QCOMPARE(Coherence->itemText(0), QString("point source — visibility 1.0"));
    QCOMPARE(Coherence->currentText(), QString("small source — visibility 0.8 (standard)"));
}

QTEST_MAIN(SetupPanelTest)
#include "SetupPanelTest.moc"
