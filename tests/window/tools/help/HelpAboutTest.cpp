// SPDX-License-Identifier: GPL-3.0-or-later
// What the program tells about itself: the student's help (F1), the About box, the window's
// icon and the desktop file name that ties the window to its launcher, and what it says on the
// standard error when it cannot start on a display.
#include "GuiTestSupport.h"
#include "app/Startup.h"
#include "tools/help/AboutBox.h"
#include "tools/help/HelpDialog.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QWindow>
#include <QtTest>

namespace {

// Whether the application had its icon when the window first painted.
class TFirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint && !Painted) {
            Painted = true;
            IconThen = !QGuiApplication::windowIcon().isNull();
        }
        return QObject::eventFilter(Watched, Event);
    }

    bool Painted = false;
    bool IconThen = false;
};

} // namespace

class HelpAboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void F1OpensOneHelpBesideTheWindow()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        Quiet.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Quiet.Form));
        QTest::keyClick(Quiet.Button("Run_BTN"), Qt::Key_F1);
        auto* Help = Quiet.Form.findChild<QDialog*>("HelpDialog");
        QVERIFY(Help);
        QTRY_VERIFY(Help->isVisible());
        QVERIFY(!Help->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The window goes on working while the help is open.
        Quiet.Click("Add1Btn");
        QCOMPARE(Quiet.Form.Tally().Count(), 1);
        Help->close();
        Quiet.Form.HelpClick();
        QCOMPARE(Quiet.Form.findChildren<QDialog*>("HelpDialog").size(), 1);
        QVERIFY(Help->isVisible());
    }

    void HelpExplainsTheExperimentAndTheKeys_data()
    {
        QTest::addColumn<QString>("Phrase");
        QTest::newRow("the screen's area") << "1 cm²";
        QTest::newRow("one dot, one electron") << "Each white dot is one electron";
        QTest::newRow("two-beam interference") << "two-beam interference";
        QTest::newRow("four fringes") << "4 bright and dark stripes";
        QTest::newRow("80 % modulation") << "80 %";
        QTest::newRow("random hits") << "random";
        for (const char* Control : { "Run", "Stop", "Add 1 el.", "Step", "Clear" })
            QTest::newRow(Control) << QString("%1 ").arg(Control);
        QTest::newRow("flux range") << "from 1 to 10000";
        QTest::newRow("Tab") << "Tab and Shift+Tab";
        QTest::newRow("Enter or Space") << "Enter or Space";
        QTest::newRow("spin keys") << "Up or Space raises the flux and Down lowers it";
        QTest::newRow("copy") << "Ctrl+C: Copy picture";
        QTest::newRow("save") << "Ctrl+S: Save picture";
        QTest::newRow("profile") << "Ctrl+I: Intensity profile";
        QTest::newRow("help") << "F1: Help";
        QTest::newRow("menu") << "Menu key, Shift+F10 or a right click on the screen";
        // The physics in numbers a student can check on the screen.
        QTest::newRow("screen in mm") << "13.8 mm wide and 7.3 mm high";
        QTest::newRow("fringe period") << "one every 3.45 mm";
        QTest::newRow("stripes counted") << "5 bright stripes and 4 dark ones";
        QTest::newRow("visibility") << "visibility is 0.8 (80 %)";
        QTest::newRow("bright and dark") << "A bright stripe gets 1.8 times, a dark stripe 0.2 "
                                            "times the average";
        QTest::newRow("contrast") << "9 times as bright as dark ones";
        QTest::newRow("coherence") << "partial coherence";
        QTest::newRow("one at a time") << "on average 100 µs apart";
        QTest::newRow("biprism") << "thin positively charged wire between two earthed plates";
        QTest::newRow("profile per mm") << "its count per millimetre of the screen";
        QTest::newRow("the ±") << "one standard error";
        QTest::newRow("no number yet") << "no fringes are detectable yet";
        // The wavelength and the geometry, in numbers a student can multiply out.
        QTest::newRow("energy") << "accelerated through 50 kV";
        QTest::newRow("relativistic momentum") << "p·c = √(E² + 2·E·mec²) = 231.5 keV";
        QTest::newRow("wavelength") << "λ = h/p = h·c/(p·c) = 5.355 pm";
        QTest::newRow("without relativity") << "would give 5.485 pm";
        QTest::newRow("virtual sources") << "d = 2 · 100 mm · 10 µrad = 2 µm apart";
        QTest::newRow("L") << "L = 300 mm from the virtual sources";
        QTest::newRow("spacing on the screen") << "λ·L/d = 0.8033 µm apart";
        QTest::newRow("magnified") << "0.8033 µm · 4290 = 3.45 mm, the spacing of the 4 fringes";
        QTest::newRow("coherence sets it") << "the source's coherence sets the visibility";
        QTest::newRow("blocked beam's flux")
            << "With one beam blocked only about half of them reach";
        QTest::newRow("regular is simplified") << "a real source sends them at random moments";
        QTest::newRow("projector keys") << "In the projector view: Space runs or stops, S steps, A "
                                           "adds one electron, Up and Down change the flux, "
                                           "Delete clears, F1 shows this help, Esc or F11 leaves";
        QTest::newRow("second keys") << "Without F1, F11 or a Menu key, as on a Chromebook: "
                                        "Ctrl+Shift+H shows this help, Ctrl+Shift+F opens and "
                                        "leaves the projector view, Ctrl+Shift+Return opens";
        QTest::newRow("gate") << "noise alone would do so less than once in 100000 times";
        QTest::newRow("two of three") << "among the screens that show a number, in about two of "
                                         "three the true visibility lies within it";
        QTest::newRow("the period's gate") << "once noise alone would show a period less than "
                                              "once in 1000 times";
        QTest::newRow("the period's error") << "The ± is one standard error";
        QTest::newRow("lopsided near 1") << "because the visibility cannot exceed 1";
        QTest::newRow("period") << "period 3.45 ± 0.02 mm";
        QTest::newRow("period's range") << "the true period lies between 3.43 and 3.47 mm";
    }

    // "The chance of a hit swings by 80 %" read as if a hit were 80 % likelier on a bright stripe.
    void HelpSaysNothingMisleadingOfTheModulation()
    {
        TQuietForm Quiet;
        QVERIFY(!HelpText(Quiet.Form).contains(QStringLiteral("swings")));
    }

    void HelpExplainsTheExperimentAndTheKeys()
    {
        QFETCH(QString, Phrase);
        TQuietForm Quiet;
        Quiet.Form.HelpClick();
        const QString Shown
            = Find<QTextBrowser>(Quiet.Form, "HelpText")->toPlainText().simplified();
        QVERIFY2(Shown.contains(Phrase), qPrintable(Shown));
    }

    // The answers to the questions for the class stand on a page of their own, behind a toggle;
    // the students' page, where F1 always opens, names none of them.
    void TeacherNotesStandApart()
    {
        TQuietForm Quiet;
        Quiet.Form.HelpClick();
        auto* Help = Find<QDialog>(Quiet.Form, "HelpDialog");
        auto* Pages = Find<QStackedWidget>(*Help, "HelpPages");
        auto* Notes = Find<QTextBrowser>(*Help, "TeacherNotesText");
        auto* Toggle = Find<QPushButton>(*Help, "TeacherNotesButton");
        QCOMPARE(Pages->currentWidget(), Find<QTextBrowser>(*Help, "HelpText"));
        const QString Students = HelpText(Quiet.Form);
        QVERIFY(!Students.contains(QStringLiteral("Notes for the teacher")));
        const QString Answers = Notes->toPlainText().simplified();
        for (const char* Answer :
            { "Fewer. With one beam a dark stripe gets 0.5 times the average, with both beams "
              "only 0.2 times",
                "The paths can now be told apart.",
                "Half as far apart. At twice the voltage each beam is deflected by 20 µrad, the "
                "virtual sources are 4 µm apart",
                "1.72 mm on the screen instead of 3.45 mm, 8 fringe periods instead of 4",
                "At half the voltage the spacing is 6.89 mm, 2 periods",
                "No. The source sets the visibility, not the number of electrons",
                "Regular or random, the same pattern builds up.",
                "λ·L/d = 0.8033 µm, magnified 4290 times: 3.45 mm on the screen" }) {
            QVERIFY2(Answers.contains(QString::fromUtf8(Answer)), Answer);
            QVERIFY2(!Students.contains(QString::fromUtf8(Answer)), Answer);
        }
        QTest::mouseClick(Toggle, Qt::LeftButton);
        QCOMPARE(Pages->currentWidget(), Notes);
        QTest::mouseClick(Toggle, Qt::LeftButton);
        QCOMPARE(Pages->currentWidget(), Find<QTextBrowser>(*Help, "HelpText"));
        // Left on the notes and closed, the help opens again on the students' page.
        QTest::mouseClick(Toggle, Qt::LeftButton);
        Help->close();
        Quiet.Form.HelpClick();
        QCOMPARE(Pages->currentWidget(), Find<QTextBrowser>(*Help, "HelpText"));
        QVERIFY(!Toggle->isChecked());
    }

    // Every shortcut of the window is in the help, under the key that triggers it.
    void HelpListsEveryShortcut()
    {
        TQuietForm Quiet;
        const QString Text = HelpText(Quiet.Form);
        int Listed = 0;
        for (const QAction* Action : Quiet.Form.actions()) {
            if (Action->shortcut().isEmpty())
                continue;
            ++Listed;
            QVERIFY2(Text.contains(Action->shortcut().toString(QKeySequence::NativeText)),
                qPrintable(Action->objectName()));
        }
        QVERIFY(Listed >= 4);
    }

    void AboutNamesVersionLicenceAndQt()
    {
        TQuietForm Quiet;
        Quiet.Form.AboutClick();
        auto* About = Quiet.Form.findChild<QDialog*>("AboutBox");
        QVERIFY(About);
        QVERIFY(About->isVisible());
        QVERIFY(!About->isModal());
        const QString Shown = Find<QLabel>(Quiet.Form, "AboutText")->text();
        QVERIFY(Shown.contains(QStringLiteral("Velmora " VELMORA_EXPECTED_VERSION)));
        QVERIFY(Shown.contains("GPL-3.0-or-later"));
        QVERIFY(Shown.contains("GNU General Public License"));
        QVERIFY(Shown.contains(QStringLiteral("Qt %1").arg(qVersion())));
        Quiet.Form.AboutClick();
        QCOMPARE(Quiet.Form.findChildren<QDialog*>("AboutBox").size(), 1);
    }

    void ProgramCarriesItsIconAndDesktopName()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QString("org.velmora.Velmora"));
        const QIcon Icon = QGuiApplication::windowIcon();
        for (const int Size : { 16, 32, 48, 256 })
            QVERIFY2(Icon.availableSizes().contains(QSize(Size, Size)),
                qPrintable(QString::number(Size)));
        // The icon is the black screen with white dots: both colours are there.
        const QImage Image = Icon.pixmap(QSize(64, 64)).toImage();
        QCOMPARE(Image.size(), QSize(64, 64));
        QCOMPARE(QColor(Image.pixel(32, 32)).alpha(), 255);
        QVERIFY(CountPixels(Image, kScreenBlack) > 64 * 64 / 3);
        QVERIFY(CountPixels(Image, kScreenWhite) > 0);
        TForm1 Form;
        QCOMPARE(Form.windowIcon().cacheKey(), Icon.cacheKey());
    }

    // The program's start leaves the icon for after the window's first paint, which does not
    // wait for it; then the application and its window have it.
    void StartGivesTheIconOnceTheWindowHasPainted()
    {
        QGuiApplication::setWindowIcon(QIcon());
        PrepareApplication(TIconTime::AfterFirstPaint);
        QVERIFY(QGuiApplication::windowIcon().isNull());
        TQuietForm Quiet;
        TFirstPaintWatch Watch;
        Quiet.Form.installEventFilter(&Watch);
        ShowMainWindow(Quiet.Form);
        QTRY_VERIFY(Watch.Painted);
        QVERIFY2(!Watch.IconThen, "the first paint waited for the icon");
        QTRY_VERIFY(!QGuiApplication::windowIcon().isNull());
        QVERIFY(QGuiApplication::windowIcon().availableSizes().contains(QSize(48, 48)));
        QTRY_COMPARE(
            Quiet.Form.windowHandle()->icon().cacheKey(), QGuiApplication::windowIcon().cacheKey());
    }

    // A start without a usable platform: the first line says "no display" only when every
    // plugin tried found none; a failure this program does not know points at the display as
    // unusable, not missing, and the second line gives the platform's own words for it.
    void StartupFailureSaysWhatFailed_data()
    {
        QTest::addColumn<QList<TPlatformMessage>>("Held");
        QTest::addColumn<QString>("Fatal");
        QTest::addColumn<bool>("NoDisplay");
        QTest::addColumn<QString>("Reason");
        const TPlatformMessage NoX { "qt.qpa.xcb", "could not connect to display :917" };
        const TPlatformMessage NoWayland { "", "Failed to create wl_display (No such file)" };
        const auto GaveUp = [](const char* Plugin) {
            return TPlatformMessage { "qt.qpa.plugin",
                QStringLiteral(R"(Could not load the Qt platform plugin "%1" in "" even though )"
                               "it was found.")
                    .arg(QLatin1String(Plugin)) };
        };
        const TPlatformMessage Unknown { "qt.qpa.xcb", "XCB error 17 while setting up" };
        const QString Fatal = "This application failed to start because no Qt platform plugin "
                              "could be initialized.\n\nAvailable platform plugins are: xcb.";
        const QString WaylandReason = "no Wayland compositor answers at WAYLAND_DISPLAY=velmora";

        QTest::newRow("no X server") << QList { NoX, GaveUp("xcb") } << Fatal << true
                                     << "no X server answers at DISPLAY=:917";
        QTest::newRow("neither Wayland nor X11 there")
            << QList { NoWayland, GaveUp("wayland"), NoX, GaveUp("xcb") } << Fatal << true
            << WaylandReason + "; no X server answers at DISPLAY=:917";
        QTest::newRow("unknown failure") << QList { Unknown, GaveUp("xcb") } << Fatal << false
                                         << "XCB error 17 while setting up";
        QTest::newRow("unknown last word, nothing held")
            << QList<TPlatformMessage> {} << "Could not find DRM device!" << false
            << "Could not find DRM device!";
        QTest::newRow("no Wayland, unknown failure of X11")
            << QList { NoWayland, GaveUp("wayland"), Unknown, GaveUp("xcb") } << Fatal << false
            << WaylandReason + "; XCB error 17 while setting up";
        QTest::newRow("no Wayland, X11 gives up without a word")
            << QList { NoWayland, GaveUp("wayland"), GaveUp("xcb") } << Fatal << false
            << WaylandReason + "; " + GaveUp("xcb").Text;
    }

    void StartupFailureSaysWhatFailed()
    {
        QFETCH(QList<TPlatformMessage>, Held);
        QFETCH(QString, Fatal);
        QFETCH(bool, NoDisplay);
        QFETCH(QString, Reason);
        TDisplayEnvironment Env;
        Env.Display = ":917";
        Env.WaylandDisplay = "velmora";
        Env.RuntimeDir = "/run/user/1000";
        const QStringList Lines = StartupFailureLines(Held, Fatal, Env);
        QCOMPARE(Lines.size(), 2);
        QCOMPARE(Lines[0],
            NoDisplay ? QString("velmora: needs a graphical display (X11 or Wayland), and none "
                                "could be opened")
                      : QString("velmora: could not start on the graphical display"));
        QCOMPARE(Lines[1], "velmora: " + Reason);
    }
};

QTEST_MAIN(HelpAboutTest)
#include "HelpAboutTest.moc"
