// The exposure picture beside the dots: the main window's screen and its dots picture stay as
// they were (today's pixels at a fixed seed); the exposure's column brightness follows the
// centred pattern at 70000 and 10⁶ electrons; the screen's menu, the series dialog and the
// projector view's E take their pictures in the look chosen.
// VELMORA_EXPOSURE_SCREENSHOT=path saves the projector view at 10⁶ electrons there.
#include "tools/kit/ExposurePicture.h"
#include "ExposureCount.h"
#include "GuiTestSupport.h"
#include "Profile.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/export/PictureExport.h"
#include "tools/projector/ProjectorView.h"

#include <QAction>
#include <QClipboard>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kSeed = 4711;
// The screen at these seed and steps before the exposure came, pixel for pixel: 30001 electrons
// by three Steps at flux 10000 and one Add, at pixel ratios 1 and 2.
constexpr const char* kTodaysDotsAtRatio1
    = "450a01b66f83f87e76da41cf46af1900bea99da8a0c84754431d3cab92002840";
constexpr const char* kTodaysDotsAtRatio2
    = "9ddaedeee7ad8840ccb26c092b445b69b75ad71316e93b79b83d073eb06bcc84";
constexpr double kLeastCorrelation = 0.95;

QByteArray PixelHash(const QImage& Image)
{
    const QImage Plain = Image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash Hash(QCryptographicHash::Sha256);
    for (int Y = 0; Y < Plain.height(); ++Y)
        Hash.addData(QByteArrayView(reinterpret_cast<const char*>(Plain.constScanLine(Y)),
            static_cast<qsizetype>(Plain.width()) * 4));
    return Hash.result().toHex();
}

void StepTo(TForm1& Form, std::int64_t Electrons)
{
    SetFlux(Form, 10000);
    while (Form.Tally().Count() < Electrons)
        Form.StepBtnClick();
}

// The mean brightness of each logical column of Picture (device pixels at its ratio) against
// the centred density at the column, over the columns 0 … W − 1: Pearson's correlation.
double ColumnCorrelation(const QImage& Picture, std::int32_t FringeCount)
{
    const QImage Plain = Picture.convertToFormat(QImage::Format_RGB32);
    const qreal Ratio = Picture.devicePixelRatio();
    const int Width = qRound(Plain.width() / Ratio);
    std::vector<double> Brightness(static_cast<std::size_t>(Width), 0);
    std::vector<int> Pixels(static_cast<std::size_t>(Width), 0);
    for (int Y = 0; Y < Plain.height(); ++Y)
        for (int X = 0; X < Plain.width(); ++X) {
            const auto Column = static_cast<std::size_t>(std::min(int(X / Ratio), Width - 1));
            Brightness[Column] += qGray(Plain.pixel(X, Y));
            ++Pixels[Column];
        }
    double SumB = 0, SumT = 0, SumBB = 0, SumTT = 0, SumBT = 0;
    for (int Column = 0; Column < Width; ++Column) {
        const double B = Brightness[static_cast<std::size_t>(Column)]
            / Pixels[static_cast<std::size_t>(Column)];
        const double T = TheoryDensity(Column, Width, FringeCount, 1);
        SumB += B;
        SumT += T;
        SumBB += B * B;
        SumTT += T * T;
        SumBT += B * T;
    }
    const double N = Width;
    const double Covariance = SumBT / N - SumB / N * SumT / N;
    return Covariance
        / std::sqrt((SumBB / N - SumB / N * SumB / N) * (SumTT / N - SumT / N * SumT / N));
}

int PixelsOf(const QImage& Image, int Level)
{
    return CountPixels(Image.convertToFormat(QImage::Format_RGB32), qRgb(Level, Level, Level));
}

} // namespace

