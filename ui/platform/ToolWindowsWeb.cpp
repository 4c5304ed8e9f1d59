// A browser: the main window fills the page; its controls keep their designed place at its
// top left, and the tool windows go beside them on the same page. Qt 6.4's page raises a
// window over all others at every press on it, and keeps no window in front of another: a
// press on the main window would bury every other window under it.
#include "ToolWindows.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

constexpr int kGapPx = 8;

// Right of the main window's controls where the page has room, else at the page's right edge;
// as high as they are, moved up where the page is too low.
QPoint BesideControls(const QWidget& Main, QSize Size)
{
    const QRect Controls = MainWindowArea(Main);
    const QRect Page = Main.screen() ? Main.screen()->availableGeometry() : Controls;
    int Left = Controls.right() + 1 + kGapPx;
    if (Left + Size.width() > Page.right() + 1)
        Left = std::max(Page.left(), Page.right() + 1 - Size.width());
    const int Top = std::clamp(
        Controls.top(), Page.top(), std::max(Page.top(), Page.bottom() + 1 - Size.height()));
    return { Left, Top };
}

// Raises the other windows again once the main window has been pressed or activated, in the
// order they were last activated, so that the one last used stays in front of the others.
class TInFront : public QObject {
public:
    explicit TInFront(QWidget& Main) : QObject(&Main), Main(&Main) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if ((Type == QEvent::MouseButtonPress || Type == QEvent::TouchBegin
                || Type == QEvent::WindowActivate)
            && Watched->isWidgetType()) {
            QWidget* Window = static_cast<QWidget*>(Watched)->window();
            if (Window == Main)
                // After the page has raised the main window for this press.
                QTimer::singleShot(0, this, &TInFront::RaiseOthers);
            else if (Type == QEvent::WindowActivate && Watched == Window)
                Used(Window);
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    void Used(QWidget* Window)
    {
        std::erase_if(Order,
            [Window](const QPointer<QWidget>& Known) { return Known.isNull() || Known == Window; });
        Order.emplace_back(Window);
    }

    static bool Raised(const QWidget* Window)
    {
        // Menus and tooltips close by themselves.
        return Window->isVisible() && Window->windowType() != Qt::Popup
            && Window->windowType() != Qt::ToolTip;
    }

    void RaiseOthers()
    {
        if (!Main)
            return;
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (Window != Main && Raised(Window)
                && std::find(Order.begin(), Order.end(), Window) == Order.end())
                Window->raise();
        for (const QPointer<QWidget>& Window : Order)
            if (Window && Raised(Window))
                Window->raise();
    }

    QPointer<QWidget> Main;
    std::vector<QPointer<QWidget>> Order;
};

} // namespace

QRect MainWindowArea(const QWidget& Main)
{
    return Main.childrenRect().translated(Main.mapToGlobal(QPoint(0, 0)));
}

// A window the program placed itself stays there; one it did not (the build-up series) goes
// beside the controls, not over them at the page's top left.
void ShowToolWindow(QWidget& Window)
{
    const QWidget* Owner = Window.parentWidget();
    const bool Place = !Window.testAttribute(Qt::WA_Moved) && Owner;
    Window.setVisible(true);
    // Moved once shown, when the frame Qt draws around it is known, and before the page paints
    // again. Not made first with winId(): that marks the window native, and Qt then makes each
    // of its siblings native too, that is each control of the main window, its parent, which
    // the page then draws as windows of their own, white and framed, placed again below their
    // frames' title bars.
    if (Place)
        Window.move(BesideControls(*Owner->window(), Window.frameGeometry().size()));
}

void KeepWindowsInFrontOfMainWindow(QWidget& Main)
{
    qApp->installEventFilter(new TInFront(Main));
}
