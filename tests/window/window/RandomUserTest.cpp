// A random user on the offscreen platform: clicks on every control and spin half, keys,
// resizes, maximise and restore, interleaved with timer ticks, among them ticks that run
// nested inside another tick while a Step at flux 10000 is pending. After every event the
// labels show what the experiment says and nothing black reaches the screen's edges or
// anything but the screen.
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "controls/SpinButton.h"

#include <QApplication>
#include <QtTest>

#include <cstdlib>
#include <random>

namespace {

const char* const kButtons[] = { "Run_BTN", "Stop_BTN", "Clear_BTN", "Add1Btn", "StepBtn" };
const Qt::Key kKeys[] = { Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
    Qt::Key_Enter, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right };

} // namespace

class RandomUserTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    void SurvivesARandomUser()
    {
        const char* SeedText = std::getenv("VELMORA_RANDOM_SEED");
        const unsigned Seed
            = SeedText ? static_cast<unsigned>(std::strtoul(SeedText, nullptr, 10)) : 4242;
        const char* EventsText = std::getenv("VELMORA_RANDOM_EVENTS");
        const int Events = EventsText ? std::atoi(EventsText) : 4000;
        std::mt19937 Random(Seed);
        const auto Pick = [&Random](int Count) { return static_cast<int>(Random() % Count); };

        TQuietForm Quiet(Seed);
        TForm1& Form = Quiet.Form;
        Form.show();
        QVERIFY(QTest::qWaitForWindowActive(&Form));
        auto* Spin = Find<TSpinButton>(Form, "SpinButton1");
        auto* Screen = Find<TDetectionScreen>(Form, "PaintBox1");
        const QRgb WindowColour = Form.palette().color(QPalette::Window).rgb();

        for (int Event = 0; Event < Events; ++Event) {
            const QString Where
                = QString("event %1, replay with VELMORA_RANDOM_SEED=%2").arg(Event).arg(Seed);
            switch (Pick(12)) {
            case 0:
            case 1:
                Quiet.Click(kButtons[Pick(5)]);
                break;
            case 2:
                QTest::mouseClick(Spin, Qt::LeftButton, {}, QPoint(Pick(20), Pick(34)));
                break;
            case 3:
                QTest::mousePress(Spin, Qt::LeftButton, {}, QPoint(Pick(20), Pick(34)));
                QTest::mouseMove(Spin, QPoint(Pick(20), Pick(34)));
                QTest::mouseRelease(Spin, Qt::LeftButton, {}, QPoint(Pick(20), Pick(34)));
                break;
            case 4:
            case 5: {
                QWidget* Target = QApplication::focusWidget() ? QApplication::focusWidget() : &Form;
                QTest::keyClick(Target, kKeys[Pick(9)]);
                break;
            }
            case 6:
                Form.resize(1 + Pick(1200), 1 + Pick(900));
                break;
            case 7:
                if (Form.isMaximized())
                    Form.showNormal();
                else
                    Form.showMaximized();
                QCoreApplication::processEvents();
                break;
            case 8:
            case 9:
            case 10:
                Form.Timer1Timer();
                break;
            case 11:
                // Ticks and a Step at flux 10000 waiting when a tick comes: they run inside it.
                for (int I = 0; I < 20; ++I)
                    Form.SpinButton1UpClick();
                QMetaObject::invokeMethod(&Form, &TForm1::Timer1Timer, Qt::QueuedConnection);
                QMetaObject::invokeMethod(
                    Quiet.Button("StepBtn"), &QPushButton::click, Qt::QueuedConnection);
                QMetaObject::invokeMethod(&Form, &TForm1::Timer1Timer, Qt::QueuedConnection);
                Form.Timer1Timer();
                break;
            }

            const TExperiment& Model = Form.Experiment();
            const QString Time = Quiet.Text("Label2");
            QVERIFY2(Time == QString::fromStdString(Model.TimeReadout())
                    || (Time == "Time = 0 s" && Model.CurrentState().ElapsedMs == 0),
                qPrintable(Where + ": " + Time));
            QVERIFY2(Quiet.Text("Label3") == QString::fromStdString(Model.FluxReadout()),
                qPrintable(Where));
            QVERIFY2(Screen->geometry() == kScreenGeometry, qPrintable(Where));
            const QImage& Image = Screen->Image();
            QVERIFY2(Image.size() == kScreenGeometry.size(), qPrintable(Where));
            bool EdgeBlack = false;
            for (int X = 0; X < Image.width(); ++X)
                EdgeBlack = EdgeBlack || Image.pixel(X, 0) == kScreenBlack;
            for (int Y = 0; Y < Image.height(); ++Y)
                EdgeBlack = EdgeBlack || Image.pixel(0, Y) == kScreenBlack;
            QVERIFY2(!EdgeBlack, qPrintable(Where));

            if (Event % 200 == 0) {
                const QImage Window = Form.grab().toImage();
                const QRect Ring = kScreenGeometry.adjusted(-1, -1, 1, 1);
                for (int X = Ring.left(); X <= Ring.right(); ++X) {
                    QVERIFY2(Window.pixel(X, Ring.top()) == WindowColour, qPrintable(Where));
                    QVERIFY2(Window.pixel(X, Ring.bottom()) == WindowColour, qPrintable(Where));
                }
                for (int Y = Ring.top(); Y <= Ring.bottom(); ++Y) {
                    QVERIFY2(Window.pixel(Ring.left(), Y) == WindowColour, qPrintable(Where));
                    QVERIFY2(Window.pixel(Ring.right(), Y) == WindowColour, qPrintable(Where));
                }
            }
        }
        qInfo("%d random events played", Events);
    }
};

QTEST_MAIN(RandomUserTest)
#include "RandomUserTest.moc"
