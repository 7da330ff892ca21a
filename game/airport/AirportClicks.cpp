#include "game/airport/AirportClicks.h"

#include "engine/core/archive/Archive.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/input/DrawnCursor.h"
#include "engine/input/InputCodes.h"
#include "game/actors/Airplane.h"
#include "game/actors/Place.h"
#include "game/airport/Airport.h"
#include "game/hud/ClickMarker.h"
#include "game/services/GameServices.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// The pick point sits this far from the airplane's position (its body is
// drawn up and to the left of the point it stands on), and vertical
// distances count a little more than horizontal ones.
constexpr float Pick_Offset_X = 2.0f;
constexpr float Pick_Offset_Y = 30.0f;
constexpr float Pick_Vertical_Weight = 1.2f;

void Play_On_Effects_Line(const std::string& id, float x)
{
    GameServices::Get().Play_Effect(id, x);
}

} // namespace

AirportClicks::AirportClicks(Airport& airport) : mAirport(airport), mPlaySound(&Play_On_Effects_Line)
{
}

void AirportClicks::Serialize(Archive& archive)
{
    mClassifier.Serialize(archive);
}

float AirportClicks::Distance_To(const Vector2f& position, const Vector2i& mouse)
{
    const float dx = position.x - static_cast<float>(mouse.x) - Pick_Offset_X;
    const float dy = Pick_Vertical_Weight * (position.y - static_cast<float>(mouse.y) - Pick_Offset_Y);
    return std::sqrt(dx * dx + dy * dy);
}

void AirportClicks::Handle(const ClickInput& input)
{
    mMouse = input.mouse;
    mHand = false;
    mClick = ClickClassifier::None;
    if (Pause_If_Asked(input)) {
        Clear_Hover();
        Update_Cursor();
        return;
    }
    mClick = mClassifier.Classify(input.mouse, input.left_press, input.native_double, input.double_click_time);
    Clear_Hover();
    Offer_Click();
    Update_Cursor();
}

// From the top down: buttons, airplanes, places (for the selected
// airplane), gifts and scenery, and last the empty ground.
void AirportClicks::Offer_Click()
{
    if (Offer_To_First_List())
        return;
    if (Airplane* picked = Pick_Airplane()) {
        Handle_Airplane(*picked);
        return;
    }
    Airplane* selected = mAirport.Get_Selected_Airplane();
    if (selected && Handle_Place(*selected))
        return;
    if (Offer_To_Other_Lists())
        return;
    Cancel_On_Empty_Ground();
}

// Space pauses; so does the window losing the focus, once per loss. While
// the window is away nothing on the field is hovered or clicked.
bool AirportClicks::Pause_If_Asked(const ClickInput& input)
{
    const bool focus_lost = mWasActive && !input.window_active;
    mWasActive = input.window_active;
    if (input.space_pressed || focus_lost)
        mAirport.Open_Pause_Overlay();
    return input.space_pressed || !input.window_active;
}

void AirportClicks::Clear_Hover()
{
    for (Place* place : mAirport.Get_Places())
        place->Set_Hovered(false);
    for (Airplane* airplane : mAirport.Get_Airplanes())
        airplane->Set_Hovered(false);
    for (int list = 0; list < Airport::Interface_List_Count; ++list)
        for (InterfaceItem* item : mAirport.Get_Interface_List(list))
            item->Set_Hover(false);
}

// Buttons float over the field: the first one under the mouse takes the
// hover and the click before anything on the ground can.
bool AirportClicks::Offer_To_First_List()
{
    const std::vector<InterfaceItem*>& items = mAirport.Get_Interface_List(0);
    for (InterfaceItem* item : items) {
        if (!item->Is_Enabled() || !item->Get_Rect().Contains(mMouse))
            continue;
        item->Set_Hover(true);
        Show_Hand();
        // A click may change the list (a bonus spawning its items): the
        // loop ends here anyway.
        if (mClick != ClickClassifier::None)
            item->Click();
        return true;
    }
    return false;
}

Airplane* AirportClicks::Pick_Airplane() const
{
    const bool bubble_clicking = GameServices::Get().Uses_Bubble_Clicking();
    Airplane* picked = nullptr;
    for (Airplane* airplane : mAirport.Get_Airplanes())
        if (Is_Candidate(*airplane, bubble_clicking) && (!picked || airplane->Get_Z() > picked->Get_Z()))
            picked = airplane;
    return picked;
}

