// The window against window-manager-like resizes on the offscreen platform: sizes that are
// undone keep the dots, entering and leaving the maximised state blanks, a size that arrives
// before its maximised state is not undone, and a manager that insists is not argued with.
// The manager is played through the native window, whose resizes come back as the window
// system's own (spontaneous) resize events.
#include "GuiTestSupport.h"
#include "platform/SizeKeeper.h"

#include <QTimer>
#include <QWindow>

namespace {

constexpr QSize kDesigned { 792, 508 };
// How long the window may take to settle or a size to arrive: far more than it needs even on a
// starved machine; a wait that reaches it fails the test.
constexpr int kWaitBoundMs = 10000;

// A window shown, with the dots of one Step on its screen.
struct TSteppedForm : TQuietForm {
    TSteppedForm()
    {
        Form.show();
        if (!QTest::qWaitForWindowExposed(&Form))
            qFatal("window not exposed");
        Click("StepBtn");
        Dots = Screen();
    }

    QWindow* Native() const { return Form.windowHandle(); }
    // The window system has delivered what it was asked for and the window has nothing left to
    // decide: its settling after a configure is idle. Whatever the window would still do about
    // a size has been done by then.
    [[nodiscard]] bool Settled()
    {
        const auto* Settle = Form.findChild<QTimer*>("SizeSettle", Qt::FindDirectChildrenOnly);
        if (!Settle)
            qFatal("no SizeSettle timer");
        QCoreApplication::processEvents();
        return QTest::qWaitFor([Settle] { return !Settle->isActive(); }, kWaitBoundMs);
    }
    // The window system's resize of the native window to Size has arrived.
    [[nodiscard]] bool Arrived(QSize Size)
    {
        return QTest::qWaitFor([&] { return Native()->size() == Size; }, kWaitBoundMs);
    }
    // Column 0 and row 0 are never blanked, so a dot on the edge stays there.
    bool ScreenBlank() const
    {
        const QImage& Image = Screen();
        return CountPixels(Image.copy(1, 1, Image.width() - 1, Image.height() - 1), kScreenWhite)
            == 0;
    }

    QImage Dots;
};

} // namespace

class WindowResizeTest : public QObject {
    Q_OBJECT

private slots:
    void UndoneResizeKeepsTheDots_data()
    {
        QTest::addColumn<bool>("ByWindowSystem");
        QTest::newRow("resize request through the window system") << true;
        QTest::newRow("the program's own resize call") << false;
    }

    void UndoneResizeKeepsTheDots()
    {
        QFETCH(bool, ByWindowSystem);
        TSteppedForm Stepped;
        QVERIFY(CountPixels(Stepped.Dots, kScreenWhite) > 0);
        if (ByWindowSystem)
            Stepped.Native()->resize(900, 600);
        else
            Stepped.Form.resize(600, 400);
        QTRY_COMPARE(Stepped.Form.size(), kDesigned);
        // Settled and back: nothing more comes.
        QVERIFY(Stepped.Settled());
        QCOMPARE(Stepped.Form.size(), kDesigned);
        QCOMPARE(Stepped.Screen(), Stepped.Dots);
        QCOMPARE(Find<QWidget>(Stepped.Form, "PaintBox1")->geometry(), kScreenGeometry);
    }

    void DragsInBetweenSizesKeepTheDots()
    {
        TSteppedForm Stepped;
        for (int Step = 1; Step <= 5; ++Step) {
            const QSize Dragged = kDesigned + QSize(20 * Step, 10 * Step);
            Stepped.Native()->resize(Dragged);
            QVERIFY(Stepped.Arrived(Dragged));
            QCOMPARE(Stepped.Screen(), Stepped.Dots);
        }
        QTRY_COMPARE(Stepped.Form.size(), kDesigned);
        QCOMPARE(Stepped.Screen(), Stepped.Dots);
    }

    void MaximiseAndRestoreBlank_data()
    {
        QTest::addColumn<Qt::WindowState>("Full");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void MaximiseAndRestoreBlank()
    {
        QFETCH(Qt::WindowState, Full);
        TSteppedForm Stepped;
        const QString Time = Stepped.Text("Label2");
        Stepped.Form.setWindowState(Full);
        QVERIFY(Stepped.ScreenBlank());
        QCOMPARE(Stepped.Text("Label2"), Time);
        QTRY_VERIFY(Stepped.Form.size() != kDesigned);
        QVERIFY(Stepped.Settled());
        QVERIFY(Stepped.Form.size() != kDesigned);

        Stepped.Click("StepBtn");
        QVERIFY(!Stepped.ScreenBlank());
        Stepped.Form.setWindowState(Qt::WindowNoState);
        QVERIFY(Stepped.ScreenBlank());
        QTRY_COMPARE(Stepped.Form.size(), kDesigned);
        QCOMPARE(Find<QWidget>(Stepped.Form, "PaintBox1")->geometry(), kScreenGeometry);
    }

    void MinimiseKeepsTheDots()
    {
        TSteppedForm Stepped;
        Stepped.Form.setWindowState(Qt::WindowMinimized);
        QVERIFY(Stepped.Settled());
        Stepped.Form.setWindowState(Qt::WindowNoState);
        QVERIFY(Stepped.Settled());
        QCOMPARE(Stepped.Screen(), Stepped.Dots);
        QCOMPARE(Stepped.Form.size(), kDesigned);
    }

    // fluxbox and icewm send the maximised size first and set the state a little later; a
    // request for the designed size in between makes them drop the maximise.
    void SizeBeforeItsMaximisedStateIsKept()
    {
        TSteppedForm Stepped;
        bool Undone = false;
        QObject::connect(Stepped.Native(), &QWindow::widthChanged, &Stepped.Form,
            [&](int Width) { Undone = Undone || Width == kDesigned.width(); });
        const QSize Available = Stepped.Form.screen()->availableGeometry().size();
        Stepped.Native()->resize(Available);
        QVERIFY(Stepped.Arrived(Available));
        Stepped.Form.setWindowState(Qt::WindowMaximized);
        QVERIFY(Stepped.ScreenBlank());
        QVERIFY(Stepped.Settled());
        QVERIFY(!Undone);
        QVERIFY(Stepped.Form.isMaximized());
        QVERIFY(Stepped.Form.size() != kDesigned);
    }

    // A manager that answers every request for the designed size with its own size again.
    void ManagerThatInsistsIsAccepted()
    {
        TSteppedForm Stepped;
        const QSize Insisted { 900, 600 };
        int Requests = 0;
        QObject::connect(Stepped.Native(), &QWindow::widthChanged, &Stepped.Form, [&](int Width) {
            if (Width != kDesigned.width())
                return;
            ++Requests;
            QTimer::singleShot(0, &Stepped.Form, [&] { Stepped.Native()->resize(Insisted); });
        });
        Stepped.Native()->resize(Insisted);
        QVERIFY(Stepped.Arrived(Insisted));
        QVERIFY(Stepped.Settled());
        QCOMPARE(Stepped.Form.size(), Insisted);
        QVERIFY2(Requests >= 1 && Requests <= TSizeKeeper::kMaxSnapBacks,
            qPrintable(QString::number(Requests)));
        QCOMPARE(Stepped.Screen(), Stepped.Dots);
        QCOMPARE(Find<QWidget>(Stepped.Form, "PaintBox1")->geometry(), kScreenGeometry);
    }
};

QTEST_MAIN(WindowResizeTest)
#include "WindowResizeTest.moc"
