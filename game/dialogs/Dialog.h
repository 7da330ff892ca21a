#pragma once

#include "engine/core/math/Transform.h"
#include "game/dialogs/DialogControl.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class Widget;

// A modal window built from widgets: an option panel, a message, a
// confirmation, a report. Its owner makes it once and keeps it; Show puts
// it on the dialogs manager, which rolls it in (a third of a second: it
// grows from three-quarter size with a slight overshoot, unfolds, leans and
// fades in, centred on (400, 300)) and out again when it closes.
//
// Widgets are owned by the dialog, drawn and updated in the order they were
// added. Only the widgets of an open dialog react to the player.
class Dialog
{
public:
    enum State { Opening_State = 0, Open_State = 1, Closing_State = 2, Closed_State = 3 };

    static constexpr float kCentreX = 400.0f;
    static constexpr float kCentreY = 300.0f;

    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // The roll in or out, then the widgets (unless closed).
    virtual void Update(float seconds);
    // Every widget, unless closed.
    virtual void Draw();
    virtual bool Is_Alive() const { return mState != Closed_State; }
    // Called by the manager when this dialog becomes the top one.
    virtual void Open();
    // Starts rolling out.
    virtual void Begin_Close();
    // Whether another dialog may be pushed over this one; when not, the
    // other waits until this one has closed.
    virtual bool Accepts_Cover() const { return true; }
    // Onto the dialogs manager; nothing when it is there already.
    virtual void Show();
    // Asks the manager to close it (or to drop it while it waits).
    virtual void Close();

    // Appends a widget; the dialog owns it. A widget added while the dialog
    // is shown starts at once (Reset, Update(0)).
    Widget& Add(std::unique_ptr<Widget> widget);
    template <class W, class... Args>
    W& Add_New(Args&&... args)
    {
        return static_cast<W&>(Add(std::make_unique<W>(std::forward<Args>(args)...)));
    }
    // Deletes every widget. Safe from a widget's own action: the widgets
    // live until the dialog's update is over, and no later one is updated.
    void Clear();
    // Replaces the widgets by a message: a back box of width x height, the
    // text wrapped inside it and a Close button at its foot; then shows it.
    void Show_Message(const std::u16string& text, int width, int height);
    // The same with the language's text of `text_id`.
    void Show_Message(const std::string& text_id, int width, int height);

    // Whether the pointer is over a widget a click would work.
    bool Is_Pointed_At() const;
    // The control of `id` among the widgets (the first that has it).
    std::optional<DialogControl> Find_Control(const std::string& id) const;

    State Get_State() const { return mState; }
    float Get_Progress() const { return mProgress; }
    const Transform& Get_Transform() const { return mTransform; }
    // Two clocks for effects of derived dialogs, running while the dialog
    // opens: 10 and 1 per second.
    float Get_Fast_Clock() const { return mFastClock; }
    float Get_Slow_Clock() const { return mSlowClock; }
    std::size_t Get_Widget_Count() const { return mWidgets.size(); }

protected:
    Dialog();

private:
    void Animate(float seconds);
    void Update_Widgets(float seconds);

    Transform mTransform;
    float mProgress = 0.0f;
    State mState = Closed_State;
    float mFastClock = 0.0f;
    float mSlowClock = 0.0f;
    std::vector<std::unique_ptr<Widget>> mWidgets;
    // Widgets cleared while the widgets were updating: a widget whose action
    // cleared them is still running. They go when the update is over.
    std::vector<std::unique_ptr<Widget>> mRetired;
    int mUpdateDepth = 0;
    // Counts Clear calls, so an update stops at the widgets it started with.
    unsigned mGeneration = 0;
};
