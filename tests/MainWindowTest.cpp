/*
 * Drives the real window by clicks, keys and direct handler calls, then compares its labels,
 * focus, timer and screen image with fixed values or with a second experiment given the same seed.
 * Each test builds its own quiet window, so the experiment's clock moves only when the test calls
 * the tick handler or clicks Step. Tests that need focus, window resizing or painting show the
 * window and wait for it first; the others work on a window that is not shown.
 */
#include "DesignFont.h"
#include "Experiment.h"
#include "GuiTestSupport.h"
#include "SpinButton.h"

#include <QApplication>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// The size PaintBox1 has in the layout table below. The twin experiment is stepped with the same
// numbers, so its hits can be compared pixel by pixel.
constexpr int kScreenWidth = 777;
constexpr int kScreenHeight = 409;

// Read from the form's palette because the platform's style can change the colour.
QColor Background(const TForm1& Form)
{
    return Form.palette().color(QPalette::Window);
}

// The screen as it must look after start and a Step: black inside the one-pixel edge, then
// the twin experiment's dots.
QImage ExpectedAfterStep(const TForm1& Form, std::uint32_t Seed, int FluxSteps)
{
    // Comparing two QImages also compares their formats, so this has to be the format of the
    // screen's own image.
    QImage Image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    Image.fill(Background(Form));
    // Fills columns 1 to 775 and rows 1 to 407, which leaves one pixel of background on all four
    // sides. The temporary painter ends with this statement, before setPixel touches the image.
    QPainter(&Image).fillRect(1, 1, kScreenWidth - 2, kScreenHeight - 2, Qt::black);
    // The twin has to repeat what the window did since seeding: the same seed, the same number of
    // flux clicks, then one Step.
    TExperiment Twin;
    Twin.Reset(Seed);
    for (int I = 0; I < FluxSteps; ++I)
        Twin.FluxUp();
    for (const auto& Hit : Twin.Step(kScreenWidth, kScreenHeight).Arrivals) {
        // First and last column offset of each row of a dot: 2, 4, 4 and 2 pixels, 12 in all. A
        // hit at (10, 10) covers columns 9 to 10 in row 8, columns 8 to 11 in rows 9 and 10, and
        // columns 9 to 10 in row 11.
        const int Rows[4][2] = { { -1, 0 }, { -2, 1 }, { -2, 1 }, { -1, 0 } };
        for (int Row = 0; Row < 4; ++Row)
            for (int Column = Rows[Row][0]; Column <= Rows[Row][1]; ++Column) {
                const QPoint Pixel(Hit.X + Column, Hit.Y - 2 + Row);
                // A dot near the border is cut off there, though it may cover the background edge
                // itself.
                if (Image.rect().contains(Pixel))
                    Image.setPixel(Pixel, kScreenWhite);
            }
    }
    return Image;
}

