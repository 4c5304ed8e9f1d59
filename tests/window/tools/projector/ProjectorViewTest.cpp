// The projector view: it shows the screen's image scaled pixel for pixel by the largest whole
// factor that fits (or, where that leaves much of the screen empty, a fractional one), follows the
// screen and the readouts, its keys act as the main window's buttons, and leaving it leaves the
// experiment as it was. At scale 1 what the view shows is taken from its window's backing store as
// painted, so a part it failed to repaint shows. Runs on an offscreen screen given by the test's
// registration; VELMORA_EXPECTED_FACTOR is the factor that screen must give the detection screen's
// image.
#include "tools/projector/ProjectorView.h"
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "controls/SpinButton.h"
#include "tools/profile/ProfilePlot.h"

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kFluxUpClicksTo10000 = 19;
// Long enough for any coalesced redraw and its paint on a loaded machine.
constexpr int kShowsWithinMs = 10000;

// What the view shows, in device pixels: at scale 1 the window's backing store as painted, so
// only what the view asked to repaint has changed in it; at other scales, where the offscreen
// platform grabs no backing store, the view painted anew.
QImage Painted(TProjectorView& View)
{
    QImage Image = View.devicePixelRatioF() == 1 ? View.screen()->grabWindow(View.winId()).toImage()
                                                 : View.grab().toImage();
    Image = Image.convertToFormat(QImage::Format_RGB32);
    Image.setDevicePixelRatio(1);
    return Image;
}

// Image scaled by Num / Den as the rule for sharp pixels has it, written here pixel by pixel:
// pixel I covers the device pixels floor(I * Num / Den) to floor((I + 1) * Num / Den) - 1 along
// each axis (at a whole factor, a square of Factor x Factor).
QImage ScaledByTheRule(const QImage& Image, int Num, int Den)
{
    const auto Edge = [Num, Den](int I) { return static_cast<int>(qint64(I) * Num / Den); };
    QImage Scaled(Edge(Image.width()), Edge(Image.height()), QImage::Format_RGB32);
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            for (int DeviceY = Edge(Y); DeviceY < Edge(Y + 1); ++DeviceY)
                for (int DeviceX = Edge(X); DeviceX < Edge(X + 1); ++DeviceX)
                    Scaled.setPixel(DeviceX, DeviceY, Image.pixel(X, Y));
    return Scaled;
}

// The painted picture holds the image scaled by the layout's scale as ScaledByTheRule has it.
bool ShowsScaled(
    const QImage& Painted, const QRect& Picture, const QImage& Image, const TPixelScale& Scale)
{
    const QImage Expected = ScaledByTheRule(Image, Scale.Num, Scale.Den);
    if (Picture.size() != Expected.size() || !Painted.rect().contains(Picture))
        return false;
    return Painted.copy(Picture) == Expected;
}

// The screen image as plain 32-bit pixels.
QImage ScreenPixels(const TQuietForm& Quiet)
{
    return Quiet.Screen().convertToFormat(QImage::Format_RGB32);
}

bool ShowsTheScreen(TProjectorView& View, const TQuietForm& Quiet)
{
    return ShowsScaled(
        Painted(View), View.Layout().Picture, ScreenPixels(Quiet), View.Layout().Scale);
}

bool Paints(const QImage& Image, QRgb Colour)
{
    return CountPixels(Image, Colour) > 0;
}

// The readouts the main window shows now.
TProjectorReadouts MainReadouts(const TQuietForm& Quiet)
{
    return { QString::fromStdString(ElectronCountText(Quiet.Form.Tally().Count())),
        Quiet.Text("Label2"), Quiet.Text("Label3"),
        Quiet.Form.Experiment().CurrentState().Running };
}

// A press (and its release) as the window system gives it; a held key's repeats come with
// AutoRepeat set.
// Key: a key with its modifiers, as QKeyCombination::toCombined() gives them.
void Press(QWidget* Target, int Key, bool AutoRepeat = false)
{
    const QKeyCombination Combined = QKeyCombination::fromCombined(Key);
    if (!AutoRepeat) {
        QTest::keyClick(Target, Combined.key(), Combined.keyboardModifiers());
        return;
    }
    QKeyEvent Down(QEvent::KeyPress, Combined.key(), Combined.keyboardModifiers(), QString(), true);
    QApplication::sendEvent(Target, &Down);
    QKeyEvent Up(QEvent::KeyRelease, Combined.key(), Combined.keyboardModifiers(), QString(), true);
    QApplication::sendEvent(Target, &Up);
}

// Before a row's key: a Step, then Run (the silenced timer brings no ticks).
void Prepare(TForm1& Form, bool Stepped, bool Running)
{
    if (Stepped)
        Form.StepBtnClick();
    if (Running)
        Form.Run_BTNClick();
}

// The main window, shown and active, then its projector view, shown and active.
struct TProjected : TQuietForm {
    TProjected()
    {
        Form.show();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("the main window was never exposed");
        View = ShowProjectorView(Form);
        if (!QTest::qWaitForWindowActive(View))
            qFatal("the projector view never became the active window");
    }

