#include "Accessibility.h"

#include "FluxLadder.h"
#include "base/ProgramNames.h"
#include "controls/DetectionScreen.h"
#include "controls/SpinButton.h"

#include <QAccessible>
#include <QAccessibleApplication>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QVariant>

#include <array>

namespace {

// The texts a person reads, in their own translation context.
struct Accessibility {
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

// Where the spin button keeps the flux for its accessible value; the button itself has none.
constexpr const char* kSpinValueProperty = "velmoraFlux";
// Where a widget keeps its spoken description and its role.
constexpr const char* kSpokenDescriptionProperty = "velmoraSpokenDescription";
constexpr const char* kSpokenRoleProperty = "velmoraSpokenRole";

// A part of a widget with no widget of its own: no children, its window its parent's, and
// texts that only the program sets.
class TAccessibleLeaf : public QAccessibleInterface {
public:
    explicit TAccessibleLeaf(QAccessibleInterface* Parent) : ParentInterface(Parent) { }

    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ParentInterface->window(); }
    QAccessibleInterface* parent() const override { return ParentInterface; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override { }

protected:
    QAccessibleInterface* ParentInterface;
};

// One half of the spin button: no widget of its own, so it describes itself from the parent's.
class TAccessibleSpinHalf : public TAccessibleLeaf, public QAccessibleActionInterface {
public:
    TAccessibleSpinHalf(TSpinButton* Spin, TSpinButton::THalf Half, QAccessibleInterface* Parent)
        : TAccessibleLeaf(Parent), Spin(Spin), Half(Half)
    {
    }

    bool isValid() const override { return Spin; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QString text(QAccessible::Text Kind) const override
    {
        const bool Up = Half == TSpinButton::THalf::Up;
        switch (Kind) {
        case QAccessible::Name:
            //: The upper and lower halves of the flux's arrow button, as a screen reader names
            //: them.
            return Up ? Accessibility::tr("Flux up") : Accessibility::tr("Flux down");
        case QAccessible::Description:
            return Up ? Accessibility::tr("Raises the electron flux one step")
                      : Accessibility::tr("Lowers the electron flux one step");
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        // FaceOf works in the button's own coordinates, while assistive tools expect screen
        // coordinates; only the corner is mapped, as the size stays the same.
        const QRect Face = Spin->FaceOf(Half);
        return QRect(Spin->mapToGlobal(Face.topLeft()), Face.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.pressed = Spin->ShowsPressed(Half);
        State.invisible = !Spin->isVisible();
        return State;
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        // The cast matters: the action base lies at another address inside the object than the
        // first base, and a void pointer would lose that difference.
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& Action) override
    {
        // Goes through the button's own click handling, so the interface changes no flux itself.
        // Other action names are ignored.
        if (Action == pressAction())
            Spin->ClickHalf(Half);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<TSpinButton> Spin;
    TSpinButton::THalf Half;
};

// The whole button as a spin box with two children, index 0 for up and 1 for down. The value is
// read from the property that ShowSpinValue writes, so this class holds no copy that could go
// stale.
class TAccessibleSpinButton : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleSpinButton(TSpinButton* Spin)
        : QAccessibleWidget(Spin, QAccessible::SpinBox), Halves { new TAccessibleSpinHalf(Spin,
                                                                      TSpinButton::THalf::Up, this),
              new TAccessibleSpinHalf(Spin, TSpinButton::THalf::Down, this) }
    {
        // Registering hands each half to Qt's accessibility cache, which owns it from then on and
        // knows it by the returned id.
        for (std::size_t I = 0; I < Halves.size(); ++I)
            HalfIds[I] = QAccessible::registerAccessibleInterface(Halves[I]);
    }

    ~TAccessibleSpinButton() override
    {
        // Deleting by id removes the half from the cache and destroys it, so a plain delete as
        // well would free it twice.
        for (const auto Id : HalfIds)
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return static_cast<int>(Halves.size()); }
    QAccessibleInterface* child(int Index) const override
    {
        return Index >= 0 && Index < childCount() ? Halves[Index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        for (int I = 0; I < childCount(); ++I)
            if (Halves[I] == Child)
                return I;
        return -1;
    }
    // Null for a point outside both faces, which leaves the button itself as the hit.
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        for (auto* Half : Halves)
            if (Half->rect().contains(X, Y))
                return Half;
        return nullptr;
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Value)
            return currentValue().toString();
        return QAccessibleWidget::text(Kind);
    }

    void* interface_cast(QAccessible::InterfaceType Type) override
    {
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // Until ShowSpinValue has run the property is not set, so this is an invalid QVariant and its
    // text is empty.
    QVariant currentValue() const override { return widget()->property(kSpinValueProperty); }
    // The flux moves only along its ladder, one rung per click of a half: a value cannot be
    // typed in, so a value set from outside is ignored.
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return kMaxFlux; }
    QVariant minimumValue() const override { return kMinFlux; }
    QVariant minimumStepSize() const override { return 1; }

private:
    std::array<TAccessibleSpinHalf*, 2> Halves;
    std::array<QAccessible::Id, 2> HalfIds {};
};

// Where the detection screen keeps the words for the pattern it shows.
constexpr const char* kPatternProperty = "velmoraPattern";

// The pattern on the screen, a part of the screen with no widget of its own: named "Pattern",
// its description what the dots show. The screen's own description is its count, which
// assistive tools and their users already rely on, so the pattern is told beside it.
class TAccessiblePattern : public TAccessibleLeaf {
public:
    TAccessiblePattern(QWidget* Screen, QAccessibleInterface* Parent)
        : TAccessibleLeaf(Parent), Screen(Screen)
    {
    }

    bool isValid() const override { return Screen; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text Kind) const override
    {
        switch (Kind) {
        case QAccessible::Name:
            //: What a screen reader calls the description of the dots' pattern on the
            //: detection screen.
            return Accessibility::tr("Pattern");
        case QAccessible::Description:
            return Screen->property(kPatternProperty).toString();
        default:
            return {};
        }
    }

    // The whole screen: the pattern fills it.
    QRect rect() const override { return ParentInterface->rect(); }

    QAccessible::State state() const override
    {
        QAccessible::State State;
        State.invisible = !Screen->isVisible();
        State.readOnly = true;
        return State;
    }

private:
    QPointer<QWidget> Screen;
};

// The description is the screen's tooltip, which says how many electrons it shows; its one
// child tells the pattern.
class TAccessibleScreen : public QAccessibleWidget {
public:
    explicit TAccessibleScreen(QWidget* Screen)
        : QAccessibleWidget(Screen, QAccessible::Graphic),
          Pattern(new TAccessiblePattern(Screen, this)),
          PatternId(QAccessible::registerAccessibleInterface(Pattern))
    {
    }

    ~TAccessibleScreen() override { QAccessible::deleteAccessibleInterface(PatternId); }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Description)
            return widget()->toolTip();
        return QAccessibleWidget::text(Kind);
    }

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int Index) const override { return Index == 0 ? Pattern : nullptr; }
    int indexOfChild(const QAccessibleInterface* Child) const override
    {
        return Child == Pattern ? 0 : -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override
    {
        return rect().contains(X, Y) ? Pattern : nullptr;
    }

private:
    TAccessiblePattern* Pattern;
    QAccessible::Id PatternId;
};

// A widget that keeps its description apart: the role and the description it keeps.
class TAccessibleDescribed : public QAccessibleWidget {
public:
    // The role is read once, here, and stays fixed for the life of the interface; the description
    // is looked up at each query, so it may change later.
    explicit TAccessibleDescribed(QWidget* Widget)
        : QAccessibleWidget(
            Widget, static_cast<QAccessible::Role>(Widget->property(kSpokenRoleProperty).toInt()))
    {
    }

    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Description)
            return widget()->property(kSpokenDescriptionProperty).toString();
        return QAccessibleWidget::text(Kind);
    }
};

