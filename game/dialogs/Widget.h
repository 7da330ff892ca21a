#pragma once

#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "game/dialogs/DialogControl.h"

#include <optional>
#include <string>

class Dialog;
class Keyboard;
class Mouse;

// One part of a dialog: a picture, a text, a control. It sits at a position
// in dialog space (the dialog's centre is (0, 0)); its absolute transform
// is its own local transform times the dialog's, recomputed every update,
// and hit tests map the pointer back into widget space through its inverse.
//
// A widget may appear with an animation of its own: a wobble (it swells and
// settles while it fades in) or a plain fade.
class Widget
{
public:
    enum Appearance { None = 0, Wobbling = 1, Fading = 2, Shown = 3 };

    Widget(float x, float y) : mPosition(x, y) { mLocal.Move(x, y); }
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    // When the dialog opens: forget hover, drags and pending presses.
    virtual void Reset() {}
    // When the dialog has finished rolling out.
    virtual void On_Closed() {}
    virtual void Draw() {}
    // The appearance and the transforms; a derived widget calls this first.
    virtual void Update(float seconds);
    // The widget's primary effect (a click, a new value) and its second one
    // (a list's accept).
    virtual void Action() {}
    virtual void Secondary_Action() {}

    // The pointer is over a part of it that a click would work: the drawn
    // cursor glows then.
    virtual bool Is_Pointed_At() const { return false; }
    // The control of `id` if this widget holds it.
    virtual std::optional<DialogControl> Find_Control(const std::string& id) const;

    // Only from no appearance: Reset, then the first step of the animation.
    void Start_Wobble();
    void Start_Fade();

    void Set_Dialog(Dialog* dialog) { mDialog = dialog; }
    Dialog* Get_Dialog() const { return mDialog; }
    const Vector2f& Get_Position() const { return mPosition; }
    int Get_Appearance() const { return mAppearance; }
    const Transform& Get_Absolute_Transform() const { return mAbsolute; }

protected:
    // A point of widget space in frame pixels.
    Vector2f To_Frame(float x, float y) const;
    // The pointer in widget space; far away while the transform is flat.
    Vector2f Get_Mouse_Position() const;
    // Whether the dialog is open: widgets react to nothing else.
    bool Is_Dialog_Open() const;
    // The answer about a control of this widget centred at (x, y) of
    // widget space; `in_view` is false for a list row scrolled away.
    DialogControl Make_Control(bool enabled, float x, float y, bool in_view = true) const;
    // The absolute transform, faded to `opacity` on top of the dialog's.
    Transform With_Opacity(float opacity) const;
    static Mouse& Get_Mouse();
    static Keyboard& Get_Keyboard();

private:
    void Start_Appearance(Appearance appearance);
    void Update_Appearance(float seconds);

    Dialog* mDialog = nullptr;
    Vector2f mPosition;
    Transform mLocal;
    Transform mAbsolute;
    Transform mInverse;
    bool mInvertible = false;
    Appearance mAppearance = None;
    float mAppearanceProgress = 0.0f;
};