    TProjectorView* View = nullptr;
};

// A click on the button, or on the half of the arrow button, that Control names.
void Use(const TQuietForm& Quiet, const QString& Control)
{
    auto* Spin = Find<TSpinButton>(Quiet.Form, "SpinButton1");
    if (Control == QLatin1String("SpinUp"))
        emit Spin->UpClick();
    else if (Control == QLatin1String("SpinDown"))
        emit Spin->DownClick();
    else if (!Control.isEmpty())
        Quiet.Button(Control.toLatin1().constData())->click();
}

// Counts the paint events that reach a widget.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& Target) { Target.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        Count += Event->type() == QEvent::Paint;
        return false;
    }
};

// The electrons the profile's bars hold.
std::int64_t BarHits(const TProfilePlot& Plot)
{
    std::int64_t Hits = 0;
    for (const TProfileBar& Bar : Plot.Bars())
        Hits += Bar.Hits;
    return Hits;
}

} // namespace

class ProjectorViewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }
    void LayoutTakesTheLargestWholeFactor_data();
    void LayoutTakesTheLargestWholeFactor();
    void ShowsTheScreenScaledFullScreen();
    void FollowsTheScreenAndTheReadouts_data();
    void FollowsTheScreenAndTheReadouts();
    void FollowsAFluxChangeAlone_data();
    void FollowsAFluxChangeAlone();
    void IndicatorFollowsRunAndStop_data();
    void IndicatorFollowsRunAndStop();
    void KeysActAsTheButtons_data();
    void KeysActAsTheButtons();
    void F1ShowsTheMainWindowsHelp_data();
    void F1ShowsTheMainWindowsHelp();
    void OpensByF11AndByTheScreensMenu_data();
    void OpensByF11AndByTheScreensMenu();
    void LeavingChangesNothingInTheExperiment_data();
    void LeavingChangesNothingInTheExperiment();
    void RedrawsAtMostTenTimesASecondUnderAStream();
    void EachRedrawTakesOnlyWhatChanged();
    void WindowHoldsWhatAWholePaintWould_data();
    void WindowHoldsWhatAWholePaintWould();
    void CoversOnlyAWindowWithinItsScreen_data();
    void CoversOnlyAWindowWithinItsScreen();
    void CoveredMainWindowCatchesUp_data();
    void CoveredMainWindowCatchesUp();
    void PTogglesTheProfilePanel();
};

void ProjectorViewTest::LayoutTakesTheLargestWholeFactor_data()
{
    QTest::addColumn<QSize>("View");
    QTest::addColumn<QSize>("Image");
    QTest::addColumn<int>("Factor");
    QTest::addColumn<QRect>("Picture");
    QTest::addColumn<int>("Above"); // the text bands' heights
    QTest::addColumn<int>("Below");
    // Each text band keeps at least 4 % of the height: 36 pixels of 890 or 900, 16 of 400.
    const QSize Image(777, 409);
    QTest::newRow("1600 x 900") << QSize(1600, 900) << Image << 2 << QRect(23, 41, 1554, 818) << 41
                                << 41;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << Image << 2 << QRect(183, 131, 1554, 818)
                                 << 131 << 131;
    QTest::newRow("2560 x 1440") << QSize(2560, 1440) << Image << 3 << QRect(114, 106, 2331, 1227)
                                 << 106 << 107;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << Image << 4 << QRect(366, 262, 3108, 1636)
                                 << 262 << 262;
    QTest::newRow("just wide enough")
        << QSize(1554, 900) << Image << 2 << QRect(0, 41, 1554, 818) << 41 << 41;
    // Not quite twice: a fractional factor of 2046 / 1024.
    QTest::newRow("a pixel too narrow")
        << QSize(1553, 900) << Image << 1 << QRect(0, 41, 1552, 817) << 41 << 42;
    QTest::newRow("just high enough")
        << QSize(1600, 890) << Image << 2 << QRect(23, 36, 1554, 818) << 36 << 36;
    QTest::newRow("a pixel short of the bands")
        << QSize(1600, 889) << Image << 1 << QRect(24, 36, 1551, 816) << 36 << 37;
    // Laptops' screens, where a whole factor of 1 leaves much of them empty: fractional factors
    // of 1657, 1767 and 1349 / 1024, each pixel one or two device pixels.
    QTest::newRow("1280 x 720") << QSize(1280, 720) << Image << 1 << QRect(11, 29, 1257, 661) << 29
                                << 30;
    QTest::newRow("1366 x 768") << QSize(1366, 768) << Image << 1 << QRect(13, 31, 1340, 705) << 31
                                << 32;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << Image << 1 << QRect(0, 115, 1023, 538) << 115
                                << 115;
    // A fractional factor would gain too little here (1.03).
    QTest::newRow("800 x 600") << QSize(800, 600) << Image << 1 << QRect(11, 95, 777, 409) << 95
                               << 96;
    QTest::newRow("smaller than the picture")
        << QSize(640, 400) << Image << 1 << QRect(-68, -4, 777, 409) << 16 << 16;
    QTest::newRow("scale 2 on 3200 x 1800")
        << QSize(3200, 1800) << QSize(1554, 818) << 2 << QRect(46, 82, 3108, 1636) << 82 << 82;
}

