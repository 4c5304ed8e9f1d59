// SPDX-License-Identifier: GPL-3.0-or-later
// One rule for every platform the program places windows on. Where the window system places
// them itself (a Wayland compositor ignores a client's move) the moves do nothing, and in a
// browser the main window fills the page, so its frame always fits.
#include "ScreenFit.h"

#ifdef VELMORA_HAVE_XCB
#include "ScreenFitX11.h"
#endif

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Along one axis: where a frame of this length starts. Controls are given by their offset
// from the frame's start and their length.
int FittedStart(
    int Start, int Length, int AreaStart, int AreaLength, int ControlsFrom, int ControlsLength)
{
    const int AreaEnd = AreaStart + AreaLength;
    if (Length <= AreaLength)
        return std::clamp(Start, AreaStart, AreaEnd - Length);
    // From the first start at which the controls' leading edge is on the area to the last at
    // which their far edge is.
    const int First = AreaStart - ControlsFrom;
    const int Last = AreaEnd - (ControlsFrom + ControlsLength);
    // Controls longer than the area itself: their leading part shows.
    if (First > Last)
        return First;
    // The title bar's edge on the area where the controls allow, else as near as they do.
    return std::clamp(AreaStart, First, Last);
}

constexpr const char* kFitterName = "ScreenFitter";
constexpr const char* kScrollName = "ScreenFitScroll";
// An X11 window manager's framing comes as several configures, the first of them with the
// client area's place inside the frame for its place on the screen: the fit waits until they
// have settled.
constexpr int kSettleMs = 150;

constexpr Qt::WindowStates kPlacedByTheSystem
    = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// The margins of Window's frame: the window system's own word where it gives one, else Qt's.
QMargins FrameMargins(const QWidget& Window)
{
#ifdef VELMORA_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (const std::optional<QMargins> Stated = X11FrameMargins(Window))
            return *Stated;
#endif
    const QRect Client = Window.geometry();
    const QRect Frame = Window.frameGeometry();
    return { Client.left() - Frame.left(), Client.top() - Frame.top(),
        Frame.right() - Client.right(), Frame.bottom() - Client.bottom() };
}

QSize Added(const QMargins& Margins)
{
    return { Margins.left() + Margins.right(), Margins.top() + Margins.bottom() };
}

// Window's contents, laid out as they were, in a scroll area that fills it: for a window that
// needs more room than the screen has, rather than squeezing its texts.
void ScrollContents(QWidget& Window)
{
    QLayout* Rows = Window.layout();
    if (!Rows || Window.findChild<QScrollArea*>(QLatin1String(kScrollName)))
        return;
    auto* Contents = new QWidget;
    // Takes the layout and the widgets in it from Window.
    Contents->setLayout(Rows);
    auto* Scroll = new QScrollArea(&Window);
    Scroll->setObjectName(QLatin1String(kScrollName));
    Scroll->setFrameShape(QFrame::NoFrame);
    Scroll->setWidgetResizable(true);
    Scroll->setWidget(Contents);
    auto* Whole = new QVBoxLayout(&Window);
    Whole->setContentsMargins(0, 0, 0, 0);
    Whole->addWidget(Scroll);
    Scroll->show();
}

// Window's client area no larger than Area has room for inside a frame whose margins add
// Margins to it; its contents scroll where they need more.
void ShrinkInto(QWidget& Window, QSize Margins, QRect Area)
{
    const QSize Client = FittedClientSize(Window.size(), Margins, Area);
    if (Client == Window.size())
        return;
    const QSize Least = Window.minimumSizeHint();
    if (Least.width() > Client.width() || Least.height() > Client.height())
        ScrollContents(Window);
    Window.setMinimumSize(Window.minimumSize().boundedTo(Client).expandedTo({ 1, 1 }));
    Window.resize(Client);
}

class TScreenFitter final : public QObject {
public:
    TScreenFitter(QWidget& Window, bool MayShrink)
        : QObject(&Window), MayShrink(MayShrink), Margins(FrameMargins(Window))
    {
        Settle = new QTimer(this);
        Settle->setSingleShot(true);
        Settle->setInterval(kSettleMs);
        connect(Settle, &QTimer::timeout, this, &TScreenFitter::Fit);
        Window.installEventFilter(this);
    }

