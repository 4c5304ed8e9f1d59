// SPDX-License-Identifier: GPL-3.0-or-later
// On a laptop's or a projector's small screen, in every language shipped: each tool window (the
// intensity profile, the Help, the setup panel, the build-up series) opens on the screen without
// covering any of the main window's buttons or readouts. Run on screens of 1280 x 720,
// 1024 x 768 and 800 x 600 (the offscreen platform, whose windows have no frames).
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "base/Translations.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/help/HelpDialog.h"
#include "tools/profile/ProfileWindow.h"

#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

const QString kTranslations = QStringLiteral(VELMORA_QM_DIR);
// Far longer than a window's fitting after its show takes.
constexpr int kSettlesWithinMs = 5000;

constexpr const char* kControls[] = { "Label1", "Label2", "Label3", "SpinButton1", "Add1Btn",
    "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN" };

// Once the window's fitter (ScreenFit) has no fit pending.
bool Settled(const QWidget& Window)
{
    const auto* Fitter = Window.findChild<QObject*>(QStringLiteral("ScreenFitter"));
    if (!Fitter)
        return true;
    const QList<QTimer*> Timers = Fitter->findChildren<QTimer*>();
    return std::none_of(Timers.begin(), Timers.end(), [](QTimer* T) { return T->isActive(); });
}

QString Text(QRect R)
{
    return QStringLiteral("%1,%2 %3x%4").arg(R.left()).arg(R.top()).arg(R.width()).arg(R.height());
}

// What of the main window Tool covers, and whether it leaves the screen, once it has settled.
QStringList Covered(TForm1& Form, QWidget* Tool, const QString& Name)
{
    if (!Tool || !QTest::qWaitForWindowExposed(Tool))
        return { Name + QStringLiteral(": never shown") };
    if (!QTest::qWaitFor([Tool] { return Settled(*Tool); }, kSettlesWithinMs))
        return { Name + QStringLiteral(": still moving after 5 s") };
    QStringList Problems;
    const QRect Frame = Tool->frameGeometry();
    const QRect Available = Tool->screen()->availableGeometry();
    qInfo("%s: %s", qPrintable(Name), qPrintable(Text(Frame)));
    if (!Available.contains(Frame))
        Problems << QStringLiteral("%1 at %2 leaves the screen %3")
                        .arg(Name, Text(Frame), Text(Available));
    for (const char* Control : kControls) {
        const auto* Widget = Find<QWidget>(Form, Control);
        const QRect Global(Widget->mapToGlobal(QPoint(0, 0)), Widget->size());
        if (Frame.intersects(Global))
            Problems << QStringLiteral("%1 at %2 covers %3 at %4")
                            .arg(Name, Text(Frame), QLatin1String(Control), Text(Global));
    }
    Tool->close();
    return Problems;
}

} // namespace

class ToolPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY(Settings.isValid());
        InstallProgramTranslations({ kTranslations }, Settings.filePath(QStringLiteral("v.ini")));
        QVERIFY(ProgramTranslations()->Available().size() > 1);
    }

    void cleanupTestCase() { RemoveProgramTranslations(); }

    void ToolsLeaveTheControlsFree_data()
    {
        QTest::addColumn<QString>("Code");
        for (const TLanguage& Language : ProgramTranslations()->Available())
            QTest::newRow(qPrintable(Language.Code)) << Language.Code;
    }

    void ToolsLeaveTheControlsFree()
    {
        QFETCH(QString, Code);
        ProgramTranslations()->Choose(Code);
        TQuietForm Quiet;
        TForm1& Form = Quiet.Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        QVERIFY(QTest::qWaitFor([&Form] { return Settled(Form); }, kSettlesWithinMs));
        QStringList Problems;
        Problems += Covered(Form, ShowIntensityProfile(Form), QStringLiteral("the profile"));
        ShowHelp(&Form);
        Problems
            += Covered(Form, Form.findChild<QDialog*>("HelpDialog"), QStringLiteral("the Help"));
        Form.ExperimentSetupClick();
        Problems += Covered(
            Form, Form.findChild<QDialog*>("SetupPanel"), QStringLiteral("the setup panel"));
        QImage Screen(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
        Screen.fill(Qt::black);
        std::vector<TPicture> Panels;
        for (const std::int64_t Count : { 10, 100, 3000, 20000, 70000 })
            Panels.push_back({ Screen, Count, QStringLiteral("1 s"), QStringLiteral("10000"), {} });
        Problems += Covered(
            Form, ShowBuildUpWindow(Form, std::move(Panels)), QStringLiteral("the series"));
        QVERIFY2(Problems.isEmpty(), qPrintable(Problems.join(QLatin1Char('\n'))));
    }

private:
    QTemporaryDir Settings;
};

QTEST_MAIN(ToolPlacementTest)
#include "ToolPlacementTest.moc"