// The bands run the view's width along its top and bottom edges.
void ProjectorViewTest::LayoutTakesTheLargestWholeFactor()
{
    QFETCH(QSize, View);
    QFETCH(QSize, Image);
    QFETCH(int, Factor);
    QFETCH(QRect, Picture);
    QFETCH(int, Above);
    QFETCH(int, Below);
    const TProjectorLayout Layout = LayOutProjector(View, Image);
    QCOMPARE(Layout.Factor, Factor);
    QCOMPARE(Layout.Picture, Picture);
    QCOMPARE(Layout.Picture.size(), Layout.Scale.Of(Image));
    QCOMPARE(Layout.TopBand, QRect(0, 0, View.width(), Above));
    QCOMPARE(Layout.BottomBand, QRect(0, View.height() - Below, View.width(), Below));
}

// After a Step with a fixed seed: full screen on the main window's screen, the picture centred
// at the factor this screen gives, exactly the screen's pixels each as a square, and no white
// anywhere else.
void ProjectorViewTest::ShowsTheScreenScaledFullScreen()
{
    const int Expected = qEnvironmentVariableIntValue("VELMORA_EXPECTED_FACTOR");
    QVERIFY2(Expected > 0, "run with VELMORA_EXPECTED_FACTOR set");
    TProjected Projected;
    Projected.Click("StepBtn");
    QCOMPARE(Projected.Form.Tally().Count(), 100);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*Projected.View, Projected), kShowsWithinMs);

    TProjectorView& View = *Projected.View;
    QVERIFY(View.isFullScreen());
    QCOMPARE(View.screen(), Projected.Form.screen());
    QCOMPARE(View.geometry(), Projected.Form.screen()->geometry());
    const QImage Whole = Painted(View);
    QCOMPARE(Whole.size(), View.size() * View.devicePixelRatioF());
    QCOMPARE(View.Layout().Factor, Expected);
    const QImage& Screen = Projected.Screen();
    const QRect Picture = View.Layout().Picture;
    const TPixelScale Scale = View.Layout().Scale;
    // A screen where a fractional factor is to be taken, with its pixels of one or two.
    const bool Fractional = qEnvironmentVariableIntValue("VELMORA_EXPECTED_FRACTIONAL") != 0;
    QCOMPARE(!Scale.Whole(), Fractional);
    if (Fractional) {
        QVERIFY(Scale.Num >= TProjectorView::kFractionGain * Scale.Den);
        QVERIFY(Scale.Num < 2 * Scale.Den);
        QCOMPARE(Picture.size(), Scale.Of(Screen.size()));
    } else {
        QCOMPARE(Picture.size(), Screen.size() * Expected);
    }
    QVERIFY(qAbs(Picture.left() - (Whole.width() - 1 - Picture.right())) <= 1);
    QVERIFY(qAbs(Picture.top() - (Whole.height() - 1 - Picture.bottom())) <= 1);
    const int White = CountPixels(Whole, kScreenWhite);
    QVERIFY(White > 0);
    QCOMPARE(White,
        CountPixels(ScaledByTheRule(ScreenPixels(Projected), Scale.Num, Scale.Den), kScreenWhite));
    if (!Fractional)
        QCOMPARE(White, CountPixels(Screen, kScreenWhite) * Expected * Expected);
}

void ProjectorViewTest::FollowsTheScreenAndTheReadouts_data()
{
    QTest::addColumn<QString>("Button");
    QTest::addColumn<bool>("Small"); // a change of one dot is scaled as a few tiles only
    QTest::newRow("Add 1 el.") << "Add1Btn" << true;
    QTest::newRow("Step") << "StepBtn" << false;
    QTest::newRow("Clear") << "Clear_BTN" << false;
}

// A click on the main window's buttons shows on the view: the same dots, the count, the time
// and the flux exactly as the main window writes them.
void ProjectorViewTest::FollowsTheScreenAndTheReadouts()
{
    QFETCH(QString, Button);
    QFETCH(bool, Small);
    TProjected Projected;
    Projected.Form.SpinButton1UpClick();
    Projected.Click("StepBtn");
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*Projected.View, Projected), kShowsWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        Projected.View->ShownReadouts(), MainReadouts(Projected), kShowsWithinMs);
    const int Redraws = Projected.View->RedrawCount();

    Projected.Click(Button.toLatin1().constData());
    QTRY_VERIFY_WITH_TIMEOUT(Projected.View->RedrawCount() > Redraws, kShowsWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*Projected.View, Projected), kShowsWithinMs);
    const TProjectorReadouts Shown = Projected.View->ShownReadouts();
    QCOMPARE(Shown, MainReadouts(Projected));
    QCOMPARE(Shown.Flux, QStringLiteral("Electron flux =   200 el./s/cm^2"));
    const qint64 Tile = TProjectorView::kTilePx * TProjectorView::kTilePx;
    if (Small)
        QVERIFY2(Projected.View->LastScaledPixels() <= 4 * Tile,
            qPrintable(QString::number(Projected.View->LastScaledPixels())));
    else
        QVERIFY(Projected.View->LastScaledPixels() > 100 * Tile);
}

