#pragma once

#include "game/dialogs/widgets/Button.h"

#include <functional>

// A button whose effect waits for its dialog to be gone: a click closes the
// dialog, and the deferred action runs once the roll out is over (so the
// next dialog or scene does not start under a dialog still on screen).
class DeferredButton : public Button
{
public:
    using Button::Button;

    void Reset() override;
    void On_Closed() override;
    void Action() override;

    void Set_Deferred_Action(std::function<void()> action) { mDeferred = std::move(action); }
    bool Is_Pending() const { return mPending; }

private:
    std::function<void()> mDeferred;
    bool mPending = false;
};
