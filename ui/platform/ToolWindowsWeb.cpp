// A browser: the main window fills the page; its controls keep their designed place at its
// top left, and the tool windows go beside them on the same page. Qt 6.4's page raises a
// window over all others at every press on it, and keeps no window in front of another: a
// press on the main window would bury every other window under it.
#include "ToolWindows.h"

#include "ScreenFit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>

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
            if (Window == Main) {
                // At once, so that the page paints no picture with the others buried, and
                // again once the press is handled, in case the page raises the main window
                // for it only then.
                RaiseOthers();
                QTimer::singleShot(0, this, &TInFront::RaiseOthers);
            } else if (Type == QEvent::WindowActivate && Watched == Window)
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

// A window beside the main window's controls once it is first shown, where it lies over them or
// off the page: in the room right of them, or else below them, as it is or made smaller down
// to what its layout needs; where neither has room for that, in the one that shows more of
// it, its contents scrolled.
class TBesideControls : public QObject {
public:
    explicit TBesideControls(QWidget& Main) : QObject(&Main), Main(&Main) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && Watched->isWidgetType()) {
            QPointer<QWidget> Window = static_cast<QWidget*>(Watched);
            if (Placed(*Window)) {
                GiveCloseButton(*Window);
                // Once Qt has shown it and its frame is known.
                QTimer::singleShot(0, this, [this, Window] {
                    if (Window && Main && Window->isVisible())
                        Place(*Window);
                });
            }
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    // A finger cannot press Escape, and the title bar's close button is small: a window without
    // a Close button of its own (the profile) gets one under its contents.
    static void GiveCloseButton(QWidget& Window)
    {
        for (const QDialogButtonBox* Buttons : Window.findChildren<QDialogButtonBox*>())
            if (Buttons->button(QDialogButtonBox::Close))
                return;
        auto* Rows = qobject_cast<QBoxLayout*>(Window.layout());
        if (!Rows)
            return;
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, &Window);
        Buttons->setObjectName(QStringLiteral("OwnCloseButton"));
        Buttons->setContentsMargins(kGapPx, kGapPx / 2, kGapPx, kGapPx);
        Buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
        QObject::connect(Buttons, &QDialogButtonBox::rejected, &Window, &QWidget::close);
        Rows->addWidget(Buttons);
    }

    // The program's own windows that stand beside the main window, each the first time only.
    bool Placed(QWidget& Window) const
    {
        const Qt::WindowType Type = Window.windowType();
        // A window full screen (the projector view) covers the page, controls and all.
        if (!Window.isWindow() || &Window == Main || Window.isModal() || Window.isFullScreen()
            || (Type != Qt::Window && Type != Qt::Dialog) || !Window.parentWidget()
            || Window.parentWidget()->window() != Main || Window.property(kPlacedProperty).toBool())
            return false;
        Window.setProperty(kPlacedProperty, true);
        return true;
    }

    void Place(QWidget& Window) const
    {
        const QRect Controls = MainWindowArea(*Main);
        const QRect Page = Main->screen() ? Main->screen()->availableGeometry() : Controls;
        const QRect Frame = Window.frameGeometry();
        if (Page.contains(Frame) && !Frame.intersects(Controls))
            return;
        const QSize Margins = Frame.size() - Window.size();
        const QSize Least
            = Window.minimumSizeHint().expandedTo(Window.minimumSize()).expandedTo({ 1, 1 })
            + Margins;
        // Level with the controls' top where the page is tall enough.
        const int RightTop
            = Frame.height() <= Page.bottom() + 1 - Controls.top() ? Controls.top() : Page.top();
        const QRect Right(QPoint(Controls.right() + 1 + kGapPx, RightTop), Page.bottomRight());
        const QRect Below(QPoint(Page.left(), Controls.bottom() + 1 + kGapPx), Page.bottomRight());
        const auto Holds = [](QRect Area, QSize Size) {
            return Size.width() <= Area.width() && Size.height() <= Area.height();
        };
        const auto InSight = [&Frame](QRect Area) {
            return qint64(std::min(Frame.width(), Area.width()))
                * std::min(Frame.height(), Area.height());
        };
        QRect Area;
        if (Holds(Right, Frame.size()) || (!Holds(Below, Frame.size()) && Holds(Right, Least)))
            Area = Right;
        else if (Holds(Below, Frame.size()) || Holds(Below, Least))
            Area = Below;
        else
            Area = InSight(Right) >= InSight(Below) ? Right : Below;
        FitInto(Window, Area);
    }

    static constexpr const char* kPlacedProperty = "velmoraPlacedBesideControls";
    QPointer<QWidget> Main;
};

// The title bar that Qt draws on the page answers the mouse only: a touch on it moves the
// window, and a tap on its close button, the square at its right end, closes it.
class TTouchTitleBars : public QObject {
public:
    TTouchTitleBars() : QObject(qApp) { }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        const QEvent::Type Type = Event->type();
        if ((Type != QEvent::TouchBegin && Type != QEvent::TouchUpdate && Type != QEvent::TouchEnd
                && Type != QEvent::TouchCancel)
            || !Watched->isWindowType())
            return QObject::eventFilter(Watched, Event);
        const auto* Touch = static_cast<QTouchEvent*>(Event);
        if (Touch->points().isEmpty())
            return QObject::eventFilter(Watched, Event);
        const QPoint At = Touch->points().constFirst().globalPosition().toPoint();
        if (Type == QEvent::TouchBegin) {
            Dragged = nullptr;
            QWidget* Window = WidgetOf(static_cast<QWindow*>(Watched));
            const QRect Frame = Window ? Window->frameGeometry() : QRect();
            if (!Window || !Frame.contains(At) || At.y() >= Window->geometry().top())
                return QObject::eventFilter(Watched, Event);
            Dragged = Window;
            PressedAt = At;
            StartedAt = Window->pos();
            const int Bar = Window->geometry().top() - Frame.top();
            OnClose = At.x() > Frame.right() - Bar;
            return true;
        }
        if (!Dragged)
            return QObject::eventFilter(Watched, Event);
        const QPoint Moved = At - PressedAt;
        if (Type == QEvent::TouchUpdate) {
            if (Moved.manhattanLength() > kStillPx || !OnClose)
                Dragged->move(StartedAt + Moved);
        } else {
            if (Type == QEvent::TouchEnd && OnClose && Moved.manhattanLength() <= kStillPx)
                Dragged->close();
            Dragged = nullptr;
        }
        return true;
    }

private:
    static QWidget* WidgetOf(const QWindow* Window)
    {
        for (QWidget* Widget : QApplication::topLevelWidgets())
            if (Widget->windowHandle() == Window)
                return Widget;
        return nullptr;
    }

    // How far a tap may wander.
    static constexpr int kStillPx = 10;
    QPointer<QWidget> Dragged;
    QPoint PressedAt;
    QPoint StartedAt;
    bool OnClose = false;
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

void AnswerTouchOnTitleBars()
{
    qApp->installEventFilter(new TTouchTitleBars);
}

void PlaceWindowsBesideControls(QWidget& Main)
{
    qApp->installEventFilter(new TBesideControls(Main));
}
