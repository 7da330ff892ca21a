/*
 * Action marks a click pending and closes the dialog; On_Closed later runs the deferred action
 * once and clears the mark.
 */
#include "game/dialogs/widgets/DeferredButton.h"

#include "game/dialogs/Dialog.h"

void DeferredButton::Reset()
{
    Button::Reset();
    mPending = false;
}

void DeferredButton::Action()
{
    mPending = true;
    if (Dialog* dialog = Get_Dialog())
        dialog->Close();
}

void DeferredButton::On_Closed()
{
    if (!mPending)
        return;
    mPending = false;
    if (mDeferred)
        mDeferred();
}
