#include "SizeKeeper.h"

bool TSizeKeeper::StateChanged(bool StateMaximised, bool Minimised)
{
    if (Minimised)
        return false;
    StateTellsMaximise = StateTellsMaximise || StateMaximised;
    if (StateMaximised == IsMaximised)
        return false;
    IsMaximised = StateMaximised;
    ForgetRefusals();
    return true;
}

TSizeKeeper::TDecision TSizeKeeper::Settled(const TLook& Now)
{
    TDecision Decision;
    if (Now.Minimised)
        return Decision;
    const bool FillsScreen
        = !StateTellsMaximise && Now.FillsAvailable && Now.ClientSize != Designed;
    const bool Maximised = Now.StateMaximised || FillsScreen;
    if (Maximised != IsMaximised) {
        IsMaximised = Maximised;
        Decision.Blank = true;
        ForgetRefusals();
    }
    if (IsMaximised || Now.ClientSize == Designed) {
        ForgetRefusals();
        return Decision;
    }
    // Managers answer a request during a drag with the dragged size again: wait for the drop.
    if (Now.PointerHeld && HeldWaits < kMaxHeldWaits) {
        ++HeldWaits;
        Decision.SettleAgain = true;
        return Decision;
    }
    HeldWaits = 0;
    if (AwaitingAnswer) {
        // Nothing came back since the last request: ask again, a bounded number of times.
        if (Unanswered < kMaxUnanswered) {
            ++Unanswered;
            Decision.ResizeTo = Designed;
        }
        return Decision;
    }
    // The manager answered a request with this same size, or keeps answering: accept it.
    if (Refused == Now.ClientSize || SnapBacks >= kMaxSnapBacks)
        return Decision;
    Refused = Now.ClientSize;
    ++SnapBacks;
    AwaitingAnswer = true;
    Unanswered = 0;
    Decision.ResizeTo = Designed;
    return Decision;
}

void TSizeKeeper::ForgetRefusals()
{
    Refused.reset();
    SnapBacks = 0;
    AwaitingAnswer = false;
    Unanswered = 0;
}
