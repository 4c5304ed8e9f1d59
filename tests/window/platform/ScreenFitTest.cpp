// SPDX-License-Identifier: GPL-3.0-or-later
// Where a window goes on screens of every size: the rule as a table of frames and screens'
// available areas, then the program's windows shown on the screen this test runs on (the
// offscreen platform's 800 x 600 unless a screen file or QT_SCALE_FACTOR says otherwise), each
// with all its controls on the screen, and the main window where it was placed wherever its
// frame fits there.
#include "platform/ScreenFit.h"
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "base/HandlerErrors.h"
#include "tools/buildup/BuildUpWindow.h"
#include "tools/export/SaveFile.h"
#include "tools/help/AboutBox.h"
#include "tools/help/HelpDialog.h"
#include "tools/profile/ProfileWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

namespace {

// The main window's frame as a window manager with a 1-pixel border and a 23-pixel title bar
// makes it at the designed place, and its controls (from the screen's top-left at 8, 8 to the
// buttons' bottom-right at 787, 496 of the client area).
constexpr QPoint kBorder { 1, 24 };
const QRect kMainFrame { TForm1::kPlacedAt, TForm1::kClientSize + QSize(2, 25) };
const QRect kMainControls { TForm1::kPlacedAt + kBorder + QPoint(8, 8), QSize(779, 488) };

// What of Outer Inner leaves out, for a message that says where.
QString Outside(QRect Inner, QRect Outer)
{
    return QStringLiteral("(%1,%2 %3x%4) not within (%5,%6 %7x%8)")
        .arg(Inner.x())
        .arg(Inner.y())
        .arg(Inner.width())
        .arg(Inner.height())
        .arg(Outer.x())
        .arg(Outer.y())
        .arg(Outer.width())
        .arg(Outer.height());
}

QRect Available(const QWidget& Window)
{
    return Window.screen()->availableGeometry();
}

// Every visible control of Window, in global coordinates, on its screen.
void VerifyControlsOnScreen(const QWidget& Window)
{
    const QRect Area = Available(Window);
    const QList<QWidget*> Controls = Window.findChildren<QWidget*>();
    for (const QWidget* Control : Controls) {
        if (!Control->isVisible() || Control->window() != &Window)
            continue;
        const QRect Global(Control->mapToGlobal(QPoint(0, 0)), Control->size());
        QVERIFY2(Area.contains(Global),
            qPrintable(Control->metaObject()->className() + QStringLiteral(" ")
                + Control->objectName() + QStringLiteral(" ") + Outside(Global, Area)));
    }
}

void VerifyFrameOnScreen(const QWidget& Window)
{
    QVERIFY2(Available(Window).contains(Window.frameGeometry()),
        qPrintable(Window.objectName() + QStringLiteral(" ")
            + Outside(Window.frameGeometry(), Available(Window))));
    VerifyControlsOnScreen(Window);
}

} // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallDesignFontSubstitute(); }

    void FramePosition_data()
    {
        QTest::addColumn<QRect>("Frame");
        QTest::addColumn<QRect>("Controls");
        QTest::addColumn<QRect>("Area");
        QTest::addColumn<QPoint>("Placed");
        const QRect Main = kMainFrame;
        const QRect Controls = kMainControls;
        QTest::newRow("1600x1200: as placed")
            << Main << Controls << QRect(0, 0, 1600, 1200) << TForm1::kPlacedAt;
        QTest::newRow("1600x900, a panel above: as placed")
            << Main << Controls << QRect(0, 32, 1600, 868) << TForm1::kPlacedAt;
        QTest::newRow("a second screen right of the first: as placed")
            << Main.translated(1600, 0) << Controls.translated(1600, 0)
            << QRect(1600, 0, 1280, 1024) << TForm1::kPlacedAt + QPoint(1600, 0);
        QTest::newRow("1024x768: as placed, exactly fitting")
            << Main.translated(1024 - 998, 768 - 668) << Controls.translated(1024 - 998, 768 - 668)
            << QRect(0, 0, 1024, 768) << QPoint(230, 235);
        QTest::newRow("800x600: left and up, as little as fits")
            << Main << Controls << QRect(0, 0, 800, 600) << QPoint(6, 67);
        QTest::newRow("1366x768 at 1.25: up only")
            << Main << Controls << QRect(0, 0, 1093, 614) << QPoint(204, 81);
        QTest::newRow("1366x768 at 1.25, a panel below: up only")
            << Main << Controls << QRect(0, 0, 1093, 586) << QPoint(204, 53);
        QTest::newRow("off the top left: onto the screen")
            << Main.translated(-300, -200) << Controls.translated(-300, -200)
            << QRect(0, 0, 1600, 1200) << QPoint(0, 0);
        QTest::newRow("off the bottom right: onto the screen")
            << Main.translated(1000, 900) << Controls.translated(1000, 900)
            << QRect(0, 0, 1600, 1200) << QPoint(806, 667);
        // Taller than the screen: the title bar's top goes above it just far enough that the
        // button row's bottom is the screen's last row.
        QTest::newRow("1366x768 at 1.5: the title bar partly above the top")
            << Main << Controls << QRect(0, 0, 911, 512) << QPoint(117, -8);
        QTest::newRow("1366x768 at 1.5, a panel above: the title bar under it")
            << Main << Controls << QRect(0, 20, 911, 492) << QPoint(117, -8);
        // Where the controls fit below the top-aligned frame, the title bar stays whole.
        QTest::newRow("taller, the controls fit: the top at the top")
            << Main << Controls << QRect(0, 0, 1000, 522) << QPoint(204, 0);
        QTest::newRow("narrower than the frame: the left edge at the left")
            << Main << Controls << QRect(0, 0, 793, 800) << QPoint(0, 135);
        QTest::newRow("narrower than the controls: their left part shows")
            << Main << Controls << QRect(0, 0, 500, 800) << QPoint(-9, 135);
    }

    void FramePosition()
    {
        QFETCH(QRect, Frame);
        QFETCH(QRect, Controls);
        QFETCH(QRect, Area);
        QFETCH(QPoint, Placed);
        QCOMPARE(FittedFramePosition(Frame, Area, Controls), Placed);
    }

    void ClientSize_data()
    {
        QTest::addColumn<QSize>("Wanted");
        QTest::addColumn<QRect>("Area");
        QTest::addColumn<QSize>("Fitted");
        const QSize Help { 640, 660 };
        QTest::newRow("1600x1200: as asked") << Help << QRect(0, 0, 1600, 1200) << Help;
        QTest::newRow("800x600: less high") << Help << QRect(0, 0, 800, 600) << QSize(640, 575);
        QTest::newRow("600x400: less wide and high")
            << Help << QRect(0, 0, 600, 400) << QSize(598, 375);
    }

    void ClientSize()
    {
        QFETCH(QSize, Wanted);
        QFETCH(QRect, Area);
        QFETCH(QSize, Fitted);
        QCOMPARE(FittedClientSize(Wanted, QSize(2, 25), Area), Fitted);
    }

    void MainWindowOnTheScreen()
    {
        TForm1 Form(3);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        const QRect Area = Available(Form);
        const QRect Frame = Form.frameGeometry();
        qInfo("available %d,%d %dx%d; frame %d,%d %dx%d", Area.x(), Area.y(), Area.width(),
            Area.height(), Frame.x(), Frame.y(), Frame.width(), Frame.height());
        if (Area.contains(QRect(TForm1::kPlacedAt, Frame.size())))
            QCOMPARE(Frame.topLeft(), TForm1::kPlacedAt);
        VerifyControlsOnScreen(Form);
        if (Frame.width() <= Area.width() && Frame.height() <= Area.height())
            VerifyFrameOnScreen(Form);
    }

    void ToolWindowsOnTheScreen()
    {
        TForm1 Form(4);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        ShowHelp(&Form);
        ShowAbout(&Form);
        ShowIntensityProfile(Form);
        Form.ExperimentSetupClick();
        QTest::mouseClick(Find<QPushButton>(Form, "StepBtn"), Qt::LeftButton);
        ShowBuildUpWindow(Form, { { Form.grab().toImage(), 100, {}, {}, {} } });
        ShowBuildUpDialog(Form, [](std::vector<std::int64_t>, TPictureLook) {});
        for (QWidget* Window : QApplication::topLevelWidgets()) {
            if (Window == &Form || !Window->isVisible())
                continue;
            QVERIFY(QTest::qWaitForWindowExposed(Window));
            VerifyFrameOnScreen(*Window);
        }
    }

    // Qt's own save dialog, as the program opens it: its Save button on the screen.
    void SaveDialogOnTheScreen()
    {
        TForm1 Form(5);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        bool Seen = false;
        QTimer::singleShot(0, &Form, [&Seen] {
            auto* Dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(Dialog);
            QVERIFY(QTest::qWaitForWindowExposed(Dialog));
            Seen = true;
            // Fitted once Qt has placed it, in the event loop's next pass.
            QTRY_VERIFY(Available(*Dialog).contains(Dialog->frameGeometry()));
            VerifyFrameOnScreen(*Dialog);
            Dialog->reject();
        });
        Form.SavePictureClick();
        QVERIFY(Seen);
    }

    // The program's message boxes, the error box and the question before a series: on the
    // screen with their buttons, though Qt centres them over a main window larger than it.
    void MessageBoxesOnTheScreen_data()
    {
        QTest::addColumn<int>("Box");
        QTest::newRow("error") << 0;
        QTest::newRow("clear for a series") << 1;
    }

    void MessageBoxesOnTheScreen()
    {
        QFETCH(int, Box);
        TForm1 Form(6);
        Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Form));
        bool Seen = false;
        QTimer::singleShot(0, &Form, [&Seen] {
            auto* Dialog = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(Dialog);
            QVERIFY(QTest::qWaitForWindowExposed(Dialog));
            Seen = true;
            QTRY_VERIFY(Available(*Dialog).contains(Dialog->frameGeometry()));
            VerifyFrameOnScreen(*Dialog);
            Dialog->reject();
        });
        if (Box == 0)
            ShowHandlerError(&Form,
                QStringLiteral("Cannot write /home/pupil/Pictures/a rather long folder name/"
                               "velmora-screen-20000-electrons.png: No space left on device"));
        else
            ConfirmClearingForSeries(&Form, 20000, [] {});
        QVERIFY(Seen);
    }
};

QTEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