    void Fit()
    {
        QWidget& Window = Watched();
        Margins = FrameMargins(Window);
        const QScreen* Shown = Window.screen();
        if (!Window.isWindow() || !Shown || (Window.windowState() & kPlacedByTheSystem))
            return;
        const QRect Area = Shown->availableGeometry();
        if (MayShrink)
            ShrinkInto(Window, Added(Margins), Area);
        const QRect Client = Window.geometry();
        const QRect Frame = Client.marginsAdded(Margins);
        QRect Controls = Window.childrenRect();
        if (Controls.isEmpty())
            Controls = Window.rect();
        Controls.translate(Client.topLeft());
        const QPoint To = FittedFramePosition(Frame, Area, Controls);
        if (To == Frame.topLeft())
            return;
        // Qt moves the frame it knows of, whose margins may differ from those of the frame
        // shown: the client area goes where the frame shown puts it.
        const QPoint QtsMargins = Client.topLeft() - Window.frameGeometry().topLeft();
        Window.move(To + QPoint(Margins.left(), Margins.top()) - QtsMargins);
    }

    bool eventFilter(QObject* Object, QEvent* Event) override
    {
        if (Object != parent())
            return false;
        switch (Event->type()) {
        // A window without a place of its own (a dialog) is placed by its own show event, which
        // comes after this filter: the fit follows that.
        case QEvent::Show:
            WatchFrame();
            if (Watched().testAttribute(Qt::WA_Moved))
                Fit();
            else
                QMetaObject::invokeMethod(this, &TScreenFitter::Fit, Qt::QueuedConnection);
            break;
        // A window manager that frames the window moves its client area by the frame's
        // margins and tells them; a user's drag leaves them as they are.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (Watched().isVisible() && FrameMargins(Watched()) != Margins)
                Settle->start();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget& Watched() const { return *static_cast<QWidget*>(parent()); }

    // Where the window system tells the frame's margins by themselves, without a configure.
    void WatchFrame()
    {
        if (std::exchange(Watching, true))
            return;
#ifdef VELMORA_HAVE_XCB
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            WatchX11FrameMargins(Watched(), *this, [this] { Settle->start(); });
#endif
    }

    bool MayShrink;
    QMargins Margins;
    // Restarted by every configure that comes with new margins.
    QTimer* Settle = nullptr;
    bool Watching = false;
};

void InstallFitter(QWidget& Window, bool MayShrink)
{
    if (Window.findChild<QObject*>(QLatin1String(kFitterName), Qt::FindDirectChildrenOnly))
        return;
    auto* Fitter = new TScreenFitter(Window, MayShrink);
    Fitter->setObjectName(QLatin1String(kFitterName));
    if (Window.isVisible())
        Fitter->Fit();
}

} // namespace

QPoint FittedFramePosition(QRect Frame, QRect Available, QRect Controls)
{
    const QPoint From = Controls.topLeft() - Frame.topLeft();
    return { FittedStart(Frame.left(), Frame.width(), Available.left(), Available.width(), From.x(),
                 Controls.width()),
        FittedStart(Frame.top(), Frame.height(), Available.top(), Available.height(), From.y(),
            Controls.height()) };
}

QSize FittedClientSize(QSize Wanted, QSize Margins, QRect Available)
{
    return Wanted.boundedTo((Available.size() - Margins).expandedTo({ 1, 1 }));
}

void KeepOnScreen(QWidget& Window)
{
    InstallFitter(Window, false);
}

void FitOnScreen(QWidget& Window)
{
    InstallFitter(Window, true);
}

void FitInto(QWidget& Window, QRect Area)
{
    const QMargins Margins = FrameMargins(Window);
    ShrinkInto(Window, Added(Margins), Area);
    const QPoint QtsMargins = Window.geometry().topLeft() - Window.frameGeometry().topLeft();
    Window.move(Area.topLeft() + QPoint(Margins.left(), Margins.top()) - QtsMargins);
}
