// The accessible tree a screen reader walks: every control with a role and a name, the spin
// halves as two buttons that can be pressed, the readouts announced when they change.
#include "DesignFont.h"
#include "GuiTestSupport.h"

#include <QAccessible>
#include <QtTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <map>
#include <vector>

namespace {

// What one child of the window reports, copied out so that the checks hold no interface pointers.
struct TNode {
    QAccessible::Role Role;
    QString Name;
    QString Description;
};

// Visits direct children only, so the two halves inside the spin button are not in the map. Of
// children with equal object names the last one wins.
std::map<QString, TNode> ChildrenByObjectName(QAccessibleInterface* Window)
{
    std::map<QString, TNode> Nodes;
    for (int I = 0; I < Window->childCount(); ++I) {
        QAccessibleInterface* Child = Window->child(I);
        // An interface may have no QObject behind it, and then there is no object name to file it
        // under.
        if (Child && Child->object())
            Nodes[Child->object()->objectName()] = { Child->role(), Child->text(QAccessible::Name),
                Child->text(QAccessible::Description) };
    }
    return Nodes;
}

// Global because the update handler is a plain function and cannot capture a local list. The
// pointers are not owned, so they may be read only while the form lives.
std::vector<QObject*> NameChanges;
void RecordUpdate(QAccessibleEvent* Event)
{
    if (Event->type() == QAccessible::NameChanged)
        NameChanges.push_back(Event->object());
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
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
        // These ten must be present; a further child of the window is no failure.
        const std::vector<std::pair<QString, QAccessible::Role>> Expected
            = { { "PaintBox1", QAccessible::Graphic }, { "Label1", QAccessible::StaticText },
                  { "Label2", QAccessible::StaticText }, { "Label3", QAccessible::StaticText },
                  { "SpinButton1", QAccessible::Grouping }, { "Add1Btn", QAccessible::Button },
                  { "StepBtn", QAccessible::Button }, { "Run_BTN", QAccessible::Button },
                  { "Stop_BTN", QAccessible::Button }, { "Clear_BTN", QAccessible::Button } };
        for (const auto& [Name, Role] : Expected) {
            const auto Found = Nodes.find(Name);
            // On failure this returns from the test, so the end iterator is not dereferenced
            // below.
            QVERIFY2(Found != Nodes.end(), qPrintable(Name));
            QCOMPARE(Found->second.Role, Role);
            QVERIFY2(!Found->second.Name.isEmpty(), qPrintable(Name));
        }
        QCOMPARE(Nodes.at("PaintBox1").Name, QString("Detection screen"));
        QVERIFY(!Nodes.at("PaintBox1").Description.isEmpty());
        // The label's name is its visible text with the padding: one blank after the sign and two
        // more to bring 100 to five characters.
        QCOMPARE(Nodes.at("Label3").Name, QString("Electron flux =   100 el./s/cm^2"));
        QCOMPARE(Nodes.at("Add1Btn").Name, QString("Add one electron"));
        QCOMPARE(Nodes.at("Run_BTN").Name, QString("Run"));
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
        QAccessibleInterface* Up = Spin->child(0);
        QAccessibleInterface* Down = Spin->child(1);
        QCOMPARE(Up->text(QAccessible::Name), QString("Flux up"));
        QCOMPARE(Down->text(QAccessible::Name), QString("Flux down"));
        QCOMPARE(Up->role(), QAccessible::Button);
        QCOMPARE(Up->parent(), Spin);
        QCOMPARE(Spin->indexOfChild(Down), 1);
        // The upper half must end above the lower one.
        QVERIFY(Up->rect().bottom() < Down->rect().bottom());
        // Both rect() and childAt() work in screen coordinates, so the point needs no conversion.
        // It lies on the top edge, which must still count as part of the half.
        QCOMPARE(Spin->childAt(Up->rect().center().x(), Up->rect().top()), Up);

        // The steps differ in size on either side of 100: up goes from 100 to 200, then two steps
        // down give 100 and 90.
        Up->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Quiet.Form.Experiment().CurrentState().Flux, 200);
        Down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Down->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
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
        // Skipping here leaves nothing to undo, since neither the handler nor the active state has
        // been set yet.
        if (!Platform)
            QSKIP("this platform has no accessibility support");
        Platform->setActive(true);
        QAccessible::installUpdateHandler(RecordUpdate);
        // Starts from an empty list, so that only the two actions below can satisfy the checks.
        NameChanges.clear();
        // Step changes the time text and the flux click changes the flux text, one cause for each
        // of the two labels checked.
        Quiet.Click("StepBtn");
        Quiet.Form.SpinButton1UpClick();
        // The handler and the active state are put back before the first check, because a failing
        // QVERIFY returns at once and would leave them set for whatever runs next.
        QAccessible::installUpdateHandler(nullptr);
        Platform->setActive(false);
        // True if at least one recorded change came from the control of that name; repeats and
        // changes of other controls do no harm. The form is still alive here, so the recorded
        // pointers can be followed.
        const auto Announced = [](const char* Name) {
            return std::any_of(NameChanges.begin(), NameChanges.end(),
                [Name](QObject* Object) { return Object && Object->objectName() == Name; });
        };
        QVERIFY(Announced("Label2"));
        QVERIFY(Announced("Label3"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