void ProjectorViewTest::FollowsAFluxChangeAlone_data()
{
    QTest::addColumn<QString>("Control");
    QTest::newRow("the arrow button up") << "SpinUp";
    QTest::newRow("the arrow button down") << "SpinDown";
}

// The experiment stopped, a flux change on the main window changes nothing else the view
// shows, so only the flux label itself can bring it there.
void ProjectorViewTest::FollowsAFluxChangeAlone()
{
    QFETCH(QString, Control);
    TProjected Projected;
    QTRY_VERIFY_WITH_TIMEOUT(!Projected.View->RedrawPending(), kShowsWithinMs);
    QCOMPARE(Projected.View->ShownReadouts(), MainReadouts(Projected));
    const QString Before = Projected.Text("Label3");

    Use(Projected, Control);
    QVERIFY(Projected.Text("Label3") != Before);
    QVERIFY(!Projected.Form.Experiment().CurrentState().Running);
    QTRY_COMPARE_WITH_TIMEOUT(
        Projected.View->ShownReadouts(), MainReadouts(Projected), kShowsWithinMs);
}

void ProjectorViewTest::IndicatorFollowsRunAndStop_data()
{
    QTest::addColumn<bool>("BySpace"); // else by the main window's Run and Stop buttons
    QTest::newRow("Run and Stop buttons") << false;
    QTest::newRow("Space on the view") << true;
}

// The words and the colour of the running state, on the painted view.
void ProjectorViewTest::IndicatorFollowsRunAndStop()
{
    QFETCH(bool, BySpace);
    TProjected Projected;
    TProjectorView& View = *Projected.View;
    const auto TopBand = [&View] { return Painted(View).copy(View.Layout().TopBand); };
    QCOMPARE(View.StateText(), QStringLiteral("■ Stopped"));
    QTRY_VERIFY_WITH_TIMEOUT(Paints(TopBand(), TProjectorView::kStoppedColour), kShowsWithinMs);
    QVERIFY(!Paints(TopBand(), TProjectorView::kRunningColour));

    for (const bool Running : { true, false }) {
        if (BySpace)
            Press(&View, Qt::Key_Space);
        else
            Projected.Click(Running ? "Run_BTN" : "Stop_BTN");
        QCOMPARE(Projected.Form.Experiment().CurrentState().Running, Running);
        QTRY_COMPARE_WITH_TIMEOUT(View.StateText(),
            Running ? QStringLiteral("● Running") : QStringLiteral("■ Stopped"), kShowsWithinMs);
        const QRgb Shown
            = Running ? TProjectorView::kRunningColour : TProjectorView::kStoppedColour;
        const QRgb Gone = Running ? TProjectorView::kStoppedColour : TProjectorView::kRunningColour;
        QTRY_VERIFY_WITH_TIMEOUT(
            Paints(TopBand(), Shown) && !Paints(TopBand(), Gone), kShowsWithinMs);
    }
}

void ProjectorViewTest::KeysActAsTheButtons_data()
{
    QTest::addColumn<int>("Key");
    QTest::addColumn<bool>("AutoRepeat");
    QTest::addColumn<bool>("Stepped");
    QTest::addColumn<bool>("Run");
    QTest::addColumn<QString>("Control"); // the main window's control the key stands for
    QTest::addColumn<bool>("Running");
    QTest::addColumn<int>("Flux");
    QTest::addColumn<double>("ElapsedMs");
    QTest::addColumn<int>("Count");
    const int Space = Qt::Key_Space;
    QTest::newRow("Space runs") << Space << false << false << false << "Run_BTN" << true << 100
                                << 0.0 << 0;
    QTest::newRow("Space stops") << Space << false << true << true << "Stop_BTN" << false << 100
                                 << 1000.0 << 100;
    QTest::newRow("S steps") << int(Qt::Key_S) << false << true << false << "StepBtn" << false
                             << 100 << 2000.0 << 200;
    QTest::newRow("A adds one") << int(Qt::Key_A) << false << true << false << "Add1Btn" << false
                                << 100 << 1000.0 << 101;
    QTest::newRow("Up raises the flux")
        << int(Qt::Key_Up) << false << false << false << "SpinUp" << false << 200 << 0.0 << 0;
    QTest::newRow("Down lowers the flux")
        << int(Qt::Key_Down) << false << false << false << "SpinDown" << false << 90 << 0.0 << 0;
    QTest::newRow("Delete clears")
        << int(Qt::Key_Delete) << false << true << false << "Clear_BTN" << false << 100 << 0.0 << 0;
    QTest::newRow("Delete clears, the stream goes on")
        << int(Qt::Key_Delete) << false << true << true << "Clear_BTN" << true << 100 << 0.0 << 0;
    // A held key clicks once, as a held button does; the flux keys repeat, as the arrow
    // button held down does.
    QTest::newRow("held Space") << Space << true << false << false << "" << false << 100 << 0.0
                                << 0;
    QTest::newRow("held S") << int(Qt::Key_S) << true << false << false << "" << false << 100 << 0.0
                            << 0;
    QTest::newRow("held A") << int(Qt::Key_A) << true << false << false << "" << false << 100 << 0.0
                            << 0;
    QTest::newRow("held Up") << int(Qt::Key_Up) << true << false << false << "SpinUp" << false
                             << 200 << 0.0 << 0;
    QTest::newRow("held Down") << int(Qt::Key_Down) << true << false << false << "SpinDown" << false
                               << 90 << 0.0 << 0;
}

