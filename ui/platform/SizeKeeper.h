// Decides what a change of the window's size or state means: whether the window really entered
// or left the maximised state (the screen is blanked then), and whether a size the window
// manager or the user chose is undone by asking for the designed size again.
// Sizes are client sizes in pixels. The keeper only decides; the window acts.
#pragma once

#include <QSize>

#include <optional>

class TSizeKeeper {
public:
    // How often a size that is not the designed one is undone before it is accepted: a window
    // manager that answers every request with a size of its own is not argued with.
    static constexpr int kMaxSnapBacks = 3;
    // How often an unanswered request is repeated (the manager ignores requests while the user
    // still drags the frame).
    static constexpr int kMaxUnanswered = 20;
    // How many settles a held mouse button postpones a snap-back (a button the toolkit never
    // saw released must not postpone it for ever).
    static constexpr int kMaxHeldWaits = 200;

    // What the window system shows once its configure has settled.
    struct TLook {
        QSize ClientSize;
        bool StateMaximised = false; // maximised or full screen, as the window state says
        bool Minimised = false;
        bool FillsAvailable = false; // the frame covers the screen's available area
        bool PointerHeld = false; // a mouse button is down: the user may still drag the frame
    };

    struct TDecision {
        bool Blank = false; // the window entered or left the maximised state
        std::optional<QSize> ResizeTo; // ask for this client size, then settle again
        bool SettleAgain = false; // nothing to do yet: look again a little later
    };

    explicit TSizeKeeper(QSize Designed) : Designed(Designed) { }

    // A window state change; returns whether the window entered or left the maximised state.
    bool StateChanged(bool StateMaximised, bool Minimised);
    // Any new client size that the window system reported.
    void SizeReported() { AwaitingAnswer = false; }
    // The configure has settled: what to do now.
    TDecision Settled(const TLook& Now);

    bool Maximised() const { return IsMaximised; }

private:
    void ForgetRefusals();

    QSize Designed;
    bool IsMaximised = false;
    // Once the window state has said "maximised", it is trusted; before that, a window that
    // fills the screen counts as maximised (some managers never set the state).
    bool StateTellsMaximise = false;
    std::optional<QSize> Refused;
    int SnapBacks = 0;
    bool AwaitingAnswer = false;
    int Unanswered = 0;
    int HeldWaits = 0;
};
