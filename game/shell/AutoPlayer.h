#pragma once

#include "engine/core/math/Vector2.h"
#include "game/shell/ClickPacer.h"

#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

class Airplane;
class Airport;
class Place;
class ScriptedInputSource;

// A built-in player for unattended runs (--autoplay): it watches the field
// and plays the running level through the mouse, the way a person does. It
// moves the pointer to an airplane and clicks it, then clicks the places it
// should go to; the airport turns those clicks into orders by its own rules.
// It reads what a player can see (airplanes, their moods and needs, which
// runway and gate are taken, the gates' colour streaks) and never touches
// the rules itself. It takes a moment between clicks, as a person does, and
// draws its own random numbers, so a recording of its play replays the same.
class AutoPlayer
{
public:
    // Seconds between two presses: a quick player, not a machine.
    static constexpr float Min_Reaction = 0.2f;
    static constexpr float Max_Reaction = 0.3f;
    // How fast the pointer travels, pixels per second.
    static constexpr float Mouse_Speed = 1800.0f;
    // A plan that has not been carried out by then is thought over again.
    static constexpr float Plan_Timeout = 3.0f;
    // An airplane whose order was refused is left alone this long.
    static constexpr float Refusal_Pause = 2.0f;

    // The player pushes its mouse into `input`, which the game must read
    // (S_Input::Set_Source) after each Update. `seed` seeds its own random
    // numbers (reaction times, where exactly it clicks, ties).
    AutoPlayer(Airport& airport, ScriptedInputSource& input, unsigned seed);

    // Once per frame, before the game reads its input: what the player does
    // with the mouse in this frame.
    void Update(float step);

    // The level is about to be saved and read straight back (the developers'
    // test mode): every airplane and place comes back as a new object at the
    // same position of the airport's lists. The player notes its own by
    // position before, and takes up the new objects after.
    void Before_Reload();
    void After_Reload();

private:
    // The player's airplanes and places by their positions in the airport's
    // lists (-1: none) while the level is reloaded.
    struct Positions
    {
        int plan_airplane = -1;
        std::vector<int> plan_places;
        int pending_place = -1;
        std::vector<std::pair<int, float>> pauses;
        std::vector<int> mapped_places;
        std::vector<std::pair<int, std::vector<Vector2i>>> place_points;
    };

    // One airplane and the places to send it to, clicked in turn.
    struct Plan
    {
        Airplane* airplane = nullptr;
        std::vector<Place*> places;
        size_t next = 0;
        bool selected = false;
        float age = 0.0f;
    };
    // What the last press should have done, looked at in the next frame.
    enum class Pending
    {
        Nothing,
        Selection,
        Order,
    };

    bool Can_Play() const;
    void Release_Button();
    void Note_Level_End();
    void Look_At_Last_Press();
    void Drop_Plan(bool refused);
    bool Plan_Still_Holds();
    void Choose_Plan();
    std::vector<Place*> Orders_For(Airplane& airplane);
    Place* Choose_Runway(Airplane& airplane);
    Place* Choose_Gate(Airplane& airplane);
    Place* Least_Claimed(int place_type, Airplane& airplane);
    int Claims_On(const Place& place, const Airplane* except) const;
    int Colour_After_Claims(const Place& gate, const Airplane* except) const;
    float Jitter(float amount);

    std::optional<Vector2i> Aim();
    std::optional<Vector2i> Aim_At_Airplane(const Airplane& target);
    std::optional<Vector2i> Aim_At_Place(const Place& place);
    bool Clear_For_Airplane(const Airplane& target, const Vector2i& at) const;
    bool Clear_For_Place(const Vector2i& at) const;
    bool Over_Button(const Vector2i& at) const;
    bool On_Screen(const Vector2i& at) const;
    void Map_Places();
    bool Move_Mouse(const Vector2i& aim, float step);
    void Press(const Vector2i& at);

    bool Is_On_Field(const Airplane* airplane) const;
    bool Is_On_Field(const Place* place) const;

    Airport& mAirport;
    ScriptedInputSource& mInput;
    std::mt19937 mRandom;
    ClickPacer mPacer;

    // The source's clock, milliseconds.
    double mEventTime = 0.0;
    bool mStarted = false;
    Vector2f mMouse{400.0f, 300.0f};
    Vector2i mMouseSent{-1, -1};
    bool mButtonDown = false;
    float mCooldown = 0.0f;

    std::optional<Plan> mPlan;
    std::optional<Vector2i> mLastAim;
    Pending mPending = Pending::Nothing;
    Place* mPendingPlace = nullptr;
    std::vector<std::pair<Airplane*, float>> mPauses;

    // Where each place can be clicked: points of a grid whose topmost place
    // is that one, for the field they were mapped on.
    std::vector<Place*> mMappedPlaces;
    std::map<const Place*, std::vector<Vector2i>> mPlacePoints;
    // Offsets around an airplane's pick point, nearest first.
    std::vector<Vector2i> mAirplaneOffsets;
    std::optional<Positions> mReloading;

    // This level's clicks and refused orders, for the log.
    bool mWasPlaying = false;
    int mLevelPresses = 0;
    int mLevelRefused = 0;
};