// The key on the view does to the experiment what the control does on a twin window with the
// same seed: the same state, the same dots, the same readouts; and the view then shows them.
void ProjectorViewTest::KeysActAsTheButtons()
{
    QFETCH(int, Key);
    QFETCH(bool, AutoRepeat);
    QFETCH(bool, Stepped);
    QFETCH(bool, Run);
    QFETCH(QString, Control);
    QFETCH(bool, Running);
    QFETCH(int, Flux);
    QFETCH(double, ElapsedMs);
    QFETCH(int, Count);
    TProjected Projected;
    Prepare(Projected.Form, Stepped, Run);
    TQuietForm Twin;
    Prepare(Twin.Form, Stepped, Run);

    Press(Projected.View, Key, AutoRepeat);
    Use(Twin, Control);
    const TExperimentState State = Projected.Form.Experiment().CurrentState();
    QCOMPARE(State.Running, Running);
    QCOMPARE(State.Flux, Flux);
    QCOMPARE(State.ElapsedMs, ElapsedMs);
    QCOMPARE(Projected.Form.Tally().Count(), Count);

    const TExperimentState TwinState = Twin.Form.Experiment().CurrentState();
    QCOMPARE(State.Running, TwinState.Running);
    QCOMPARE(State.Flux, TwinState.Flux);
    QCOMPARE(State.ElapsedMs, TwinState.ElapsedMs);
    QCOMPARE(Projected.Screen(), Twin.Screen());
    QCOMPARE(MainReadouts(Projected), MainReadouts(Twin));
    QVERIFY(Projected.View->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(
        Projected.View->ShownReadouts(), MainReadouts(Projected), kShowsWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*Projected.View, Projected), kShowsWithinMs);
}

void ProjectorViewTest::F1ShowsTheMainWindowsHelp_data()
{
    QTest::addColumn<int>("Key");
    QTest::newRow("F1") << int(Qt::Key_F1);
    // A Chromebook has no F1.
    QTest::newRow("Ctrl+Shift+H") << (Qt::CTRL | Qt::SHIFT | Qt::Key_H).toCombined();
}

// The main window's one help, as its F1 shows it, and the view stays open behind it.
void ProjectorViewTest::F1ShowsTheMainWindowsHelp()
{
    QFETCH(int, Key);
    TProjected Projected;
    Press(Projected.View, Key);
    auto* Help = Projected.Form.findChild<QDialog*>(QStringLiteral("HelpDialog"));
    QVERIFY(Help);
    QTRY_VERIFY_WITH_TIMEOUT(Help->isVisible(), kShowsWithinMs);
    QCOMPARE(Projected.Form.findChildren<QDialog*>(QStringLiteral("HelpDialog")).size(), 1);
    QVERIFY(Projected.View->isVisible());
    QVERIFY(!Projected.Form.Experiment().CurrentState().Running);
    Help->close();
}

void ProjectorViewTest::OpensByF11AndByTheScreensMenu_data()
{
    QTest::addColumn<bool>("ByMenu");
    QTest::newRow("F11") << false;
    QTest::newRow("the screen's menu") << true;
}

// From the start focus on Run, as a teacher would open it; a second time it is the same view.
void ProjectorViewTest::OpensByF11AndByTheScreensMenu()
{
    QFETCH(bool, ByMenu);
    TQuietForm Quiet;
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
    for (int Opening = 0; Opening < 2; ++Opening) {
        Quiet.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        auto* Run = Quiet.Button("Run_BTN");
        QTRY_VERIFY(Run->hasFocus());
        if (ByMenu) {
            auto* Menu = Find<QMenu>(Quiet.Form, "ScreenMenu");
            QTest::keySequence(Run, QKeySequence(Qt::Key_Menu));
            QTRY_VERIFY(Menu->isVisible());
            QVERIFY(Menu->actions().contains(Find<QAction>(Quiet.Form, "ProjectorViewAction")));
            QTest::keyClick(Menu, Qt::Key_V);
        } else {
            QTest::keySequence(Run, QKeySequence(Qt::Key_F11));
        }
        QCOMPARE(Quiet.Form.findChildren<TProjectorView*>().size(), 1);
        auto* View = Quiet.Form.findChild<TProjectorView*>();
        QTRY_VERIFY(View->isActiveWindow());
        QVERIFY(View->isFullScreen());
        QCOMPARE(View->screen(), Quiet.Form.screen());
        QVERIFY(!Quiet.Form.Experiment().CurrentState().Running);
        View->close();
    }
}

