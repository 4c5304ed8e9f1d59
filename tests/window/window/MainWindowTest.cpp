#include "Experiment.h"
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "controls/SpinButton.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

QColor Background(const TForm1& Form)
{
    return Form.palette().color(QPalette::Window);
}

// The window's flux moved to Flux, the twin experiment's flux likewise, the same seed.
TExperiment TwinOf(std::uint32_t Seed, int Flux)
{
    TExperiment Twin;
    Twin.Reset(Seed);
    WalkToFlux(Twin, Flux);
    return Twin;
}

// Collects the areas the detection screen repaints.
class TPaintSpy : public QObject {
public:
    explicit TPaintSpy(QWidget* Watched) { Watched->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(Event)->region();
        return false;
    }
    QRegion Painted;
};

bool InsideIsBlack(const QImage& Image, int Right, int Bottom)
{
    for (int Y = 1; Y < Bottom; ++Y)
        for (int X = 1; X < Right; ++X)
            if (Image.pixel(X, Y) != kScreenBlack)
                return false;
    return true;
}

// Column 0 and row 0 are never blackened: they show the background, or a dot drawn on them.
bool EdgesNeverBlack(const QImage& Image, QRgb Background)
{
    for (int X = 0; X < Image.width(); ++X)
        if (Image.pixel(X, 0) != Background && Image.pixel(X, 0) != kScreenWhite)
            return false;
    for (int Y = 0; Y < Image.height(); ++Y)
        if (Image.pixel(0, Y) != Background && Image.pixel(0, Y) != kScreenWhite)
            return false;
    return true;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    void ControlsSitWhereTheLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("Name");
        QTest::addColumn<QRect>("Geometry");
        QTest::addColumn<QString>("Text");
        QTest::newRow("PaintBox1") << "PaintBox1" << QRect(8, 40, 777, 409) << "";
        QTest::newRow("SpinButton1") << "SpinButton1" << QRect(320, 460, 20, 34) << "";
        QTest::newRow("Add1Btn") << "Add1Btn" << QRect(360, 464, 107, 32) << "Add 1 el.";
        QTest::newRow("StepBtn") << "StepBtn" << QRect(472, 464, 75, 32) << "Step";
        QTest::newRow("Run_BTN") << "Run_BTN" << QRect(552, 464, 75, 32) << "Run";
        QTest::newRow("Stop_BTN") << "Stop_BTN" << QRect(632, 464, 75, 32) << "Stop";
        QTest::newRow("Clear_BTN") << "Clear_BTN" << QRect(712, 464, 75, 32) << "Clear";
    }

    void ControlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, Name);
        QFETCH(QRect, Geometry);
        QFETCH(QString, Text);
        TQuietForm Quiet;
        auto* Control = Quiet.Form.findChild<QWidget*>(Name);
        QVERIFY(Control);
        QCOMPARE(Control->geometry(), Geometry);
        if (auto* Button = qobject_cast<QPushButton*>(Control)) {
            QCOMPARE(Button->text(), Text);
            QVERIFY(!Button->isDefault());
            QVERIFY(!Button->autoDefault());
            QVERIFY(Button->font().bold());
            QCOMPARE(Button->font().pixelSize(), 19);
        }
    }

    void WindowAndLabelsStartAsDesigned()
    {
        TQuietForm Quiet;
        QCOMPARE(Quiet.Form.windowTitle(), QString("Velmora"));
        QCOMPARE(Quiet.Form.size(), QSize(792, 508));
        QCOMPARE(Quiet.Text("Label1"), QString("The area of the image is 1 cm^2"));
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =   100 el./s/cm^2"));
        QCOMPARE(Find<TFitLabel>(Quiet.Form, "Label1")->pos(), QPoint(16, 8));
        QCOMPARE(Find<TFitLabel>(Quiet.Form, "Label2")->pos(), QPoint(568, 8));
        QCOMPARE(Find<TFitLabel>(Quiet.Form, "Label3")->pos(), QPoint(8, 464));
        QCOMPARE(Find<TFitLabel>(Quiet.Form, "Label2")->palette().color(QPalette::WindowText),
            QColor(Qt::red));
        QCOMPARE(Find<QTimer>(Quiet.Form, "Timer1")->interval(), 100);
        // Start: black inside, one pixel of background along the top and the left,
        // and the last column and row not yet blackened.
        const QImage& Screen = Quiet.Screen();
        QVERIFY(InsideIsBlack(Screen, kScreenWidth - 1, kScreenHeight - 1));
        QVERIFY(EdgesNeverBlack(Screen, Background(Quiet.Form).rgb()));
        QCOMPARE(CountPixels(Screen, Background(Quiet.Form).rgb()),
            kScreenWidth + kScreenHeight - 1 + kScreenWidth - 1 + kScreenHeight - 2);
        QCOMPARE(CountPixels(Screen, kScreenWhite), 0);
    }

    void LabelsFitTheirTextAndNeverReachTheNextControl()
    {
        TQuietForm Quiet;
        auto* Flux = Find<TFitLabel>(Quiet.Form, "Label3");
        for (int I = 0; I < 40; ++I)
            Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux = 10000 el./s/cm^2"));
        for (int I = 0; I < 40; ++I) {
            QCOMPARE(Flux->width(), Flux->fontMetrics().horizontalAdvance(Flux->text()));
            QCOMPARE(Flux->height(), 24);
            QVERIFY2(Flux->geometry().right() < 320, qPrintable(Flux->text()));
            Quiet.Form.SpinButton1DownClick();
        }
        QCOMPARE(Flux->x(), 8);

        auto* Time = Find<TFitLabel>(Quiet.Form, "Label2");
        Time->SetCaption("Time = 123456 s");
        QVERIFY(Time->geometry().right() < Quiet.Form.width());
        QVERIFY(Find<TFitLabel>(Quiet.Form, "Label1")->geometry().right() < 568);
    }

    void HoldingTheLowerHalfStepsTheFluxDownToOne()
    {
        TQuietForm Quiet;
        auto* Spin = Find<TSpinButton>(Quiet.Form, "SpinButton1");
        auto* Flux = Find<TFitLabel>(Quiet.Form, "Label3");
        std::vector<int> Seen;
        connect(Spin, &TSpinButton::DownClick, [&] {
            Seen.push_back(Quiet.Form.Experiment().CurrentState().Flux);
            QCOMPARE(Flux->width(), Flux->fontMetrics().horizontalAdvance(Flux->text()));
        });
        QTest::mousePress(Spin, Qt::LeftButton, {}, QPoint(10, 30));
        QTRY_COMPARE_WITH_TIMEOUT(Quiet.Form.Experiment().CurrentState().Flux, 1, 5000);
        QTest::qWait(250);
        QTest::mouseRelease(Spin, Qt::LeftButton, {}, QPoint(10, 30));
        const std::vector<int> Ladder
            = { 90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
        QVERIFY(Seen.size() > Ladder.size());
        QCOMPARE(std::vector<int>(Seen.begin(), Seen.begin() + Ladder.size()), Ladder);
        QVERIFY(
            std::all_of(Seen.begin() + Ladder.size(), Seen.end(), [](int F) { return F == 1; }));
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =     1 el./s/cm^2"));
    }

    void TabWalksTheButtonsFromRun()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        const char* Chain[]
            = { "Run_BTN", "Clear_BTN", "Stop_BTN", "Add1Btn", "StepBtn", "Run_BTN" };
        for (const char* Name : Chain) {
            QCOMPARE(QApplication::focusWidget(), Quiet.Button(Name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

    void ArrowsReachTheSpinButtonWhichStepsTheFlux()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        auto* Spin = Find<TSpinButton>(Quiet.Form, "SpinButton1");
        Quiet.Button("Add1Btn")->setFocus();
        QTest::keyClick(Quiet.Button("Add1Btn"), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Spin));
        QTest::keyClick(Spin, Qt::Key_Up);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 200);
        QTest::keyClick(Spin, Qt::Key_Space);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 300);
        QTest::keyClick(Spin, Qt::Key_Down);
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =   200 el./s/cm^2"));
        QTest::keyClick(Spin, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Quiet.Button("StepBtn"));
        QTest::keyClick(Quiet.Button("StepBtn"), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Spin));

        // A click on the spin button leaves the focus where it was.
        Quiet.Button("Stop_BTN")->setFocus();
        QTest::mouseClick(Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(QApplication::focusWidget(), Quiet.Button("Stop_BTN"));
    }

    void EnterAndSpaceClickTheFocusedButton_data()
    {
        QTest::addColumn<int>("Key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void EnterAndSpaceClickTheFocusedButton()
    {
        QFETCH(int, Key);
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        QTest::keyClick(Quiet.Button("Run_BTN"), Qt::Key(Key));
        QVERIFY(Quiet.Form.Experiment().CurrentState().Running);
        Quiet.Button("StepBtn")->setFocus();
        QTest::keyClick(Quiet.Button("StepBtn"), Qt::Key(Key));
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));

        // A held key repeats its press; the button still clicks once.
        for (int Repeat = 0; Repeat < 3; ++Repeat) {
            QKeyEvent Repeated(QEvent::KeyPress, Key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Quiet.Button("StepBtn"), &Repeated);
        }
        QKeyEvent Release(QEvent::KeyRelease, Key, Qt::NoModifier);
        QApplication::sendEvent(Quiet.Button("StepBtn"), &Release);
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));
    }

    // One second of dots, exactly the twin experiment's, at the start flux and at the top of
    // the ladder (ten thousand dots, many of them overlapping and cut at the edges).
    void StepDrawsOneSecondOfDotsExactly_data()
    {
        QTest::addColumn<int>("Flux");
        QTest::addColumn<uint>("Seed");
        QTest::newRow("flux 100") << 100 << 777u;
        QTest::newRow("flux 10000") << 10000 << 99u;
    }

    void StepDrawsOneSecondOfDotsExactly()
    {
        QFETCH(int, Flux);
        QFETCH(uint, Seed);
        TQuietForm Quiet(Seed);
        SetFlux(Quiet.Form, Flux);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, Flux);
        Quiet.Click("StepBtn");
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));
        QCOMPARE(Quiet.Screen(),
            ExpectedScreen(Background(Quiet.Form),
                TwinOf(Seed, Flux).Step(kScreenWidth, kScreenHeight).Arrivals));
        if (Flux == 100) {
            // 100 dots of at most 12 pixels each; overlaps and edges only take pixels away.
            const int White = CountPixels(Quiet.Screen(), kScreenWhite);
            QVERIFY(White > 600 && White <= 1200);
        }
    }

    void ClearBlanksTheScreenAndTheClock()
    {
        TQuietForm Quiet;
        Quiet.Click("Run_BTN");
        Quiet.Click("StepBtn");
        Quiet.Click("Add1Btn");
        Quiet.Click("Clear_BTN");
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     0 s"));
        QVERIFY(InsideIsBlack(Quiet.Screen(), kScreenWidth, kScreenHeight));
        QVERIFY(EdgesNeverBlack(Quiet.Screen(), Background(Quiet.Form).rgb()));
        QVERIFY(Quiet.Form.Experiment().CurrentState().Running);
    }

    void AddOneDrawsOneDotAndLeavesTheClock()
    {
        TQuietForm Quiet;
        Quiet.Click("Add1Btn");
        const int White = CountPixels(Quiet.Screen(), kScreenWhite);
        QVERIFY(White > 0 && White <= 12);
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
    }

    void RunningStreamFollowsTheTicks()
    {
        TQuietForm Quiet;
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
        QCOMPARE(CountPixels(Quiet.Screen(), kScreenWhite), 0);

        Quiet.Click("Run_BTN");
        QCOMPARE(CountPixels(Quiet.Screen(), kScreenWhite), 0);
        for (int Tick = 1; Tick <= 5; ++Tick) {
            Quiet.Form.Timer1Timer();
            QCOMPARE(Quiet.Text("Label2"), QString(Tick < 5 ? "Time =     0 s" : "Time =     1 s"));
        }
        QVERIFY(CountPixels(Quiet.Screen(), kScreenWhite) > 0);

        Quiet.Click("Stop_BTN");
        const QImage Before = Quiet.Screen();
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Screen(), Before);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().ElapsedMs, 500.0);
    }

    // A command waiting in the event queue when the tick comes goes first: a queued Stop leaves
    // the tick nothing to draw, a queued flux change gives the tick the new flux's dots.
    void QueuedCommandGoesBeforeTheTick_data()
    {
        QTest::addColumn<QString>("Command");
        QTest::addColumn<int>("FluxAtTick");
        QTest::addColumn<bool>("Draws");
        QTest::newRow("Stop") << "Stop_BTN" << 100 << false;
        QTest::newRow("flux up") << "SpinButton1UpClick" << 200 << true;
        QTest::newRow("flux down") << "SpinButton1DownClick" << 90 << true;
    }

    void QueuedCommandGoesBeforeTheTick()
    {
        QFETCH(QString, Command);
        QFETCH(int, FluxAtTick);
        QFETCH(bool, Draws);
        constexpr std::uint32_t Seed = 55;
        TQuietForm Quiet(Seed);
        Quiet.Click("Run_BTN");
        if (Command.endsWith("Click"))
            QMetaObject::invokeMethod(&Quiet.Form, qPrintable(Command), Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(
                Quiet.Button(qPrintable(Command)), "click", Qt::QueuedConnection);
        Quiet.Form.Timer1Timer();

        TExperiment Twin = TwinOf(Seed, FluxAtTick);
        Twin.Run();
        const auto Tick = Twin.Tick(TForm1::kStartIntervalMs, kScreenWidth, kScreenHeight);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, FluxAtTick);
        QCOMPARE(Quiet.Form.Experiment().CurrentState().ElapsedMs, Draws ? 100.0 : 0.0);
        QCOMPARE(Quiet.Screen(),
            ExpectedScreen(
                Background(Quiet.Form), Draws ? Tick->Arrivals : std::vector<TArrival> {}));
        QCOMPARE(Quiet.Text("Label2"), QString(Draws ? "Time =     0 s" : "Time = 0 s"));
    }

    // What a tick or a Step draws reaches the window: the repainted area holds every dot's
    // box, so no dot stays in the image alone.
    void RepaintCoversEveryNewDot_data()
    {
        QTest::addColumn<bool>("ByStep");
        QTest::addColumn<int>("Flux");
        QTest::newRow("tick at flux 100") << false << 100;
        QTest::newRow("tick at flux 10") << false << 10;
        QTest::newRow("Step at flux 100") << true << 100;
        QTest::newRow("Step at flux 1") << true << 1;
    }

    void RepaintCoversEveryNewDot()
    {
        QFETCH(bool, ByStep);
        QFETCH(int, Flux);
        constexpr std::uint32_t Seed = 21;
        TQuietForm Quiet(Seed);
        SetFlux(Quiet.Form, Flux);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QTest::qWait(50);
        TPaintSpy Spy(Find<QWidget>(Quiet.Form, "PaintBox1"));

        TExperiment Twin = TwinOf(Seed, Flux);
        std::vector<TArrival> Drawn;
        if (ByStep) {
            Quiet.Click("StepBtn");
            Drawn = Twin.Step(kScreenWidth, kScreenHeight).Arrivals;
        } else {
            Quiet.Click("Run_BTN");
            Quiet.Form.Timer1Timer();
            Twin.Run();
            Drawn = Twin.Tick(TForm1::kStartIntervalMs, kScreenWidth, kScreenHeight)->Arrivals;
        }
        QVERIFY(!Drawn.empty());
        QTRY_VERIFY(!Spy.Painted.isEmpty());
        QTest::qWait(20);
        const QRect Screen(QPoint(0, 0), kScreenGeometry.size());
        for (const auto& Hit : Drawn)
            QVERIFY2((QRegion(DotBox(Hit) & Screen) - Spy.Painted).isEmpty(),
                qPrintable(QString("dot at %1, %2").arg(Hit.X).arg(Hit.Y)));
    }

    // Left and Right (and Up and Down off the spin button) walk Run, Clear, Stop, Add 1 el.,
    // the spin button and Step, round at both ends; on the spin button Up and Down step the
    // flux and leave the focus there.
    void ArrowKeysWalkTheControls_data()
    {
        QTest::addColumn<QString>("From");
        QTest::addColumn<int>("Key");
        QTest::addColumn<QString>("To");
        QTest::addColumn<int>("Flux");
        const QStringList Order
            = { "Run_BTN", "Clear_BTN", "Stop_BTN", "Add1Btn", "SpinButton1", "StepBtn" };
        for (qsizetype I = 0; I < Order.size(); ++I) {
            const QString& Next = Order[(I + 1) % Order.size()];
            const QString& Previous = Order[(I + Order.size() - 1) % Order.size()];
            QTest::addRow("Right from %s", qPrintable(Order[I]))
                << Order[I] << int(Qt::Key_Right) << Next << 100;
            QTest::addRow("Left from %s", qPrintable(Order[I]))
                << Order[I] << int(Qt::Key_Left) << Previous << 100;
            if (Order[I] == "SpinButton1")
                continue;
            QTest::addRow("Down from %s", qPrintable(Order[I]))
                << Order[I] << int(Qt::Key_Down) << Next << 100;
            QTest::addRow("Up from %s", qPrintable(Order[I]))
                << Order[I] << int(Qt::Key_Up) << Previous << 100;
        }
        QTest::newRow("Up on SpinButton1")
            << "SpinButton1" << int(Qt::Key_Up) << "SpinButton1" << 200;
        QTest::newRow("Down on SpinButton1")
            << "SpinButton1" << int(Qt::Key_Down) << "SpinButton1" << 90;
    }

    void ArrowKeysWalkTheControls()
    {
        QFETCH(QString, From);
        QFETCH(int, Key);
        QFETCH(QString, To);
        QFETCH(int, Flux);
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        auto* Start = Find<QWidget>(Quiet.Form, qPrintable(From));
        Start->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), Start);
        QTest::keyClick(Start, Qt::Key(Key));
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(Quiet.Form, qPrintable(To)));
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, Flux);
    }

    void SlowFluxInstallsTheLongerInterval()
    {
        TQuietForm Quiet;
        auto* Timer = Find<QTimer>(Quiet.Form, "Timer1");
        for (int I = 0; I < 19; ++I)
            Quiet.Form.SpinButton1DownClick();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 1);
        Quiet.Click("Run_BTN");
        Quiet.Form.Timer1Timer();
        QCOMPARE(Timer->interval(), 1000);
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().ElapsedMs, 1100.0);
    }

    void MaximiseAndRestoreBlankTheScreenOnly()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Click("Run_BTN");
        Quiet.Form.Timer1Timer();
        Quiet.Click("StepBtn");
        const QString Time = Quiet.Text("Label2");
        Quiet.Form.showMaximized();
        QTRY_VERIFY(Quiet.Form.size() != QSize(792, 508));
        QVERIFY(InsideIsBlack(Quiet.Screen(), kScreenWidth, kScreenHeight));
        QCOMPARE(Find<QWidget>(Quiet.Form, "PaintBox1")->geometry(), QRect(8, 40, 777, 409));
        Quiet.Click("StepBtn");
        Quiet.Form.showNormal();
        QTRY_COMPARE(Quiet.Form.size(), QSize(792, 508));
        QVERIFY(InsideIsBlack(Quiet.Screen(), kScreenWidth, kScreenHeight));
        QVERIFY(EdgesNeverBlack(Quiet.Screen(), Background(Quiet.Form).rgb()));
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     2 s"));
        QVERIFY(Time != Quiet.Text("Label2"));
        QVERIFY(Quiet.Form.Experiment().CurrentState().Running);
    }

    void DraggedSizeSnapsBack()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Form.resize(600, 400);
        QTRY_COMPARE(Quiet.Form.size(), QSize(792, 508));
    }

    void ScreenSurvivesARepaint()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Click("StepBtn");
        auto* Screen = Find<TDetectionScreen>(Quiet.Form, "PaintBox1");
        Quiet.Form.hide();
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Screen->repaint();
        QCOMPARE(Screen->grab().toImage().convertToFormat(QImage::Format_RGB32), Screen->Image());
        QVERIFY(CountPixels(Screen->Image(), kScreenWhite) > 0);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