class ExposurePictureTest : public QObject {
    Q_OBJECT

private slots:
    // The window keeps its dots, the copy too unless the exposure is chosen, and choosing it
    // leaves the screen as it was.
    void DotsStayAsTheyWere()
    {
        TQuietForm Quiet(kSeed);
        StepTo(Quiet.Form, 30000);
        Quiet.Form.Add1BtnClick();
        QCOMPARE(Quiet.Form.Tally().Count(), 30001);
        const QByteArray Today
            = Quiet.Form.devicePixelRatioF() == 1 ? kTodaysDotsAtRatio1 : kTodaysDotsAtRatio2;
        QCOMPARE(PixelHash(Quiet.Screen()), Today);
        Find<QAction>(Quiet.Form, "CopyPictureAction")->trigger();
        QCOMPARE(PixelHash(QGuiApplication::clipboard()->image()), Today);

        Find<QAction>(Quiet.Form, "ExposurePicturesAction")->trigger();
        Find<QAction>(Quiet.Form, "CopyPictureAction")->trigger();
        const QImage Copied = QGuiApplication::clipboard()->image();
        QCOMPARE(Copied.size(), Quiet.Screen().size());
        QVERIFY(PixelHash(Copied) != Today);
        QCOMPARE(PixelHash(Quiet.Screen()), Today);
        QVERIFY(!Find<QAction>(Quiet.Form, "DotsPicturesAction")->isChecked());
    }

    // Every pixel as bright as its hits: one pixel per hit, so the brightest holds the most,
    // and a grey level for each count.
    void ExposureIsTheCountPixelByPixel()
    {
        TQuietForm Quiet(kSeed);
        for (int Hit = 0; Hit < 3; ++Hit)
            Quiet.Form.Add1BtnClick();
        const TExposureCount& Count = Quiet.Form.ExposureCount();
        QCOMPARE(Count.Count(), 3);
        const QImage Picture = PictureOfLook(TPictureLook::Exposure, Quiet.Screen(), Count)
                                   .convertToFormat(QImage::Format_RGB32);
        const qreal Ratio = Quiet.Screen().devicePixelRatio();
        int Lit = 0;
        for (int Y = 0; Y < Picture.height(); ++Y)
            for (int X = 0; X < Picture.width(); ++X) {
                const int Level = qGray(Picture.pixel(X, Y));
                const std::uint64_t Exposure = Count.Exposure(int(X / Ratio), int(Y / Ratio));
                QCOMPARE(Level, int(TExposureCurve::Level(Exposure, Count.MaxExposure())));
                Lit += Level > 0;
            }
        // Three hits on three pixels, each a square of the ratio's device pixels.
        QCOMPARE(Lit, qRound(3 * Ratio * Ratio));
    }

    void ColumnsFollowTheDensity_data()
    {
        QTest::addColumn<qint64>("Electrons");
        QTest::newRow("70000") << qint64(70000);
        QTest::newRow("1000000") << qint64(1000000);
    }

    // Where the dots merge into white stripes the exposure still shows the fringes' shape: its
    // columns' brightness against the theory, and hardly a pixel at full brightness.
    void ColumnsFollowTheDensity()
    {
        QFETCH(qint64, Electrons);
        TQuietForm Quiet(kSeed);
        StepTo(Quiet.Form, Electrons);
        const QImage Dots = Quiet.Screen();
        const QImage Exposure
            = PictureOfLook(TPictureLook::Exposure, Dots, Quiet.Form.ExposureCount());
        const std::int32_t Fringes = Quiet.Form.Experiment().CurrentState().FringeCount;
        const double Correlation = ColumnCorrelation(Exposure, Fringes);
        const double DotsCorrelation = ColumnCorrelation(Dots, Fringes);
        const double Full
            = double(PixelsOf(Exposure, 255)) / (Exposure.width() * Exposure.height());
        const double WhiteDots = double(PixelsOf(Dots, 255)) / (Dots.width() * Dots.height());
        qInfo("%lld electrons: exposure's columns against the theory r = %.4f (the dots' %.4f); "
              "full brightness %.4f %% of the exposure's pixels, white %.1f %% of the dots'",
            static_cast<long long>(Quiet.Form.Tally().Count()), Correlation, DotsCorrelation,
            100 * Full, 100 * WhiteDots);
        QVERIFY2(Correlation >= kLeastCorrelation, qPrintable(QString::number(Correlation)));
        QVERIFY(Full < 0.001);
    }