void ProjectorViewTest::LeavingChangesNothingInTheExperiment_data()
{
    QTest::addColumn<int>("Key"); // 0: closed by the window system
    QTest::addColumn<bool>("AutoRepeat");
    QTest::addColumn<bool>("Leaves");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << false << true;
    QTest::newRow("F11") << int(Qt::Key_F11) << false << true;
    QTest::newRow("closed") << 0 << false << true;
    // The repeats of the F11 that opened the view come to the view.
    QTest::newRow("held F11 keeps it") << int(Qt::Key_F11) << true << false;
    // F11's second key, for a Chromebook, which has no F11.
    const int SecondKey = (Qt::CTRL | Qt::SHIFT | Qt::Key_F).toCombined();
    QTest::newRow("Ctrl+Shift+F") << SecondKey << false << true;
    QTest::newRow("held Ctrl+Shift+F keeps it") << SecondKey << true << false;
}

// With the stream running and dots on the screen; the main window has the keyboard back, and
// a closed view takes no more redraws.
void ProjectorViewTest::LeavingChangesNothingInTheExperiment()
{
    QFETCH(int, Key);
    QFETCH(bool, AutoRepeat);
    QFETCH(bool, Leaves);
    TProjected Projected;
    Projected.Click("StepBtn");
    Projected.Click("Run_BTN");
    QTRY_COMPARE_WITH_TIMEOUT(
        Projected.View->StateText(), QStringLiteral("● Running"), kShowsWithinMs);
    const TExperimentState Before = Projected.Form.Experiment().CurrentState();
    const QImage Screen = Projected.Screen().copy();
    const TProjectorReadouts Readouts = MainReadouts(Projected);

    if (Key)
        Press(Projected.View, Key, AutoRepeat);
    else
        Projected.View->close();
    QCoreApplication::processEvents();
    QCOMPARE(Projected.View->isVisible(), !Leaves);
    const TExperimentState After = Projected.Form.Experiment().CurrentState();
    QCOMPARE(After.Running, Before.Running);
    QCOMPARE(After.Flux, Before.Flux);
    QCOMPARE(After.ElapsedMs, Before.ElapsedMs);
    QCOMPARE(Projected.Screen(), Screen);
    QCOMPARE(MainReadouts(Projected), Readouts);
    if (!Leaves)
        return;
    QTRY_VERIFY_WITH_TIMEOUT(Projected.Form.isActiveWindow(), kShowsWithinMs);
    const int Redraws = Projected.View->RedrawCount();
    Projected.Click("StepBtn");
    QVERIFY(!Projected.View->RedrawPending());
    QCOMPARE(Projected.View->RedrawCount(), Redraws);
}

// Ticks as fast as the event loop runs them at flux 10000, until the view has redrawn a few
// times. Successive redraws are at least the minimum interval apart on the monotonic clock, so
// n redraws need (n − 1) intervals: a bound on the rate, whatever the machine's speed.
void ProjectorViewTest::RedrawsAtMostTenTimesASecondUnderAStream()
{
    constexpr int kRedraws = 5;
    TProjected Projected;
    for (int I = 0; I < kFluxUpClicksTo10000; ++I)
        Projected.Form.SpinButton1UpClick();
    Projected.Form.Run_BTNClick();
    QTRY_VERIFY_WITH_TIMEOUT(!Projected.View->RedrawPending(), kShowsWithinMs);
    QSignalSpy Changes(&Projected.Form, &TForm1::ScreenChanged);
    const int Before = Projected.View->RedrawCount();

    QTimer Stream;
    connect(&Stream, &QTimer::timeout, &Projected.Form, &TForm1::Timer1Timer);
    QElapsedTimer Clock;
    Clock.start();
    Stream.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(Projected.View->RedrawCount() - Before >= kRedraws, kShowsWithinMs);
    Stream.stop();
    const qint64 ElapsedMs = Clock.elapsed();

    const int Redraws = Projected.View->RedrawCount() - Before;
    const qint64 Allowed = ElapsedMs / TProjectorView::kMinRedrawIntervalMs + 1;
    QVERIFY2(Changes.count() > Redraws,
        qPrintable(QStringLiteral("%1 ticks, %2 redraws").arg(Changes.count()).arg(Redraws)));
    QVERIFY2(Redraws <= Allowed,
        qPrintable(QStringLiteral("%1 redraws in %2 ms").arg(Redraws).arg(ElapsedMs)));
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*Projected.View, Projected), kShowsWithinMs);
    QTRY_COMPARE_WITH_TIMEOUT(
        Projected.View->ShownReadouts(), MainReadouts(Projected), kShowsWithinMs);
}

