// The accessible tree a screen reader walks: every control with a role and a name, the spin
// halves as two buttons that can be pressed, the readouts announced when they change, and the
// intensity profile's painted summary line as its plot's description.
#include "GuiTestSupport.h"
#include "base/DesignFont.h"
#include "tools/profile/ProfileWindow.h"

#include <QAccessible>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QElapsedTimer>

#include <map>
#include <vector>

namespace {

struct TNode {
    QAccessible::Role Role;
    QString Name;
    QString Description;
};

// Takes only the window's direct children, and copies role and texts so that the checks need no
// interface afterwards. Children without a QObject are left out, and of several with the same
// object name the last one stays.
std::map<QString, TNode> ChildrenByObjectName(QAccessibleInterface* Window)
{
    std::map<QString, TNode> Nodes;
    for (int I = 0; I < Window->childCount(); ++I) {
        QAccessibleInterface* Child = Window->child(I);
        if (Child && Child->object())
            Nodes[Child->object()->objectName()] = { Child->role(), Child->text(QAccessible::Name),
                Child->text(QAccessible::Description) };
    }
    return Nodes;
}

// Qt takes the update handler as a plain function pointer with no context argument, so what it
// records has to live outside the test object.
std::vector<QObject*> NameChanges;
void RecordUpdate(QAccessibleEvent* Event)
{
    if (Event->type() == QAccessible::NameChanged)
        NameChanges.push_back(Event->object());
}

// Every event assistive tools would get, with the time it came.
struct THeard {
    // The pointer in Object serves only to tell whose event it was; HeardOf compares it and does
    // not follow it. Value stays invalid for events other than value changes, and Description
    // stays empty for events other than description changes.
    QAccessible::Event Type;
    QObject* Object;
    QVariant Value;
    qint64 AtMs;
    QString Description; // what a description change said
};
std::vector<THeard> Heard;
QElapsedTimer SinceListening;
void RecordHeard(QAccessibleEvent* Event)
{
    QVariant Value;
    // Qt sends value changes as this event class, so the cast holds only under the type check.
    if (Event->type() == QAccessible::ValueChanged)
        Value = static_cast<QAccessibleValueChangeEvent*>(Event)->value();
    QString Description;
    // The text is read while the event is handled. Asked for later, the interface would give its
    // latest description, and two announcements of 100 and 200 electrons would both read 200.
    if (Event->type() == QAccessible::DescriptionChanged)
        Description = Event->accessibleInterface()->text(QAccessible::Description);
    Heard.push_back(
        { Event->type(), Event->object(), Value, SinceListening.elapsed(), Description });
}

// Returns copies in the order they were heard, so front() is the first announcement and back() the
// latest. A caller that waits for more must call it again.
std::vector<THeard> HeardOf(QAccessible::Event Type, const QObject* Object)
{
    std::vector<THeard> Found;
    for (const auto& Event : Heard)
        if (Event.Type == Type && Event.Object == Object)
            Found.push_back(Event);
    return Found;
}

// Switches the platform's accessibility on, as an assistive tool does, and records what it
// would hear; skips the test where the platform has none.
class TListening {
public:
    TListening()
    {
        Platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!Platform)
            return;
        // The handler goes in last, when the record is empty and the clock runs, so events left
        // from an earlier test are gone and each time recorded counts from this start.
        Platform->setActive(true);
        Heard.clear();
        SinceListening.start();
        QAccessible::installUpdateHandler(RecordHeard);
    }
    // Runs on every way out of a test, a failed check or a skip included, since those return from
    // the slot. The next test then starts without this handler.
    ~TListening()
    {
        if (!Platform)
            return;
        QAccessible::installUpdateHandler(nullptr);
        Platform->setActive(false);
    }
    // QSKIP returns from the function it stands in, so the constructor cannot skip for its caller;
    // each test asks here and skips for itself.
    bool Works() const { return Platform; }

private:
    QPlatformAccessibility* Platform = nullptr;
};

// Qt keeps the interface in its own cache, so callers must not delete it. It can be fetched once
// and read again after each action, as the tests of the time and flux readouts do.
QAccessibleInterface* Accessible(const QWidget& Form, const char* Name)
{
    return QAccessible::queryAccessibleInterface(Form.findChild<QWidget*>(QLatin1String(Name)));
}

QString ScreenDescription(const QWidget& Form)
{
    return Accessible(Form, "PaintBox1")->text(QAccessible::Description);
}

} // namespace

