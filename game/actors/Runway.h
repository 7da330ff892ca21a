#pragma once

#include "game/actors/Place.h"
#include "game/specials/BlockableRunway.h"

class Fog;
class Ice;
class Object;
class Sand;
class Surface;

// Where airplanes land and take off. Consecutive landings (or take-offs)
// inside the combo window multiply the points, shown by the combo arrows
// along the runway; usage arrows show where a reserved airplane will roll.
// Fog, ice and sand dropped on an idle runway close it until they clear.
class Runway : public Place, public BlockableRunway
{
public:
    enum State
    {
        Free_State = 0,
        Reserved_For_Take_Off = 1,
        Taking_Off = 2,
        Landed_On = 3,
        Reserved_For_Landing = 4,
    };

    // Runways are numbered 1 to 5.
    static constexpr int Max_Number = 5;
    // A combo window longer than this (seconds) can only come from damage.
    static constexpr float Max_Combo_Time = 600.0f;

    // The biggest combo multiplier paid.
    static constexpr int Max_Multiplier = 4;
    // A combo of this many or more that runs out earns its award.
    static constexpr int Award_Combo = 4;
    static constexpr int Award_Combo_Ran_Out = 25;

    // For the object factory: a runway about to be read back from a save.
    Runway() = default;
    // `direction` mirrors the runway: its waypoint sits at the left end and
    // airplanes take off to the right.
    Runway(const Vector2f& position, int type, int number, bool direction);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Place::Draw;

    int Get_Type() const override { return Runway_Place; }
    void Free() override;
    bool Is_Needed_By(Airplane& airplane) override;
    // Pays the landing or the take-off; true after a landing (the airplane
    // stays on the runway), false after a take-off.
    bool Start_Service(Airplane& airplane) override;
    void Reserve(Airplane& airplane) override;
    bool Is_Busy(Airplane& airplane) override;
    bool Can_Accept(Airplane& airplane, bool show_hint) override;
    Vector2f Get_Hover_Scale() const override;
    // Where the blockers lying on the runway find it (see BlockableRunway).
    const Vector2f& Get_Position() const override { return Place::Get_Position(); }
    float Get_Z() const override { return Place::Get_Z(); }
    bool Is_Skippable(Airplane&) override { return false; }
    void Load_Resources() override;

    // ---- Blockers (the airport drops them on a free, idle runway) -----------
    // Each does nothing while a blocker of its kind is still on the runway.
    void Add_Fog();
    void Add_Ice();
    void Add_Sand();
    // A blocker has cleared: the runway forgets it and opens again.
    void Blocker_Released(const Object& blocker) override;
    Fog* Get_Fog() const { return mFog; }
    Ice* Get_Ice() const { return mIce; }
    Sand* Get_Sand() const { return mSand; }
    bool Is_Blocked() const { return mFog || mIce || mSand; }

    // Seconds the runway has been free since it was last used.
    float Get_Idle_Time() const { return mIdleTime; }

    int Get_State() const { return mState; }
    int Get_Number() const { return mNumber; }
    int Get_Descriptor_Type() const { return mType; }
    bool Get_Direction() const { return mDirection; }
    float Get_Combo_Time() const { return mComboTime; }
    int Get_Landing_Combo() const { return mLandingCombo; }
    int Get_Take_Off_Combo() const { return mTakeOffCombo; }
    int Get_Best_Landing_Combo() const { return mBestLandingCombo; }
    int Get_Best_Take_Off_Combo() const { return mBestTakeOffCombo; }
    float Get_Landing_Combo_Timer() const { return mLandingComboTimer; }
    float Get_Take_Off_Combo_Timer() const { return mTakeOffComboTimer; }
    bool Get_Approach_Arrows_On() const { return mApproachArrowsOn; }

private:
    // A combo window: filling while armed (it disarms when full), draining
    // otherwise, by `step` of the window.
    static void Step_Combo(bool& armed, float& timer, float step, float drain_rate);
    // A combo count over 1 whose window has closed ends; a long one earns
    // its award.
    void End_Combo(float timer, int& count);
    // The count after one more operation, and the best count so far.
    static int Count_Operation(float timer, int& count, int& best);
    // The burst, the bonus text and the sound of a paid multiplier.
    void Celebrate(Airplane& airplane, int multiplier) const;

    // Refuses values read from a session that the runway cannot use.
    void Check_Loaded() const;
    void Update_Combos(float seconds);
    void Update_Service();
    void Draw_Usage_Arrows() const;
    void Draw_Combo_Arrows(float timer, int count, Surface* arrow, float sign) const;

    int mState = Free_State;
    bool mTakeOffArmed = false;
    float mTakeOffComboTimer = 0.0f;
    bool mLandingArmed = false;
    float mLandingComboTimer = 0.0f;
    int mBestLandingCombo = 0;
    int mBestTakeOffCombo = 0;
    bool mApproachArrowsOn = false;
    float mApproachArrowsOpacity = 0.0f;
    float mArrowsPhase = 0.0f;
    bool mOperationDirection = false;
    float mComboTime = 0.0f;
    int mLandingCombo = 1;
    int mTakeOffCombo = 1;
    bool mDirection = false;
    int mType = 0;
    int mNumber = 0;
    float mIdleTime = 0.0f;
    Fog* mFog = nullptr;
    Ice* mIce = nullptr;
    Sand* mSand = nullptr;

    // Looked up again after a load.
    Surface* mBack = nullptr;
    Surface* mNumberImage = nullptr;
    Surface* mComboLeft = nullptr;
    Surface* mComboRight = nullptr;
    Surface* mUsingLeft = nullptr;
    Surface* mUsingRight = nullptr;
    Surface* mComboLabels[3] = {nullptr, nullptr, nullptr};
};