// Step after Step, each redraw takes anew only the tiles of the dots that arrived since the
// last: no more than the first Step's, however many dots stand on the screen already. A view
// that forgot what it had written would take every white pixel again, more at every Step.
void ProjectorViewTest::EachRedrawTakesOnlyWhatChanged()
{
    constexpr int kSteps = 6;
    TProjected Projected;
    QTRY_VERIFY_WITH_TIMEOUT(!Projected.View->RedrawPending(), kShowsWithinMs);
    QList<qint64> Taken;
    for (int Step = 0; Step < kSteps; ++Step) {
        const int Redraws = Projected.View->RedrawCount();
        Projected.Click("StepBtn");
        QTRY_VERIFY_WITH_TIMEOUT(Projected.View->RedrawCount() > Redraws, kShowsWithinMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Projected.View->RedrawPending(), kShowsWithinMs);
        Taken << Projected.View->LastScaledPixels();
    }
    QStringList Shown;
    for (const qint64 Pixels : Taken)
        Shown << QString::number(Pixels);
    // Each Step brings a hundred dots, which fall on about as many tiles as the first Step's.
    for (int Step = 1; Step < kSteps; ++Step)
        QVERIFY2(Taken[Step] < 2 * Taken[0],
            qPrintable(
                QStringLiteral("scaled pixels per Step: ") + Shown.join(QStringLiteral(", "))));
    QVERIFY(ShowsTheScreen(*Projected.View, Projected));
}

void ProjectorViewTest::WindowHoldsWhatAWholePaintWould_data()
{
    QTest::addColumn<int>("FluxClicks"); // up the ladder from 100 electrons a second
    QTest::addColumn<int>("Steps");
    QTest::addColumn<QString>("Button");
    QTest::newRow("a few steps") << 0 << 3 << "StepBtn";
    // Thousands of dots, many of them under and beside the texts.
    QTest::newRow("many steps at a high flux") << 9 << 4 << "StepBtn";
    QTest::newRow("single electrons") << 0 << 5 << "Add1Btn";
    QTest::newRow("a Clear after steps") << 9 << 2 << "Clear_BTN";
}

// After redraws that each paint only what changed, dots and texts, the window holds the same
// pixels as the view painted whole: no dot is missing, no glyph is cut or left behind.
void ProjectorViewTest::WindowHoldsWhatAWholePaintWould()
{
    QFETCH(int, FluxClicks);
    QFETCH(int, Steps);
    QFETCH(QString, Button);
    TProjected Projected;
    if (Projected.View->devicePixelRatioF() != 1)
        QSKIP("the window's own pixels are grabbed at a pixel ratio of 1 only");
    for (int Click = 0; Click < FluxClicks; ++Click)
        Projected.Form.SpinButton1UpClick();
    Projected.Click("StepBtn");
    for (int Step = 0; Step < Steps; ++Step) {
        const int Redraws = Projected.View->RedrawCount();
        Projected.Click(Button.toLatin1().constData());
        QTRY_VERIFY_WITH_TIMEOUT(Projected.View->RedrawCount() > Redraws, kShowsWithinMs);
        QTRY_VERIFY_WITH_TIMEOUT(!Projected.View->RedrawPending(), kShowsWithinMs);
    }
    const auto Whole = [&Projected] {
        return Projected.View->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    QTRY_VERIFY_WITH_TIMEOUT(Painted(*Projected.View) == Whole(), kShowsWithinMs);
}

void ProjectorViewTest::CoversOnlyAWindowWithinItsScreen_data()
{
    // Where the main window's frame's left edge stands, in quarters of its width: from the view's
    // screen's left edge, or from its right edge.
    QTest::addColumn<int>("Quarters");
    QTest::addColumn<bool>("FromRight");
    QTest::addColumn<bool>("Covered");
    QTest::newRow("on the view's screen") << 1 << false << true;
    // That screen's left edge is the desktop's: what lies beyond is on no screen.
    QTest::newRow("beyond every screen in part") << -1 << false << true;
    // Its middle on the view's screen, its right quarter on the next.
    QTest::newRow("across two screens") << -3 << true << false;
}

// Run on two screens side by side (its own registration): the view covers the main window only
// where all of it that lies on a screen lies under the view; a part on the other screen is seen
// and keeps painting.
void ProjectorViewTest::CoversOnlyAWindowWithinItsScreen()
{
    QFETCH(int, Quarters);
    QFETCH(bool, FromRight);
    QFETCH(bool, Covered);
    if (QGuiApplication::screens().size() < 2)
        QSKIP("run with two screens");
    TQuietForm Quiet;
    QScreen* First = QGuiApplication::primaryScreen();
    const QRect Screen = First->geometry();
    const int X = (FromRight ? Screen.right() + 1 : Screen.left())
        + Quarters * Quiet.Form.frameGeometry().width() / 4;
    // Moved once shown, as a user drags it: a window placed before it shows is kept on a screen.
    Quiet.Form.show();
    QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
    Quiet.Form.move(X, Screen.top() + 100);
    QTRY_COMPARE_WITH_TIMEOUT(Quiet.Form.frameGeometry().left(), X, kShowsWithinMs);
    QCOMPARE(Quiet.Form.screen(), First);
    TProjectorView* View = ShowProjectorView(Quiet.Form);
    QVERIFY(QTest::qWaitForWindowActive(View));
    QCOMPARE(View->screen(), First);
    QTRY_VERIFY_WITH_TIMEOUT(View->isFullScreen() && View->geometry() == Screen, kShowsWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(View->isActiveWindow(), kShowsWithinMs);
    QCOMPARE(View->CoversOwner(), Covered);

    TPaintCounter Paints(*Find<TDetectionScreen>(Quiet.Form, "PaintBox1"));
    Quiet.Click("StepBtn");
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(*View, Quiet), kShowsWithinMs);
    if (Covered) {
        QVERIFY(View->OwnerRepaintHeld());
        QCOMPARE(Paints.Count, 0);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(Paints.Count > 0, kShowsWithinMs);
        QVERIFY(!View->OwnerRepaintHeld());
    }
    View->close();
}

void ProjectorViewTest::CoveredMainWindowCatchesUp_data()
{
    QTest::addColumn<QString>("Uncover");
    QTest::newRow("Esc") << QStringLiteral("Esc");
    QTest::newRow("main window active") << QStringLiteral("activate");
    QTest::newRow("view not full screen") << QStringLiteral("normal");
}

// Covered by the view, the main window paints nothing; the moment it can be seen again it
// shows the screen exactly as it stands.
void ProjectorViewTest::CoveredMainWindowCatchesUp()
{
    QFETCH(QString, Uncover);
    TProjected Projected;
    TProjectorView& View = *Projected.View;
    QTRY_VERIFY_WITH_TIMEOUT(View.CoversOwner(), kShowsWithinMs);
    auto* Screen = Find<TDetectionScreen>(Projected.Form, "PaintBox1");
    TPaintCounter Paints(*Screen);

    Projected.Click("StepBtn");
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(View, Projected), kShowsWithinMs);
    QVERIFY(View.OwnerRepaintHeld());
    QCOMPARE(Paints.Count, 0);

    if (Uncover == QLatin1String("Esc")) {
        Press(&View, Qt::Key_Escape);
    } else if (Uncover == QLatin1String("activate")) {
        Projected.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Projected.Form));
    } else {
        View.showNormal();
    }
    QTRY_VERIFY_WITH_TIMEOUT(Paints.Count > 0, kShowsWithinMs);
    QVERIFY(!View.CoversOwner());
    QVERIFY(!View.OwnerRepaintHeld());
    // Painted as the screen stands; at scale 1 the window's backing store shows it.
    if (Projected.Form.devicePixelRatioF() == 1) {
        const auto MainShows = [&] {
            const QImage Window
                = Projected.Form.screen()->grabWindow(Projected.Form.winId()).toImage();
            return Window.copy(Screen->geometry()).convertToFormat(QImage::Format_RGB32)
                == ScreenPixels(Projected);
        };
        QTRY_VERIFY_WITH_TIMEOUT(MainShows(), kShowsWithinMs);
    }
}