// Each test builds its own TQuietForm and so starts from an empty screen, time 0 and a flux of
// 100. Tests that only read names, roles and values query the interfaces directly; those about
// announcements switch accessibility on first and look at the events recorded.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this slot once before all the others, so the call comes before the first form is
    // built.
    void initTestCase() { InstallDesignFontSubstitute(); }

    void EveryControlHasARoleAndAName()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Quiet.Form);
        QVERIFY(Window);
        QCOMPARE(Window->text(QAccessible::Name), QString("Velmora"));

        const auto Nodes = ChildrenByObjectName(Window);
        const std::vector<std::pair<QString, QAccessible::Role>> Expected
            = { { "PaintBox1", QAccessible::Graphic }, { "Label1", QAccessible::StaticText },
                  { "Label2", QAccessible::StaticText }, { "Label3", QAccessible::StaticText },
                  { "SpinButton1", QAccessible::SpinBox }, { "Add1Btn", QAccessible::Button },
                  { "StepBtn", QAccessible::Button }, { "Run_BTN", QAccessible::Button },
                  { "Stop_BTN", QAccessible::Button }, { "Clear_BTN", QAccessible::Button } };
        // The lookup is checked before it is used, and the messages carry the object name, so a
        // failure tells which control is missing or nameless.
        for (const auto& [Name, Role] : Expected) {
            const auto Found = Nodes.find(Name);
            QVERIFY2(Found != Nodes.end(), qPrintable(Name));
            QCOMPARE(Found->second.Role, Role);
            QVERIFY2(!Found->second.Name.isEmpty(), qPrintable(Name));
        }
        QCOMPARE(Nodes.at("PaintBox1").Name, QString("Detection screen"));
        QCOMPARE(Nodes.at("PaintBox1").Description, QString("0 electrons on the screen"));
        QCOMPARE(Nodes.at("Label1").Name, QString("The area of the image is 1 square centimetre"));
        QCOMPARE(Nodes.at("Label2").Name, QString("Time: 0 seconds"));
        QCOMPARE(Nodes.at("Label3").Name,
            QString("Electron flux: 100 electrons per second per square centimetre"));
        QCOMPARE(Nodes.at("SpinButton1").Name, QString("Electron flux"));
        QCOMPARE(Nodes.at("Add1Btn").Name, QString("Add one electron"));
        QCOMPARE(Nodes.at("Run_BTN").Name, QString("Run"));
        for (const char* Button : { "Add1Btn", "StepBtn", "Run_BTN", "Stop_BTN", "Clear_BTN" })
            QVERIFY2(!Nodes.at(Button).Description.isEmpty(), Button);
        // What is spoken changes; what is seen does not.
        QCOMPARE(Quiet.Text("Label1"), QString("The area of the image is 1 cm^2"));
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =   100 el./s/cm^2"));
    }

    void TheProgramIsNamedAndItsWindowIsAWindow()
    {
        TQuietForm Quiet;
        QAccessibleInterface* Window = QAccessible::queryAccessibleInterface(&Quiet.Form);
        QCOMPARE(Window->role(), QAccessible::Window);
        QAccessibleInterface* Program = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(Program);
        QCOMPARE(Program->role(), QAccessible::Application);
        QCOMPARE(Program->text(QAccessible::Name), QString("Velmora"));
    }

    void ReadoutsSpeakTheExperimentsNumbers()
    {
        TQuietForm Quiet;
        QAccessibleInterface* Time = Accessible(Quiet.Form, "Label2");
        QAccessibleInterface* Flux = Accessible(Quiet.Form, "Label3");
        Quiet.Click("StepBtn");
        // One second takes the singular; 0 and 2 take the plural. A Step moves the time by one
        // second and Clear sets it back.
        QCOMPARE(Time->text(QAccessible::Name), QString("Time: 1 second"));
        Quiet.Click("StepBtn");
        QCOMPARE(Time->text(QAccessible::Name), QString("Time: 2 seconds"));
        Quiet.Click("Clear_BTN");
        QCOMPARE(Time->text(QAccessible::Name), QString("Time: 0 seconds"));
        // From 100 the flux climbs by hundreds, so nine presses give 1000.
        for (int I = 0; I < 9; ++I)
            Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Flux->text(QAccessible::Name),
            QString("Electron flux: 1000 electrons per second per square centimetre"));
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =  1000 el./s/cm^2"));
    }

    void SpinBoxValueFollowsTheFlux()
    {
        TQuietForm Quiet;
        QAccessibleInterface* Spin = Accessible(Quiet.Form, "SpinButton1");
        QAccessibleValueInterface* Value = Spin->valueInterface();
        QVERIFY(Value);
        QCOMPARE(Value->minimumValue().toInt(), 1);
        QCOMPARE(Value->maximumValue().toInt(), 10000);
        QCOMPARE(Value->currentValue().toInt(), 100);
        Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Value->currentValue().toInt(), 200);
        // The step down depends on where the flux stands: 200 falls by 100 to 100, and 100 falls
        // by only 10 to 90.
        Quiet.Form.SpinButton1DownClick();
        Quiet.Form.SpinButton1DownClick();
        QCOMPARE(Value->currentValue().toInt(), 90);
        QCOMPARE(Spin->text(QAccessible::Value), QString("90"));
        // From 90, eight presses lead to 10 and nine more to 1. The last three of the twenty must
        // leave the value at its minimum.
        for (int I = 0; I < 20; ++I)
            Quiet.Form.SpinButton1DownClick();
        QCOMPARE(Value->currentValue().toInt(), 1);
    }

    // Reached with the arrow keys, the spin box is announced as focused and each Up or Down
    // is heard as its new value.
    void ArrowKeysOnTheSpinBoxAreHeard()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        auto* Spin = Quiet.Form.findChild<QWidget*>("SpinButton1");
        // Listening starts once the window is up, so what was announced while it opened is not in
        // the record. The skip must come before any check of events, which would find none.
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        Quiet.Button("Add1Btn")->setFocus();
        QTest::keyClick(Quiet.Button("Add1Btn"), Qt::Key_Right);
        QTRY_VERIFY(Spin->hasFocus());
        QVERIFY(!HeardOf(QAccessible::Focus, Spin).empty());
        QTest::keyClick(Spin, Qt::Key_Up);
        QTest::keyClick(Spin, Qt::Key_Down);
        QTest::keyClick(Spin, Qt::Key_Down);
        std::vector<int> Values;
        for (const auto& Event : HeardOf(QAccessible::ValueChanged, Spin))
            Values.push_back(Event.Value.toInt());
        // The list is compared whole, so a key that announced its value twice, or not at all,
        // fails here too.
        QCOMPARE(Values, (std::vector<int> { 200, 100, 90 }));
    }

    void CountDescriptionFollowsThePicture()
    {
        TQuietForm Quiet;
        auto* Screen = Quiet.Form.findChild<QWidget*>("PaintBox1");
        // At the starting flux of 100 one Step adds 100 electrons, and Add1Btn adds a single one.
        // Nobody listens in this test: description and tooltip must be right at once, whatever is
        // announced.
        Quiet.Click("StepBtn");
        QCOMPARE(ScreenDescription(Quiet.Form), QString("100 electrons on the screen"));
        QCOMPARE(Screen->toolTip(), QString("100 electrons on the screen"));
        Quiet.Click("Add1Btn");
        QCOMPARE(ScreenDescription(Quiet.Form), QString("101 electrons on the screen"));
        Quiet.Click("Clear_BTN");
        QCOMPARE(ScreenDescription(Quiet.Form), QString("0 electrons on the screen"));
        Quiet.Click("Add1Btn");
        QCOMPARE(Screen->toolTip(), QString("1 electron on the screen"));
    }

    // Two Steps in quick succession: the first count is heard at once, the second when the
    // quiet period is over, so the count that stays on the screen is always heard.
    void LastCountIsAnnouncedAfterTheQuietPeriod()
    {
        TQuietForm Quiet;
        auto* Screen = Quiet.Form.findChild<QWidget*>("PaintBox1");
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        Quiet.Click("StepBtn");
        Quiet.Click("StepBtn");
        // Read straight after the clicks, with no wait between, so only the announcement made at
        // once may be here. The second Step falls into the quiet period, and its count of 200
        // arrives during the wait below.
        const auto AtOnce = HeardOf(QAccessible::DescriptionChanged, Screen);
        QCOMPARE(AtOnce.size(), std::size_t(1));
        QCOMPARE(AtOnce.front().Description, QString("100 electrons on the screen"));
        QTRY_COMPARE(HeardOf(QAccessible::DescriptionChanged, Screen).size(), std::size_t(2));
        QCOMPARE(HeardOf(QAccessible::DescriptionChanged, Screen).back().Description,
            QString("200 electrons on the screen"));
    }

    // A stream at 10000 changes the count ten times a second; it is announced no more than
    // once a second, and the count the stream stops at is announced too.
    void CountIsAnnouncedAtMostOnceASecond()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        auto* Screen = Quiet.Form.findChild<QWidget*>("PaintBox1");
        // Nine presses reach 1000 and nine more 10000; the last two change nothing.
        for (int I = 0; I < 20; ++I)
            Quiet.Form.SpinButton1UpClick();
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 10000);
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        constexpr int kStreamMs = 2200;
        constexpr int kQuietMs = 1000;
        // The quiet form's timer runs unheard; give it back its handler for a real stream.
        QObject::connect(Find<QTimer>(Quiet.Form, "Timer1"), &QTimer::timeout, &Quiet.Form,
            &TForm1::Timer1Timer);
        Quiet.Click("Run_BTN");
        QTest::qWait(kStreamMs);
        Quiet.Click("Stop_BTN");
        // Taken before the wait, so it counts only what was heard during the stream. With one
        // announcement at once and one a second after it, 2200 ms has room for three; two are
        // accepted so that a late start or tick does no harm.
        const auto Streamed = HeardOf(QAccessible::DescriptionChanged, Screen).size();
        // Longer than the quiet period, so a count held back when the stream stopped has been
        // announced before the record is read.
        QTest::qWait(kQuietMs + 200);

        const auto Announced = HeardOf(QAccessible::DescriptionChanged, Screen);
        // Every tick sets the time label, but it is heard only when its seconds change.
        const auto TimeHeard
            = HeardOf(QAccessible::NameChanged, Quiet.Form.findChild<QWidget*>("Label2")).size();
        // The label's seconds change about twice in 2200 ms, and one change more is allowed. An
        // announcement at every tick would give some twenty.
        QVERIFY2(TimeHeard <= 3, qPrintable(QString::number(TimeHeard)));
        QVERIFY2(Streamed >= 2, qPrintable(QString::number(Streamed)));
        QVERIFY2(Streamed <= 3, qPrintable(QString::number(Streamed)));
        // One millisecond is allowed for because elapsed() gives whole milliseconds: a gap of just
        // 1000 ms can read as 999.
        for (std::size_t I = 1; I < Announced.size(); ++I)
            QVERIFY2(Announced[I].AtMs - Announced[I - 1].AtMs >= kQuietMs - 1,
                qPrintable(QString::number(Announced[I].AtMs - Announced[I - 1].AtMs)));
        // A real timer drives the stream, so the number of ticks varies from run to run, and the
        // expected count comes from the tally instead of being fixed.
        const QString Final = QString("%1 electrons on the screen").arg(Quiet.Form.Tally().Count());
        QCOMPARE(ScreenDescription(Quiet.Form), Final);
        QCOMPARE(Announced.back().Description, Final);
    }

    // The profile's summary line is painted; the plot's description is the same line after
    // every redraw, and is announced as the screen's count is: at once, then at most once per
    // quiet period, the last line always. The window opens while a screen reader listens.
    void ProfileSummaryIsDescribedAndHeard()
    {
        constexpr int kQuietMs = 1000;
        constexpr int kLastHeardWithinMs = 5000;
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        TListening Listening;
        if (!Listening.Works())
            QSKIP("this platform has no accessibility support");
        // The window is opened after listening starts, because its first summary line must be
        // heard as well.
        TProfileWindow* Window = ShowIntensityProfile(Quiet.Form);
        QVERIFY(QTest::qWaitForWindowExposed(Window));
        auto* Plot = Window->findChild<QWidget*>("ProfilePlot");
        QAccessibleInterface* Chart = QAccessible::queryAccessibleInterface(Plot);
        QCOMPARE(Chart->role(), QAccessible::Chart);
        QCOMPARE(Chart->text(QAccessible::Name), QString("Intensity profile"));
        QCOMPARE(Chart->text(QAccessible::Description),
            QString("0 electrons · no fringes detectable yet"));

        // Collects the lines in the order they appear: the empty screen, 100 electrons, 200
        // electrons, and the cleared screen. The announcements are judged against this list.
        QStringList Shown { Window->SummaryText() };
        for (const char* Button : { "StepBtn", "StepBtn", "Clear_BTN" }) {
            const QString Before = Window->SummaryText();
            Quiet.Click(Button);
            // The profile may redraw some time after the click, so the test waits for the line to
            // change. Without the wait the old line could be added again.
            QTRY_VERIFY(Window->SummaryText() != Before);
            QCOMPARE(Chart->text(QAccessible::Description), Window->SummaryText());
            Shown.append(Window->SummaryText());
        }
        QVERIFY(Shown[2].startsWith("200 electrons · "));
        // Inside this test the lambda hides the global record of the same name. Each call filters
        // that record afresh, which lets the wait below see events that arrive meanwhile.
        const auto Heard = [&] { return HeardOf(QAccessible::DescriptionChanged, Plot); };
        QTRY_VERIFY_WITH_TIMEOUT(
            !Heard().empty() && Heard().back().Description == Shown.last(), kLastHeardWithinMs);
        const auto Announced = Heard();
        QCOMPARE(Announced.front().Description, Shown.first());
        // A line replaced within the quiet period may go unheard, so the announcements can be
        // fewer than the lines shown. What is heard must still be a line that was shown, and the
        // gaps must respect the quiet period.
        for (std::size_t I = 0; I < Announced.size(); ++I) {
            QVERIFY2(
                Shown.contains(Announced[I].Description), qPrintable(Announced[I].Description));
            if (I > 0)
                QVERIFY2(Announced[I].AtMs - Announced[I - 1].AtMs >= kQuietMs - 1,
                    qPrintable(QString::number(Announced[I].AtMs - Announced[I - 1].AtMs)));
        }
    }

    void SpinHalvesAreButtonsThatCanBePressed()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        QAccessibleInterface* Spin
            = QAccessible::queryAccessibleInterface(Quiet.Form.findChild<QWidget*>("SpinButton1"));
        QVERIFY(Spin);
        QCOMPARE(Spin->childCount(), 2);
        // The order is fixed: child 0 is the upper half and child 1 the lower one, and
        // indexOfChild has to agree.
        QAccessibleInterface* Up = Spin->child(0);
        QAccessibleInterface* Down = Spin->child(1);
        QCOMPARE(Up->text(QAccessible::Name), QString("Flux up"));
        QCOMPARE(Down->text(QAccessible::Name), QString("Flux down"));
        QCOMPARE(Up->role(), QAccessible::Button);
        QCOMPARE(Up->parent(), Spin);
        QCOMPARE(Spin->indexOfChild(Down), 1);
        // Screen coordinates grow downwards, so the upper half has the smaller bottom. childAt
        // takes screen coordinates as well, which is why the centre of rect() goes in without
        // conversion.
        QVERIFY(Up->rect().bottom() < Down->rect().bottom());
        QCOMPARE(Spin->childAt(Up->rect().center().x(), Up->rect().top()), Up);

        // Pressing through the action interface must do what a click on the half does: 100 goes up
        // to 200, then two presses down give 100 and 90.
        Up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 200);
        Down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The number is right-aligned in the visible text: four spaces stand before 90, three
        // before 100 and two before 1000.
        QCOMPARE(Quiet.Text("Label3"), QString("Electron flux =    90 el./s/cm^2"));
    }

    void ReadoutsAreAnnouncedWhenTheyChange()
    {
        TQuietForm Quiet;
        Quiet.Form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Quiet.Form));
        // Assistive tools switch the platform's accessibility on; the test does the same.
        QPlatformAccessibility* Platform
            = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (!Platform)
            QSKIP("this platform has no accessibility support");
        // No check stands between switching on and switching off, because a failing one would
        // return from the slot and leave the handler installed.
        Platform->setActive(true);
        QAccessible::installUpdateHandler(RecordUpdate);
        NameChanges.clear();
        Quiet.Click("StepBtn");
        Quiet.Form.SpinButton1UpClick();
        QAccessible::installUpdateHandler(nullptr);
        Platform->setActive(false);
        // Looks through the record once the handler is gone. Only the presence of a change counts,
        // not how often it came: the Step must have renamed the time label and the press up the
        // flux label.
        const auto Announced = [](const char* Name) {
            return std::any_of(NameChanges.begin(), NameChanges.end(),
                [Name](QObject* Object) { return Object && Object->objectName() == Name; });
        };
        QVERIFY(Announced("Label2"));
        QVERIFY(Announced("Label3"));
    }
};

// Supplies main() with an application object and runs the slots in the order they are declared.
// The moc include after it is needed because the Q_OBJECT class is declared in a source file, not
// in a header.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
