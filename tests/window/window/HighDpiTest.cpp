// The window on a screen scaled above 96 dpi (QT_SCALE_FACTOR, set per run by CTest): the
// designed layout in logical pixels, texts inside their controls, dots sharp at device
// resolution, and the experiment still working with the screen's logical size.
#include "GuiTestSupport.h"
#include "base/DesignFont.h"

#include <QtTest>

#include <cmath>

class HighDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallDesignFontSubstitute();
        QVERIFY2(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), "run with QT_SCALE_FACTOR set");
    }

    void LayoutKeepsItsLogicalSizeAndScales()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        const qreal Scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QCOMPARE(Quiet.Form.devicePixelRatioF(), Scale);
        QCOMPARE(Quiet.Form.size(), QSize(792, 508));
        auto* Screen = Find<TDetectionScreen>(Quiet.Form, "PaintBox1");
        QCOMPARE(Screen->geometry(), kScreenGeometry);
        QCOMPARE(Screen->Image().size(),
            QSize(qRound(kScreenWidth * Scale), qRound(kScreenHeight * Scale)));
        QCOMPARE(Screen->Image().devicePixelRatio(), Scale);

        for (const char* Name : { "Add1Btn", "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN" }) {
            QPushButton* Button = Quiet.Button(Name);
            QVERIFY2(
                Button->fontMetrics().horizontalAdvance(Button->text()) < Button->width(), Name);
        }
        for (int I = 0; I < 20; ++I)
            Quiet.Form.SpinButton1UpClick();
        QVERIFY(Find<TFitLabel>(Quiet.Form, "Label3")->geometry().right() < 320);
    }

    void DotsAreSharpAtDeviceResolution()
    {
        constexpr std::uint32_t Seed = 31;
        TQuietForm Quiet(Seed);
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        const qreal Scale = Quiet.Form.devicePixelRatioF();
        for (int I = 0; I < 19; ++I)
            Quiet.Form.SpinButton1UpClick();
        Quiet.Click("StepBtn");

        // The twin experiment, given the screen's logical size, lights every dot's centre.
        TExperiment Twin;
        Twin.Reset(Seed);
        WalkToFlux(Twin, 10000);
        auto* Screen = Find<TDetectionScreen>(Quiet.Form, "PaintBox1");
        const QImage& Image = Screen->Image();
        for (const auto& Hit : Twin.Step(kScreenWidth, kScreenHeight).Arrivals) {
            const QPoint Centre(std::min(qRound(Hit.X * Scale), Image.width() - 1),
                std::min(qRound(Hit.Y * Scale), Image.height() - 1));
            QVERIFY(Image.pixel(Centre) == kScreenWhite);
        }

        // Sharp: only black, white and the background, and the window shows exactly the image.
        const QRgb Background = Quiet.Form.palette().color(QPalette::Window).rgb();
        QCOMPARE(CountPixels(Image, kScreenWhite) + CountPixels(Image, kScreenBlack)
                + CountPixels(Image, Background),
            Image.width() * Image.height());
        Screen->repaint();
        QCOMPARE(Screen->grab().toImage().convertToFormat(QImage::Format_RGB32), Image);
    }

    void OneDotIsTheDiscAtDeviceScale()
    {
        const qreal Scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        TDetectionScreen Screen(nullptr, Qt::black);
        Screen.resize(20, 20);
        Screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Screen));
        Screen.DrawDot(10, 10);
        // About the area of a disc of radius 2 logical pixels, in device pixels.
        const double Expected = M_PI * 4 * Scale * Scale;
        const int Lit = CountPixels(Screen.Image(), kScreenWhite);
        QVERIFY2(
            std::abs(Lit - Expected) <= 2 * M_PI * 2 * Scale, qPrintable(QString::number(Lit)));
    }
};

QTEST_MAIN(HighDpiTest)
#include "HighDpiTest.moc"
