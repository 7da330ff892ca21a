#pragma once

#include "engine/core/Service.h"
#include "game/dialogs/DialogControl.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class Airport;
class Dialog;
class DrawnCursor;

// The dialogs on screen. The front of the list is the top dialog, the one
// the player works with; a dialog pushed over one that accepts cover rolls
// that one out, and it rolls back in when the top one closes. A dialog
// pushed over one that refuses cover waits at the back of the list.
//
// While any dialog is shown the drawn cursor is held, and a level in
// progress under it is frozen. The dialogs read the input first after the
// developer console, and take every click and key stroke of the frame: what
// is under a dialog never reacts.
class S_DialogsManager : public Service<S_DialogsManager>
{
public:
    static void Solve_Dependencies();

    // See the class comment; nothing when the dialog is in the list already.
    void Push(Dialog& dialog);
    // Closes the top dialog; any other dialog in the list just leaves it.
    void Close(Dialog& dialog);

    // Once per frame, before anything else reads the input (but the console).
    void Update(float seconds);
    // Over the scenes: dialogs rolling out, then the list from back to top.
    void Draw();

    bool Is_Shown() const { return !mDialogs.empty(); }
    bool Contains(const Dialog& dialog) const;
    Dialog* Get_Top() const { return mDialogs.empty() ? nullptr : mDialogs.front(); }
    // The control of `id` on the top dialog, else on the others shown.
    std::optional<DialogControl> Find_Control(const std::string& id) const;

    // Forgets every dialog at once, without rolling out, and lets go of the
    // cursor and the airport: before the game deletes its dialogs at exit.
    void Clear();

    // The airport to freeze while a dialog is over a level (null: none).
    void Set_Airport(Airport* airport) { mAirport = airport; }
    // The cursor held while dialogs show; null: the game's.
    void Set_Cursor(DrawnCursor* cursor) { mCursor = cursor; }

private:
    friend class Service<S_DialogsManager>;
    S_DialogsManager() = default;
    ~S_DialogsManager();

    void Open_Front();
    // The cursor hold and the airport's freeze follow whether a dialog is
    // shown; every change of the list ends here.
    void Hold_While_Shown();
    void Take_Leftover_Input();
    // The pointer glows over what the top dialog lets the player click.
    void Point_Cursor();

    std::deque<Dialog*> mDialogs;
    // Out of the list, still rolling out.
    std::vector<Dialog*> mLeaving;
    Airport* mAirport = nullptr;
    DrawnCursor* mCursor = nullptr;
    // The cursor and the airport held now, so they are let go of as taken.
    DrawnCursor* mHeldCursor = nullptr;
    Airport* mFrozenAirport = nullptr;
};
