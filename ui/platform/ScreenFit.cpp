// SPDX-License-Identifier: GPL-3.0-or-later
// One rule for every platform the program places windows on. Where the window system places
// them itself (a Wayland compositor ignores a client's move) the moves do nothing, and in a
// browser the main window fills the page, so its frame always fits.
#include "ScreenFit.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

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

constexpr Qt::WindowStates kPlacedByTheSystem
    = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

class TScreenFitter final : public QObject {
public:
    TScreenFitter(QWidget& Window, bool MayShrink)
        : QObject(&Window), MayShrink(MayShrink), Margins(FrameMargins(Window))
    {
        Window.installEventFilter(this);
    }

    void Fit()
    {
        auto& Window = *static_cast<QWidget*>(parent());
        Margins = FrameMargins(Window);
        const QScreen* Shown = Window.screen();
        if (!Window.isWindow() || !Shown || (Window.windowState() & kPlacedByTheSystem))
            return;
        const QRect Area = Shown->availableGeometry();
        if (MayShrink) {
            const QSize Client = FittedClientSize(Window.size(), Margins, Area);
            if (Client != Window.size()) {
                // Below what its layout asks for, where the screen has no more room.
                Window.setMinimumSize(Window.minimumSize().boundedTo(Client).expandedTo({ 1, 1 }));
                Window.resize(Client);
            }
        }
        const QRect Frame(Window.frameGeometry().topLeft(), Window.size() + Margins);
        QRect Controls = Window.childrenRect();
        if (Controls.isEmpty())
            Controls = Window.rect();
        Controls.translate(Window.geometry().topLeft());
        const QPoint To = FittedFramePosition(Frame, Area, Controls);
        if (To != Frame.topLeft())
            Window.move(To);
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Watched != parent())
            return false;
        switch (Event->type()) {
        // A window without a place of its own (a dialog) is placed by its own show event, which
        // comes after this filter: the fit follows that.
        case QEvent::Show:
            if (static_cast<QWidget*>(parent())->testAttribute(Qt::WA_Moved))
                Fit();
            else
                QMetaObject::invokeMethod(this, &TScreenFitter::Fit, Qt::QueuedConnection);
            break;
        // A window manager that frames the window moves its client area by the frame's
        // margins and tells them; a user's drag leaves them as they are.
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            if (static_cast<QWidget*>(parent())->isVisible()
                && FrameMargins(*static_cast<QWidget*>(parent())) != Margins)
                Fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static QSize FrameMargins(const QWidget& Window)
    {
        return Window.frameGeometry().size() - Window.size();
    }

    bool MayShrink;
    QSize Margins;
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