    // The menu's choice reaches the saves as the copy; the series dialog's its pictures.
    void SeriesTakesItsPicturesInTheLookChosen()
    {
        TQuietForm Quiet(kSeed);
        Quiet.Form.BuildUpSeriesClick();
        auto* Dialog = Find<TBuildUpDialog>(Quiet.Form, "BuildUpDialog");
        Find<QLineEdit>(*Dialog, "CountsEdit")->setText(QStringLiteral("1, 40"));
        Find<QRadioButton>(*Dialog, "ExposureButton")->click();
        QCOMPARE(Dialog->Look(), TPictureLook::Exposure);
        Dialog->accept();
        for (int Tick = 0; Tick < 100 && Quiet.Form.Experiment().CurrentState().Running; ++Tick)
            Quiet.Form.Timer1Timer();
        TBuildUpWindow* Window = nullptr;
        QTRY_VERIFY((Window = Quiet.Form.findChild<TBuildUpWindow*>()) != nullptr);
        QCOMPARE(Window->Panels().size(), std::size_t { 2 });
        const qreal Ratio = Quiet.Screen().devicePixelRatio();
        const QImage First = Window->Panels().front().Image;
        QCOMPARE(First.size(), Quiet.Screen().size());
        // One electron: one pixel, as bright as can be; no dot's disc.
        QCOMPARE(PixelsOf(First, 255), qRound(Ratio * Ratio));
        QCOMPARE(PixelsOf(First, 0), First.width() * First.height() - qRound(Ratio * Ratio));
        QCOMPARE(Window->Panels().back().Count, 40);
    }

    // E switches the view's picture between the dots and the exposure, and back to the dots'
    // exact squares.
    void ProjectorSwitchesWithE()
    {
        TQuietForm Quiet(kSeed);
        StepTo(Quiet.Form, 20000);
        TProjectorView* View = ShowProjectorView(Quiet.Form);
        QVERIFY(QTest::qWaitForWindowExposed(View));
        QTRY_VERIFY(!View->RedrawPending());
        // What the view shows, in device pixels, as ProjectorViewTest takes it: at scale 1 the
        // window's backing store, else the view painted anew; each of Image's pixels a square.
        const auto Shows = [View](const QImage& Image) {
            QImage Painted = View->devicePixelRatioF() == 1
                ? View->screen()->grabWindow(View->winId()).toImage()
                : View->grab().toImage();
            Painted = Painted.convertToFormat(QImage::Format_RGB32);
            const QImage Pixels = Image.convertToFormat(QImage::Format_RGB32);
            const QRect Picture = View->Layout().Picture;
            const int Factor = View->Layout().Factor;
            if (Picture.size() != Pixels.size() * Factor)
                return false;
            for (int Y = 0; Y < Picture.height(); ++Y)
                for (int X = 0; X < Picture.width(); ++X)
                    if (Painted.pixel(Picture.left() + X, Picture.top() + Y)
                        != Pixels.pixel(X / Factor, Y / Factor))
                        return false;
            return true;
        };
        const auto Exposed = [&Quiet] {
            return PictureOfLook(
                TPictureLook::Exposure, Quiet.Screen(), Quiet.Form.ExposureCount());
        };
        QTRY_VERIFY(Shows(Quiet.Screen()));
        QTest::keyClick(View, Qt::Key_E);
        QCOMPARE(View->Look(), TPictureLook::Exposure);
        QTRY_VERIFY(Shows(Exposed()));
        // It follows the stream in the exposure too.
        Quiet.Form.StepBtnClick();
        QTRY_VERIFY(Shows(Exposed()));
        QTest::keyClick(View, Qt::Key_E);
        QCOMPARE(View->Look(), TPictureLook::Dots);
        QTRY_VERIFY(Shows(Quiet.Screen()));
        Quiet.Form.StepBtnClick();
        QTRY_VERIFY(Shows(Quiet.Screen()));
        View->close();
    }

    // The screenshot for the notes: the projector view in the exposure at 10⁶ electrons.
    void ScreenshotOfTheProjectorView()
    {
        const QByteArray Path = qgetenv("VELMORA_EXPOSURE_SCREENSHOT");
        if (Path.isEmpty())
            QSKIP("VELMORA_EXPOSURE_SCREENSHOT names no file");
        TQuietForm Quiet(kSeed);
        StepTo(Quiet.Form, 1000000);
        TProjectorView* View = ShowProjectorView(Quiet.Form);
        QVERIFY(QTest::qWaitForWindowExposed(View));
        QTest::keyClick(View, Qt::Key_E);
        QTRY_VERIFY(!View->RedrawPending());
        QVERIFY(View->grab().save(QString::fromLocal8Bit(Path)));
        View->close();
    }
};

QTEST_MAIN(ExposurePictureTest)
#include "ExposurePictureTest.moc"