// P opens the profile under the picture, which shrinks to the rest of the view and still shows
// the screen pixel for pixel; the panel follows the screen; P again gives the view back as it was.
void ProjectorViewTest::PTogglesTheProfilePanel()
{
    TProjected Projected;
    TProjectorView& View = *Projected.View;
    Projected.Click("StepBtn");
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(View, Projected), kShowsWithinMs);
    const TProjectorLayout Alone = View.Layout();
    QVERIFY(!View.ProfilePanel());

    QTest::keyClick(&View, Qt::Key_P);
    const TProfilePlot* Panel = View.ProfilePanel();
    QVERIFY(Panel);
    QVERIFY(Panel->isVisible());
    const qreal Ratio = View.devicePixelRatioF();
    const QRect Under = Panel->geometry();
    QCOMPARE(Under.left(), 0);
    QCOMPARE(Under.width(), View.width());
    QCOMPARE(Under.bottom(), View.height() - 1);
    QVERIFY(Under.height() >= View.height() / 3);
    // The picture and its texts above the panel, none of them under it.
    QVERIFY(View.Layout().BottomBand.bottom() < Under.top() * Ratio);
    QVERIFY(View.Layout().Picture.height() <= Alone.Picture.height());
    QCOMPARE(BarHits(*Panel), 100);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(View, Projected), kShowsWithinMs);
    const QRect PanelPixels(Under.topLeft() * Ratio, Under.size() * Ratio);
    QTRY_VERIFY_WITH_TIMEOUT(
        Paints(Painted(View).copy(PanelPixels), TProfilePlot::kHitsColour), kShowsWithinMs);

    Projected.Click("StepBtn");
    QTRY_COMPARE_WITH_TIMEOUT(BarHits(*Panel), std::int64_t(200), kShowsWithinMs);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(View, Projected), kShowsWithinMs);

    QTest::keyClick(&View, Qt::Key_P);
    QVERIFY(!View.ProfilePanel());
    QVERIFY(!Panel->isVisible());
    QCOMPARE(View.Layout(), Alone);
    QTRY_VERIFY_WITH_TIMEOUT(ShowsTheScreen(View, Projected), kShowsWithinMs);
}

QTEST_MAIN(ProjectorViewTest)
#include "ProjectorViewTest.moc"