// The program as assistive tools list it: by its title, not by its file name.
class TAccessibleProgram : public QAccessibleApplication {
public:
    QString text(QAccessible::Text Kind) const override
    {
        if (Kind == QAccessible::Name)
            return QString::fromLatin1(kProgramTitle);
        return QAccessibleApplication::text(Kind);
    }
};

// The main window's type, as the window registered it.
const QMetaObject* MainWindowType = nullptr;

QAccessibleInterface* CreateAccessible(const QString& ClassName, QObject* Object)
{
    if (ClassName == QLatin1String("TSpinButton"))
        return new TAccessibleSpinButton(static_cast<TSpinButton*>(Object));
    if (ClassName == QLatin1String("TDetectionScreen"))
        return new TAccessibleScreen(static_cast<QWidget*>(Object));
    if (MainWindowType && Object && Object->isWidgetType()
        && Object->metaObject()->inherits(MainWindowType))
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    if (Object == qApp)
        return new TAccessibleProgram;
    if (Object && Object->isWidgetType() && Object->property(kSpokenRoleProperty).isValid())
        return new TAccessibleDescribed(static_cast<QWidget*>(Object));
    return nullptr;
}

} // namespace

void InstallAccessibleFactory()
{
    // The static's initialiser runs once, so repeated calls, such as one from each
    // KeepSpokenDescription, install the factory a single time.
    static const bool Installed = (QAccessible::installFactory(CreateAccessible), true);
    (void)Installed;
}

void RecogniseMainWindow(const QMetaObject& Type)
{
    InstallAccessibleFactory();
    MainWindowType = &Type;
}

void KeepSpokenDescription(QWidget* Widget, QAccessible::Role Role)
{
    InstallAccessibleFactory();
    Widget->setProperty(kSpokenRoleProperty, static_cast<int>(Role));
    Widget->setProperty(kSpokenDescriptionProperty, QString());
}

void SetSpokenDescription(QWidget* Widget, const QString& Text)
{
    Widget->setProperty(kSpokenDescriptionProperty, Text);
}

void ShowSpinValue(QWidget* Spin, int Flux)
{
    // The property comes before the event, because a listener may ask for the current value as
    // soon as it hears of the change.
    Spin->setProperty(kSpinValueProperty, Flux);
    QAccessibleValueChangeEvent Event(Spin, Flux);
    QAccessible::updateAccessibility(&Event);
}

void SetPatternDescription(QWidget* Screen, const QString& Text)
{
    Screen->setProperty(kPatternProperty, Text);
}

void AnnouncePatternDescription(QWidget* Screen)
{
    // Asking for the interface makes one; without a listener there is nobody to tell.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Screen);
    if (QAccessibleInterface* Pattern = Interface ? Interface->child(0) : nullptr) {
        QAccessibleEvent Event(Pattern, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&Event);
    }
}