bool AirportClicks::Is_Candidate(const Airplane& airplane, bool bubble_clicking) const
{
    if (Distance_To(airplane.Get_Position(), mMouse) < Pick_Radius)
        return true;
    if (!bubble_clicking || airplane.Get_Bubble_Amount() <= Bubble_Open_Enough)
        return false;
    const Vector2f& centre = airplane.Get_Bubble_Centre();
    return std::fabs(static_cast<float>(mMouse.x) - centre.x) <= static_cast<float>(Bubble_Half_Width) &&
           std::fabs(static_cast<float>(mMouse.y) - centre.y) <= static_cast<float>(Bubble_Half_Height);
}

void AirportClicks::Handle_Airplane(Airplane& airplane)
{
    if (!airplane.Is_Selectable()) {
        // Busy airplanes cannot be picked: a click on one also drops the
        // selection, so the next click on a place sends nobody by mistake.
        if (mClick == ClickClassifier::Single) {
            Put_Marker(false);
            if (Airplane* selected = mAirport.Get_Selected_Airplane())
                mAirport.Drop_Selection(*selected);
            Play("SOUNDS.FORBIDDEN_CLICK");
        }
        return;
    }
    airplane.Set_Hovered(true);
    Show_Hand();
    if (mClick == ClickClassifier::None)
        return;
    mAirport.Select_Airplane(&airplane);
    airplane.Select();
    Play("SOUNDS.SELECT_PLANE");
    if (mClick == ClickClassifier::Double) {
        airplane.Cancel_Orders();
        Play("SOUNDS.QUEUE_CANCEL");
    }
}

// Places are only targets: without a selected airplane they are neither
// highlighted nor clicked.
bool AirportClicks::Handle_Place(Airplane& selected)
{
    Place* place = Place_Under_Mouse();
    if (!place)
        return false;
    place->Set_Hovered(true);
    Show_Hand();
    if (mClick == ClickClassifier::None)
        return true;
    if (mClick == ClickClassifier::Double) {
        selected.Reroute();
        Play("SOUNDS.REROUTING");
    }
    if (selected.Add_Order(*place)) {
        place->Set_Glow(selected);
        if (mClick == ClickClassifier::Single)
            Play("SOUNDS.PLACE_CLICK");
        Put_Marker(true);
    } else {
        Play("SOUNDS.FORBIDDEN_CLICK");
        Put_Marker(false);
    }
    return true;
}

// Places later in the list are drawn over earlier ones where their zones
// overlap, so the last one hit is the one the player sees.
Place* AirportClicks::Place_Under_Mouse() const
{
    const std::vector<Place*>& places = mAirport.Get_Places();
    for (auto it = places.rbegin(); it != places.rend(); ++it)
        if ((*it)->Contains_Point(mMouse))
            return *it;
    return nullptr;
}

// Gifts only show the hand; scenery also lights up. Without a click every
// item under the mouse shows it; a click goes to the first of them.
bool AirportClicks::Offer_To_Other_Lists()
{
    for (int list = 1; list < Airport::Interface_List_Count; ++list) {
        const bool highlights = list == 2;
        for (InterfaceItem* item : mAirport.Get_Interface_List(list)) {
            if (!item->Is_Enabled() || !item->Get_Rect().Contains(mMouse))
                continue;
            if (highlights)
                item->Set_Hover(true);
            Show_Hand();
            if (mClick != ClickClassifier::None) {
                item->Click();
                return true;
            }
        }
    }
    return false;
}

void AirportClicks::Cancel_On_Empty_Ground()
{
    Airplane* selected = mAirport.Get_Selected_Airplane();
    if (mClick != ClickClassifier::Double || !selected)
        return;
    selected->Cancel_Orders();
    Play("SOUNDS.QUEUE_CANCEL");
}

void AirportClicks::Put_Marker(bool accepted)
{
    const Vector2f at(static_cast<float>(mMouse.x), static_cast<float>(mMouse.y));
    mAirport.Add_Object(std::make_unique<ClickMarker>(accepted ? ClickMarker::Accepted : ClickMarker::Forbidden, at));
}

void AirportClicks::Play(const std::string& id)
{
    if (mPlaySound)
        mPlaySound(id, static_cast<float>(mMouse.x));
}

// The drawn pointer glows over anything clickable, and a click there sounds
// as a hit; the system pointer, when it shows, turns into the hand. Set
// every frame, so it lets go as soon as the mouse leaves.
void AirportClicks::Update_Cursor()
{
    GameServices& game = GameServices::Get();
    if (Screen* screen = game.Get_Screen())
        screen->Set_Cursor(mHand ? CURSOR_HAND : CURSOR_ARROW);
    DrawnCursor* cursor = game.Get_Cursor();
    if (!cursor)
        return;
    cursor->Set_Hover_Level(mHand ? 1.0f : 0.0f);
    if (mHand)
        cursor->Mark_Click_Hit();
}
