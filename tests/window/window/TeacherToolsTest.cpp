// The teacher's tools on the window: the tally behind the picture and the screen's context menu.
#include "GuiTestSupport.h"
#include "tools/export/PictureExport.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

QMenu* ScreenMenu(const TForm1& Form)
{
    return Find<QMenu>(Form, "ScreenMenu");
}

} // namespace

class TeacherToolsTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+S would open the modal save dialog: answer it with Cancel.
    void initTestCase()
    {
        ReplaceSavePathChooser([](QWidget*, const QString&, const QString&) { return QString(); });
    }
    void TallyFollowsThePicture();
    void MenuOpensOnlyOnTheScreen_data();
    void MenuOpensOnlyOnTheScreen();
    void ShortcutsTriggerTheirActions_data();
    void ShortcutsTriggerTheirActions();

private:
    void CloseMenu(const TForm1& Form)
    {
        if (ScreenMenu(Form)->isVisible())
            ScreenMenu(Form)->close();
    }
};

void TeacherToolsTest::TallyFollowsThePicture()
{
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    QSignalSpy Changes(&Quiet.Form, &TForm1::ScreenChanged);
    const THitTally& Tally = Quiet.Form.Tally();
    QCOMPARE(Tally.Count(), 0);

    Quiet.Click("StepBtn");
    QCOMPARE(Tally.Count(), 100);
    // The same seed's arrivals, column by column.
    TExperiment Twin;
    Twin.Reset(1234);
    std::vector<std::int64_t> Expected(Tally.Columns().size(), 0);
    for (const auto& Hit : Twin.Step(777, 409).Arrivals)
        ++Expected[static_cast<std::size_t>(Hit.X)];
    QCOMPARE(Tally.Columns(), Expected);

    Quiet.Click("Add1Btn");
    QCOMPARE(Tally.Count(), 101);
    Quiet.Click("Clear_BTN");
    QCOMPARE(Tally.Count(), 0);
    QCOMPARE(Changes.count(), 3);
}

void TeacherToolsTest::MenuOpensOnlyOnTheScreen_data()
{
    QTest::addColumn<QString>("Target");
    QTest::addColumn<int>("Button");
    QTest::addColumn<bool>("Opens");
    QTest::newRow("right click on the screen") << "PaintBox1" << int(Qt::RightButton) << true;
    QTest::newRow("left click on the screen") << "PaintBox1" << int(Qt::LeftButton) << false;
    QTest::newRow("right click on Run") << "Run_BTN" << int(Qt::RightButton) << false;
    QTest::newRow("right click on the time label") << "Label2" << int(Qt::RightButton) << false;
}

void TeacherToolsTest::MenuOpensOnlyOnTheScreen()
{
    QFETCH(QString, Target);
    QFETCH(int, Button);
    QFETCH(bool, Opens);
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    const QImage Before = Quiet.Screen().copy();
    auto* Widget = Find<QWidget>(Quiet.Form, Target.toLatin1().constData());
    // Through the window, as the platform delivers it, so Qt makes the context menu event.
    QTest::mouseClick(Quiet.Form.windowHandle(), Qt::MouseButton(Button), {},
        Widget->mapTo(&Quiet.Form, QPoint(40, 12)));
    QCOMPARE(ScreenMenu(Quiet.Form)->isVisible(), Opens);
    CloseMenu(Quiet.Form);
    QCOMPARE(Quiet.Screen(), Before);
}

void TeacherToolsTest::ShortcutsTriggerTheirActions_data()
{
    QTest::addColumn<QString>("Action");
    QTest::addColumn<QKeySequence>("Keys");
    QTest::newRow("Ctrl+C copies") << "CopyPictureAction" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Ctrl+S saves") << "SavePictureAction" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("Ctrl+I profile")
        << "IntensityProfileAction" << QKeySequence(Qt::CTRL | Qt::Key_I);
    QTest::newRow("F1 help") << "HelpAction" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Menu key") << "ScreenMenu" << QKeySequence(Qt::Key_Menu);
    QTest::newRow("Shift+F10") << "ScreenMenu" << QKeySequence(Qt::SHIFT | Qt::Key_F10);
    // The second keys, for a Chromebook's keyboard, which has no F1, F11 or Menu key.
    QTest::newRow("Ctrl+Shift+H help")
        << "HelpAction" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H);
    QTest::newRow("Ctrl+Shift+F projector view")
        << "ProjectorViewAction" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    QTest::newRow("Ctrl+Shift+Return menu")
        << "ScreenMenu" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return);
}

// From the start focus on Run, as a teacher would press them.
void TeacherToolsTest::ShortcutsTriggerTheirActions()
{
    QFETCH(QString, Action);
    QFETCH(QKeySequence, Keys);
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    Quiet.Form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    auto* Run = Quiet.Button("Run_BTN");
    QTRY_VERIFY(Run->hasFocus());
    if (Action == QLatin1String("ScreenMenu")) {
        QTest::keySequence(Run, Keys);
        QTRY_VERIFY(ScreenMenu(Quiet.Form)->isVisible());
        CloseMenu(Quiet.Form);
        return;
    }
    auto* Target = Find<QAction>(Quiet.Form, Action.toLatin1().constData());
    QSignalSpy Triggered(Target, &QAction::triggered);
    QTest::keySequence(Run, Keys);
    QCOMPARE(Triggered.count(), 1);
    QVERIFY(!Quiet.Form.Experiment().CurrentState().Running);
}

QTEST_MAIN(TeacherToolsTest)
#include "TeacherToolsTest.moc"
