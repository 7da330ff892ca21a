#pragma once

#include "engine/core/math/Vector2.h"
#include "game/airport/ClickClassifier.h"
#include "game/airport/ClickInput.h"

#include <functional>
#include <string>

class Airport;
class Airplane;
class Archive;
class Place;

// Turns the player's clicks on a running level into what they mean: pausing,
// pressing buttons, selecting airplanes and sending the selected one to the
// places, rerouting it and cancelling its orders. It also keeps the hover
// highlights and the hand cursor up to date. One playing frame at a time.
class AirportClicks
{
public:
    // Where the click sounds go (id, x on the screen for the panning); the
    // game's effects line unless a test listens in.
    using Sound_Player = std::function<void(const std::string& id, float x)>;

    // Airplanes within this distance of the mouse (vertically stretched,
    // see Distance_To) can be picked.
    static constexpr float Pick_Radius = 35.0f;
    // A thought bubble this far open can be clicked for its airplane, within
    // this many pixels each way of its centre.
    static constexpr float Bubble_Open_Enough = 0.6f;
    static constexpr int Bubble_Half_Width = 27;
    static constexpr int Bubble_Half_Height = 23;

    explicit AirportClicks(Airport& airport);

    // The level's step: the double-click window runs.
    void Advance(float step) { mClassifier.Advance(step); }
    // One playing frame's input.
    void Handle(const ClickInput& input);

    void Set_Sound_Player(Sound_Player player) { mPlaySound = std::move(player); }
    // Whether the pointer showed the hand in the last frame handled.
    bool Shows_Hand() const { return mHand; }
    const ClickClassifier& Get_Classifier() const { return mClassifier; }

    // The click state is part of a saved level.
    void Serialize(Archive& archive);

    // How far the mouse is from an airplane at `position` for picking: the
    // body stands a little left of and above the position, and the hit
    // area is flatter than it is wide.
    static float Distance_To(const Vector2f& position, const Vector2i& mouse);

private:
    // Each step answers true when it took the click (handling ends).
    bool Pause_If_Asked(const ClickInput& input);
    void Clear_Hover();
    void Offer_Click();
    bool Offer_To_First_List();
    void Handle_Airplane(Airplane& airplane);
    bool Handle_Place(Airplane& selected);
    bool Offer_To_Other_Lists();
    void Cancel_On_Empty_Ground();

    Airplane* Pick_Airplane() const;
    bool Is_Candidate(const Airplane& airplane, bool bubble_clicking) const;
    Place* Place_Under_Mouse() const;
    void Put_Marker(bool accepted);
    void Play(const std::string& id);
    void Show_Hand() { mHand = true; }
    void Update_Cursor();

    Airport& mAirport;
    ClickClassifier mClassifier;
    Sound_Player mPlaySound;
    bool mWasActive = true;

    // This frame's input and its meaning while it is handled.
    Vector2i mMouse{0, 0};
    ClickClassifier::Click mClick = ClickClassifier::None;
    bool mHand = false;
};
