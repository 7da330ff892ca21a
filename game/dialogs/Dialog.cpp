/*
 * Base of the game's dialogs. It owns a list of widgets, animates the roll in and out through the
 * Closed, Opening, Open and Closing states, and forwards update and draw to the widgets while not
 * closed. Show and Close hand the dialog to the dialogs manager. Widgets removed by Clear wait in
 * a retired list until no widget update is running, so a widget's action may rebuild its own
 * dialog.
 */
#include "game/dialogs/Dialog.h"

#include "engine/core/math/Box2.h"
#include "game/dialogs/DialogArt.h"
#include "game/dialogs/S_DialogsManager.h"
#include "game/dialogs/Widget.h"
#include "game/dialogs/widgets/BackBox.h"
#include "game/dialogs/widgets/CloseButton.h"
#include "game/dialogs/widgets/TextBox.h"
#include "game/services/GameServices.h"

#include <algorithm>

namespace {

// Progress per second of the roll in and out.
constexpr float kRollRate = 3.0f;

// The roll at progress p: grows from three-quarter size with an overshoot,
// unfolds vertically, leans (right while opening, left while closing) and
// fades.
Transform Roll_Transform(float p, bool opening)
{
    Transform t;
    // k = 1 + (2.5p - 2p² - 0.5) / 2: it is 0.75 at p = 0, peaks at about 1.14 at p = 0.625, and
    // is 1 at p = 1.
    const float k = (2.5f * p - 2.0f * p * p + 0.5f - 1.0f) * 0.5f + 1.0f;
    t.Scale(k, k);
    t.Scale(1.0f, p);
    t.Shear(opening ? 0.75f * (1.0f - p) : 0.75f * (p - 1.0f), 0.0f);
    // A second scale from 0.75 to 1, so the combined size at p = 0 is 0.5625.
    const float m = 0.25f * p + 0.75f;
    t.Scale(m, m);
    t.Modulate_Transparency(p);
    t.Move(Dialog::kCentreX, Dialog::kCentreY);
    return t;
}

} // namespace

Dialog::Dialog() = default;
Dialog::~Dialog() = default;

void Dialog::Update(float seconds)
{
    Animate(seconds);
    if (mState != Closed_State)
        Update_Widgets(seconds);
}

void Dialog::Animate(float seconds)
{
    if (mState == Opening_State) {
        mFastClock += 10.0f * seconds;
        mSlowClock += seconds;
        mProgress = std::min(mProgress + kRollRate * seconds, 1.0f);
        if (mProgress >= 1.0f) {
            mState = Open_State;
            // Once open, the transform is only the move to the centre, with no leftover from the
            // roll.
            mTransform.Set_Identity();
            mTransform.Move(kCentreX, kCentreY);
        } else {
            mTransform = Roll_Transform(mProgress, true);
        }
    } else if (mState == Closing_State) {
        mProgress = std::max(mProgress - kRollRate * seconds, 0.0f);
        mTransform = Roll_Transform(mProgress, false);
        if (mProgress <= 0.0f) {
            // Widgets are told of the close only when the roll-out has finished.
            for (const auto& widget : mWidgets)
                widget->On_Closed();
            mState = Closed_State;
        }
    }
}

void Dialog::Update_Widgets(float seconds)
{
    ++mUpdateDepth;
    // Clear bumps the generation, so the loop stops once a widget's update clears the dialog,
    // rather than updating widgets that were replaced.
    const unsigned generation = mGeneration;
    // By index: an action may add widgets, which then run this frame too.
    for (std::size_t i = 0; i < mWidgets.size() && generation == mGeneration; ++i)
        mWidgets[i]->Update(seconds);
    // Retired widgets are freed only when the outermost update ends, since one of them may still
    // be inside its Update further up the stack.
    if (--mUpdateDepth == 0)
        mRetired.clear();
}

void Dialog::Draw()
{
    if (mState == Closed_State)
        return;
    for (const auto& widget : mWidgets)
        widget->Draw();
}

void Dialog::Open()
{
    GameServices::Get().Play_Effect("SOUNDS.DIALOG_ROLL");
    mProgress = 0.0f;
    mState = Opening_State;
    for (const auto& widget : mWidgets)
        widget->Reset();
    // Sets the first roll transform before the dialog is drawn.
    Update(0.0f);
}

void Dialog::Begin_Close()
{
    mState = Closing_State;
    mProgress = 1.0f;
}

void Dialog::Show()
{
    S_DialogsManager::Get_Instance()->Push(*this);
}

void Dialog::Close()
{
    // A dialog waiting behind one that refused cover is closed too: it
    // leaves the list without ever showing.
    S_DialogsManager& dialogs = *S_DialogsManager::Get_Instance();
    if (mState != Closed_State || dialogs.Contains(*this))
        dialogs.Close(*this);
}

Widget& Dialog::Add(std::unique_ptr<Widget> widget)
{
    Widget& added = *widget;
    added.Set_Dialog(this);
    mWidgets.push_back(std::move(widget));
    if (mState != Closed_State) {
        // A widget added while on screen is reset and given a zero-length update, so it is ready
        // before its first draw, as Open does for the rest.
        added.Reset();
        added.Update(0.0f);
    }
    return added;
}

void Dialog::Clear()
{
    ++mGeneration;
    for (auto& widget : mWidgets)
        mRetired.push_back(std::move(widget));
    mWidgets.clear();
    if (mUpdateDepth == 0)
        mRetired.clear();
}

void Dialog::Show_Message(const std::u16string& text, int width, int height)
{
    Clear();
    Add_New<BackBox>(0.0f, 0.0f, width, height);
    // The text box fills the back box less 10 pixels on each side: a 400 by 200 box gives a text
    // box from (-190, -90) to (190, 90).
    const int half_width = (width - 20) / 2;
    const int half_height = (height - 20) / 2;
    Add_New<TextBox>(Box2i(-half_width, -half_height, half_width, half_height), text, DialogArt::kWhiteFont,
                     H_CENTER, V_CENTER);
    // The close button sits 30 pixels above the bottom edge and 20 pixels in from each side.
    Add_New<CloseButton>(0.0f, static_cast<float>(height / 2 - 30), "CLOSE", width - 40);
    Show();
}

void Dialog::Show_Message(const std::string& text_id, int width, int height)
{
    Show_Message(DialogArt::Text(text_id), width, height);
}

bool Dialog::Is_Pointed_At() const
{
    // True if any widget reports the pointer over it.
    return std::any_of(mWidgets.begin(), mWidgets.end(), [](const auto& widget) { return widget->Is_Pointed_At(); });
}

std::optional<DialogControl> Dialog::Find_Control(const std::string& id) const
{
    for (const auto& widget : mWidgets) {
        if (std::optional<DialogControl> control = widget->Find_Control(id))
            return control;
    }
    return std::nullopt;
}
