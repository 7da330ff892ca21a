/*
 * Keeps the stack of shown dialogs. Push opens a dialog on top and rolls out the one it covers, or
 * queues it behind one that refuses cover. Close takes a dialog out, keeps it in the leaving list
 * while it rolls out and reopens the new front. Every list change ends in Hold_While_Shown, which
 * holds the cursor and freezes a running level while any dialog is listed.
 */
#include "game/dialogs/S_DialogsManager.h"

#include "engine/core/Log.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/DrawnCursor.h"
#include "engine/input/Input.h"
#include "game/airport/Airport.h"
#include "game/dialogs/Dialog.h"
#include "game/services/GameServices.h"

#include <algorithm>

void S_DialogsManager::Solve_Dependencies()
{
    Log::Get().Print("S_DialogsManager::Solve_Dependencies()\n");
    // It holds the game's cursor and reads its input: it goes before them.
    GameServices::Get().Solve_Dependencies();
    S_Input::Solve_Dependencies();
    S_Input::Prepare_Holder();
    Prepare_Holder();
}

S_DialogsManager::~S_DialogsManager()
{
    Clear();
}

void S_DialogsManager::Clear()
{
    mDialogs.clear();
    mLeaving.clear();
    // With the list now empty, this releases the held cursor and unfreezes a frozen airport before
    // mAirport is forgotten.
    Hold_While_Shown();
    mAirport = nullptr;
}

bool S_DialogsManager::Contains(const Dialog& dialog) const
{
    return std::find(mDialogs.begin(), mDialogs.end(), &dialog) != mDialogs.end();
}

void S_DialogsManager::Push(Dialog& dialog)
{
    if (Contains(dialog))
        return;
    // A dialog pushed again while still rolling out leaves the leaving list, so it is updated and
    // drawn only once.
    std::erase(mLeaving, &dialog);
    if (mDialogs.empty()) {
        mDialogs.push_front(&dialog);
        Hold_While_Shown();
        dialog.Open();
        return;
    }
    Dialog& top = *mDialogs.front();
    if (!top.Accepts_Cover()) {
        // The new dialog is queued at the back without opening; it opens once the dialogs in front
        // of it have closed.
        mDialogs.push_back(&dialog);
        return;
    }
    // The list was already non-empty, so the cursor hold and the freeze need no change here.
    top.Begin_Close();
    mDialogs.push_front(&dialog);
    dialog.Open();
}

void S_DialogsManager::Close(Dialog& dialog)
{
    const auto at = std::find(mDialogs.begin(), mDialogs.end(), &dialog);
    if (at == mDialogs.end())
        return;
    const bool was_top = at == mDialogs.begin();
    mDialogs.erase(at);
    // A waiting dialog never opened: it has nothing to roll out.
    if (dialog.Is_Alive()) {
        if (dialog.Get_State() != Dialog::Closing_State)
            dialog.Begin_Close();
        mLeaving.push_back(&dialog);
    }
    // Only taking out the top dialog opens the next one; taking out a covered or waiting dialog
    // leaves the top as it is.
    if (was_top && !mDialogs.empty())
        Open_Front();
    Hold_While_Shown();
}

void S_DialogsManager::Open_Front()
{
    Dialog& front = *mDialogs.front();
    // A dialog reopened while still rolling out leaves the leaving list first.
    std::erase(mLeaving, &front);
    front.Open();
}

void S_DialogsManager::Hold_While_Shown()
{
    const bool shown = !mDialogs.empty();
    if (shown && !mHeldCursor) {
        mHeldCursor = mCursor ? mCursor : GameServices::Get().Get_Cursor();
        if (mHeldCursor)
            mHeldCursor->Load();
    } else if (!shown && mHeldCursor) {
        mHeldCursor->Release();
        mHeldCursor = nullptr;
    }
    // Dialogs do not pause the game by themselves; one over a level in
    // progress stops the level until the last dialog is gone.
    if (shown && !mFrozenAirport && mAirport && mAirport->Get_State() != Airport::No_Level) {
        mFrozenAirport = mAirport;
        mFrozenAirport->Freeze();
    } else if (!shown && mFrozenAirport) {
        mFrozenAirport->Unfreeze();
        mFrozenAirport = nullptr;
    }
}

void S_DialogsManager::Update(float seconds)
{
    // A widget's action may push, close or rebuild dialogs: update the ones
    // there were when the frame began.
    std::vector<Dialog*> updating(mDialogs.begin(), mDialogs.end());
    // Leaving dialogs are updated after the listed ones, so their roll-out goes on.
    updating.insert(updating.end(), mLeaving.begin(), mLeaving.end());
    for (Dialog* dialog : updating)
        dialog->Update(seconds);
    // A leaving dialog that has finished closing is dropped once the frame's updates are done.
    std::erase_if(mLeaving, [](const Dialog* dialog) { return !dialog->Is_Alive(); });
    if (Is_Shown()) {
        Point_Cursor();
        // A frame with only leaving dialogs lets the input through to the scenes.
        Take_Leftover_Input();
    }
}

void S_DialogsManager::Point_Cursor()
{
    const bool pointing = mDialogs.front()->Is_Pointed_At();
    if (Screen* screen = GameServices::Get().Get_Screen())
        screen->Set_Cursor(pointing ? CURSOR_HAND : CURSOR_ARROW);
    if (!mHeldCursor)
        return;
    mHeldCursor->Set_Hover_Level(pointing ? 1.0f : 0.0f);
    if (pointing)
        mHeldCursor->Mark_Click_Hit();
}

void S_DialogsManager::Take_Leftover_Input()
{
    S_Input& input = *S_Input::Get_Instance();
    // ANY takes every click and key stroke left this frame, so nothing under the dialogs reads
    // them.
    input.Get_Mouse().Take_Button_Click(MOUSE_BUTTON_ANY);
    input.Get_Keyboard().Take_Key_Stroke(KEY_ANY);
}

void S_DialogsManager::Draw()
{
    // Leaving dialogs draw first, under the list; the list then draws from back to front, so the
    // top dialog is drawn last.
    for (Dialog* dialog : mLeaving)
        dialog->Draw();
    for (auto at = mDialogs.rbegin(); at != mDialogs.rend(); ++at)
        (*at)->Draw();
}

std::optional<DialogControl> S_DialogsManager::Find_Control(const std::string& id) const
{
    // The front is searched first, so the top dialog's control wins when two dialogs share an id.
    for (const Dialog* dialog : mDialogs) {
        if (std::optional<DialogControl> control = dialog->Find_Control(id))
            return control;
    }
    return std::nullopt;
}
