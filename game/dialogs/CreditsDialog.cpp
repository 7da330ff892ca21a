/*
 * A dialog showing a title over a credits roll. Show builds the widgets and restarts the roll from
 * the language text. Update and Draw run the roll only while the dialog is not closed, after its
 * widgets.
 */
#include "game/dialogs/CreditsDialog.h"

#include "engine/core/math/Box2.h"
#include "game/dialogs/DialogArt.h"
#include "game/dialogs/widgets/BackBox.h"
#include "game/dialogs/widgets/CloseButton.h"
#include "game/dialogs/widgets/Label.h"
#include "game/dialogs/widgets/Separator.h"

namespace {

constexpr float kRollSpeed = 40.0f;

} // namespace

void CreditsDialog::Show()
{
    // Calling Show again while on screen leaves the roll where it is.
    if (Get_State() != Closed_State)
        return;
    Build();
    // A fade of 0 starts fading in at once; the roll is draggable and moves at 40 pixels per
    // second.
    mRoller.Start(CreditsRoller::Read_Language_Credits(), Vector2f(0.0f, 0.0f), kRollSpeed, 0.0f, true);
    Dialog::Show();
}

void CreditsDialog::Build()
{
    Clear();
    Add_New<BackBox>(0.0f, 0.0f, kWidth, kHeight);
    Add_New<Label>(0.0f, -200.0f, DialogArt::Text("CREDITS_DIALOG.TITLE"), DialogArt::kMainFont, H_CENTER, V_BOTTOM);
    Add_New<Separator>(0.0f, -190.0f, 440);
    Add_New<CloseButton>(0.0f, 200.0f, "CLOSE", 440);
}

void CreditsDialog::Update(float seconds)
{
    Dialog::Update(seconds);
    if (Get_State() != Closed_State)
        mRoller.Update(seconds);
}

void CreditsDialog::Draw()
{
    Dialog::Draw();
    if (Get_State() != Closed_State)
        mRoller.Draw(Get_Transform());
}
