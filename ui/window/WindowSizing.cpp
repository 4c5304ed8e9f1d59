// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSizing.h"

#include "platform/WindowFrame.h"

#include <QScreen>
#include <QTimer>
#include <QWidget>

TWindowSizing::TWindowSizing(QWidget& Window, QSize ClientSize, std::function<void()> Blank)
    : Window(Window), Blank(std::move(Blank)), Frame(MakeWindowFrame(ClientSize)), Sizes(ClientSize)
{
    Settle = new QTimer(&Window);
    Settle->setObjectName(QStringLiteral("SizeSettle")); // the tests wait until it is idle
    Settle->setSingleShot(true);
    Settle->setInterval(kSettleMs);
    QObject::connect(Settle, &QTimer::timeout, &Window, [this] { Settled(); });
}

TWindowSizing::~TWindowSizing() = default;

void TWindowSizing::AskForFixedBorder()
{
    Frame->AskForFixedBorder(Window);
}

// The window system's sizes (a drag's in-between sizes, a maximise, the answer to a snap-back)
// count only once its configures have settled. The program's own resize calls have nothing to
// wait for.
void TWindowSizing::Resized(bool Spontaneous)
{
    Sizes.SizeReported();
    if (Spontaneous) {
        Settle->start();
        return;
    }
    Settle->stop();
    Settled(Window.size());
}

void TWindowSizing::StateChanged()
{
    const Qt::WindowStates State = Window.windowState();
    if (Sizes.StateChanged(
            State & (Qt::WindowMaximized | Qt::WindowFullScreen), State & Qt::WindowMinimized))
        EnteredOrLeftMaximised();
    Settle->start();
}

void TWindowSizing::Shown()
{
    if (FrameChecked || !Window.isWindow())
        return;
    FrameChecked = true;
    Frame->KeepMaximiseAvailable(Window);
}

void TWindowSizing::Settled(std::optional<QSize> RecordedSize)
{
    TSizeKeeper::TLook Now;
    const Qt::WindowStates State = Window.windowState();
    Now.ClientSize = RecordedSize ? *RecordedSize : Frame->ShownClientSize(Window);
    Now.StateMaximised = RecordedSize ? bool(State & (Qt::WindowMaximized | Qt::WindowFullScreen))
                                      : Frame->ShownMaximised(Window);
    Now.Minimised = State & Qt::WindowMinimized;
    Now.PointerHeld = !RecordedSize && Frame->PointerHeld();
    if (const QScreen* Shown = Window.screen()) {
        const QSize Free = Shown->availableGeometry().size() - Window.frameGeometry().size();
        Now.FillsAvailable = Free.width() <= kFillSlackPx && Free.height() <= kFillSlackPx;
    }
    const TSizeKeeper::TDecision Decision = Sizes.Settled(Now);
    if (Decision.Blank)
        EnteredOrLeftMaximised();
    if (Decision.SettleAgain)
        Settle->start();
    if (!Decision.ResizeTo)
        return;
    if (RecordedSize) {
        Window.resize(*Decision.ResizeTo);
        return;
    }
    Frame->RequestClientSize(Window, *Decision.ResizeTo);
    Settle->start();
}

// The screen keeps its place and size; only entering or leaving the maximised state blanks it.
void TWindowSizing::EnteredOrLeftMaximised()
{
    Frame->FollowMaximised(Window, Sizes.Maximised());
    Blank();
}