// Right and Bottom are exclusive, and row 0 and column 0 are left out. Passing the full size
// includes the last column and row; passing one less leaves them out.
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

    // Qt Test calls the function of the same name without _data once for each row added here.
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
        // Find would end the whole run on a missing name; findChild lets just this row fail.
        auto* Control = Quiet.Form.findChild<QWidget*>(Name);
        QVERIFY(Control);
        QCOMPARE(Control->geometry(), Geometry);
        // The cast gives null for a control that is not a push button, so Text and the font are
        // compared for push buttons alone.
        if (auto* Button = qobject_cast<QPushButton*>(Control)) {
            QCOMPARE(Button->text(), Text);
            // In a dialog either flag could hand the Enter key to a button that does not have the
            // focus.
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
        // The starting text has no padding. The first refresh replaces it with the five-character
        // form, which lets other tests see whether the label was rewritten.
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
        // The whole border, each corner counted once: 777 + 409 - 1 for the top and left, 776 for
        // the rest of the bottom row and 407 for the rest of the right column, 2368 pixels in all.
        QCOMPARE(CountPixels(Screen, Background(Quiet.Form).rgb()),
            kScreenWidth + kScreenHeight - 1 + kScreenWidth - 1 + kScreenHeight - 2);
        QCOMPARE(CountPixels(Screen, kScreenWhite), 0);
    }

    void LabelsFitTheirTextAndNeverReachTheNextControl()
    {
        TQuietForm Quiet;
        auto* Flux = Find<TFitLabel>(Quiet.Form, "Label3");
        // The ladder has 36 steps from end to end, so 40 clicks reach either end from any rung,
        // and the surplus clicks must leave the flux there.
        for (int I = 0; I < 40; ++I)
            Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux = 10000 el./s/cm^2"));
        for (int I = 0; I < 40; ++I) {
            QCOMPARE(Flux->width(), Flux->fontMetrics().horizontalAdvance(Flux->text()));
            QCOMPARE(Flux->height(), 24);
            // 320 is the left edge of the spin button, the next control to the right.
            QVERIFY2(Flux->geometry().right() < 320, qPrintable(Flux->text()));
            Quiet.Form.SpinButton1DownClick();
        }
        QCOMPARE(Flux->x(), 8);

        auto* Time = Find<TFitLabel>(Quiet.Form, "Label2");
        // Sets a six-digit time directly instead of running that long. From x = 568 the label has
        // 224 pixels before the window's edge at 792.
        Time->SetCaption("Time = 123456 s");
        QVERIFY(Time->geometry().right() < Quiet.Form.width());
        // 568 is where Label2 begins on the same line.
        QVERIFY(Find<TFitLabel>(Quiet.Form, "Label1")->geometry().right() < 568);
    }

    void HoldingTheLowerHalfStepsTheFluxDownToOne()
    {
        TQuietForm Quiet;
        auto* Spin = Find<TSpinButton>(Quiet.Form, "SpinButton1");
        auto* Flux = Find<TFitLabel>(Quiet.Form, "Label3");
        std::vector<int> Seen;
        // Qt calls slots in the order they were connected, so this one runs after the form's own
        // handler and reads the flux already stepped: the first entry is 90, not 100.
        connect(Spin, &TSpinButton::DownClick, [&] {
            Seen.push_back(Quiet.Form.Experiment().CurrentState().Flux);
            // A failure here returns from the lambda only; the test is marked as failed but the
            // hold goes on.
            QCOMPARE(Flux->width(), Flux->fontMetrics().horizontalAdvance(Flux->text()));
        });
        // The button is 34 pixels high, so y = 30 lies in the lower half. The press is held, and
        // the repeats do the rest.
        QTest::mousePress(Spin, Qt::LeftButton, {}, QPoint(10, 30));
        QTRY_COMPARE_WITH_TIMEOUT(Quiet.Form.Experiment().CurrentState().Flux, 1, 5000);
        // Keeps holding after the flux has reached 1, to collect further repeats at the bottom of
        // the ladder.
        QTest::qWait(250);
        QTest::mouseRelease(Spin, Qt::LeftButton, {}, QPoint(10, 30));
        const std::vector<int> Ladder
            = { 90, 80, 70, 60, 50, 40, 30, 20, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };
        // 18 steps lead from 100 to 1; at least one more shows that the repeat went on and the
        // flux stayed at 1.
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
        // Run stands at both ends to show that the walk wraps round. The spin button is not a Tab
        // stop.
        const char* Chain[]
            = { "Run_BTN", "Clear_BTN", "Stop_BTN", "Add1Btn", "StepBtn", "Run_BTN" };
        for (const char* Name : Chain) {
            // The first pass checks the focus before any key is sent, so Run must have it when the
            // window opens.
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
        // Left and Right move the focus between neighbours, while Up, Down and Space on the spin
        // button step the flux: 100, 200, 300 and back to 200.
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
        // y = 5 is in the upper half.
        QTest::mouseClick(Spin, Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(QApplication::focusWidget(), Quiet.Button("Stop_BTN"));
    }

    void EnterAndSpaceClickTheFocusedButton_data()
    {
        QTest::addColumn<int>("Key");
        // Return is the main key and Enter the one on the keypad; Qt reports them as different
        // keys.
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
        // The stream is running, but no tick arrives by itself, so this second comes from Step
        // alone.
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));
    }

    void StepDrawsOneSecondOfDotsExactly()
    {
        constexpr std::uint32_t Seed = 777;
        TQuietForm Quiet(Seed);
        Quiet.Click("StepBtn");
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     1 s"));
        // Compares every pixel, so a hit in another place or a dot of another shape fails unless
        // other dots hide it.
        QCOMPARE(Quiet.Screen(), ExpectedAfterStep(Quiet.Form, Seed, 0));
        // 100 dots of at most 12 pixels each; overlaps and edges only take pixels away.
        const int White = CountPixels(Quiet.Screen(), kScreenWhite);
        // The lower bound allows overlaps and edges to cost just under half of the 1200 pixels.
        QVERIFY(White > 600 && White <= 1200);
    }

    void StepAtFlux10000DrawsTheWholeSecond()
    {
        constexpr std::uint32_t Seed = 99;
        TQuietForm Quiet(Seed);
        // 18 clicks lead from 100 to 10000 and the 19th stays there. The twin below gets the same
        // 19.
        for (int I = 0; I < 19; ++I)
            Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 10000);
        Quiet.Click("StepBtn");
        QCOMPARE(Quiet.Screen(), ExpectedAfterStep(Quiet.Form, Seed, 19));
    }

    void ClearBlanksTheScreenAndTheClock()
    {
        TQuietForm Quiet;
        Quiet.Click("Run_BTN");
        Quiet.Click("StepBtn");
        Quiet.Click("Add1Btn");
        Quiet.Click("Clear_BTN");
        // Clear writes the padded text, unlike the one the window starts with.
        QCOMPARE(Quiet.Text("Label2"), QString("Time =     0 s"));
        // The full size is passed here because Clear also blackens the last column and row, which
        // are still background at the start.
        QVERIFY(InsideIsBlack(Quiet.Screen(), kScreenWidth, kScreenHeight));
        QVERIFY(EdgesNeverBlack(Quiet.Screen(), Background(Quiet.Form).rgb()));
        // Clearing resets the picture and the time but does not stop the stream.
        QVERIFY(Quiet.Form.Experiment().CurrentState().Running);
    }

    void AddOneDrawsOneDotAndLeavesTheClock()
    {
        TQuietForm Quiet;
        Quiet.Click("Add1Btn");
        const int White = CountPixels(Quiet.Screen(), kScreenWhite);
        // One dot has 12 pixels, fewer if the border cuts it.
        QVERIFY(White > 0 && White <= 12);
        // Still the unpadded starting text, so the label was not rewritten at all.
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
    }

    void RunningStreamFollowsTheTicks()
    {
        TQuietForm Quiet;
        // A tick before Run must neither move the clock nor draw.
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Text("Label2"), QString("Time = 0 s"));
        QCOMPARE(CountPixels(Quiet.Screen(), kScreenWhite), 0);

        Quiet.Click("Run_BTN");
        QCOMPARE(CountPixels(Quiet.Screen(), kScreenWhite), 0);
        // Each tick adds 100 ms and the readout rounds to the nearest second, halves up: 400 ms
        // shows 0 and 500 ms shows 1.
        for (int Tick = 1; Tick <= 5; ++Tick) {
            Quiet.Form.Timer1Timer();
            QCOMPARE(Quiet.Text("Label2"), QString(Tick < 5 ? "Time =     0 s" : "Time =     1 s"));
        }
        QVERIFY(CountPixels(Quiet.Screen(), kScreenWhite) > 0);

        Quiet.Click("Stop_BTN");
        // QImage shares its pixels until one side is changed, so this copy keeps the picture even
        // if the screen is drawn on afterwards.
        const QImage Before = Quiet.Screen();
        Quiet.Form.Timer1Timer();
        QCOMPARE(Quiet.Screen(), Before);
        // The tick after Stop added nothing to the five before it.
        QCOMPARE(Quiet.Form.Experiment().CurrentState().ElapsedMs, 500.0);
    }

    void SlowFluxInstallsTheLongerInterval()
    {
        TQuietForm Quiet;
        auto* Timer = Find<QTimer>(Quiet.Form, "Timer1");
        // 18 clicks lead from 100 down to 1; the 19th has no effect.
        for (int I = 0; I < 19; ++I)
            Quiet.Form.SpinButton1DownClick();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 1);
        Quiet.Click("Run_BTN");
        // The first tick still counts the old 100 ms and installs the 1000 ms interval; the second
        // counts 1000, which makes 1100.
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
        // A tick and a Step bring the clock to 1100 ms, and the Step after maximising to 2100,
        // which shows as 2 s.
        Quiet.Form.Timer1Timer();
        Quiet.Click("StepBtn");
        const QString Time = Quiet.Text("Label2");
        Quiet.Form.showMaximized();
        // The window system may resize the window later, so the test waits for the new size before
        // it looks at the screen.
        QTRY_VERIFY(Quiet.Form.size() != QSize(792, 508));
        QVERIFY(InsideIsBlack(Quiet.Screen(), kScreenWidth, kScreenHeight));
        QCOMPARE(Find<QWidget>(Quiet.Form, "PaintBox1")->geometry(), QRect(8, 40, 777, 409));
        // Puts fresh dots on the screen, so that restoring the window has something to blank.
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
        // Waits because the correction may come with a later event.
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
        // Paints at once instead of queuing a paint event; the dots have to come from the stored
        // image, as nothing draws them again.
        Screen->repaint();
        // The grabbed picture may have another format, which alone would make the comparison fail.
        QCOMPARE(Screen->grab().toImage().convertToFormat(QImage::Format_RGB32), Screen->Image());
        // Rules out a match between two blank pictures.
        QVERIFY(CountPixels(Screen->Image(), kScreenWhite) > 0);
    }
};

// Makes the application object and runs the private slots. The moc output follows because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
