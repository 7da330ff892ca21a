#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "game/actors/Place.h"

#include <array>

class GateDescriptor;
class Surface;

// Where an airplane unloads its passengers after landing and boards new ones
// before take-off. A gate remembers the colour of the airplanes it served in
// a row: each further airplane of that colour raises its multiplier, up to
// x4, and the gate's coloured part blinks when the streak colour changes.
class Gate : public Place
{
public:
    enum State
    {
        Free_State = 0,
        Reserved = 1,
        Unloading = 2,
        Loading = 3,
        // The work is done but the airplane still stands at the gate.
        Loading_Finished = 4,
        Unloading_Finished = 5,
    };

    static constexpr int Max_Multiplier = 4;
    // Gates are lettered A to E.
    static constexpr int Max_Gates = 5;
    // Seconds the coloured part blinks after the streak colour changed.
    static constexpr float Blink_Time = 1.0f;
    // Patience an airplane regains when the gate starts serving it.
    static constexpr float Service_Energy = 0.25f;

    // For the object factory: a gate about to be read back from a save.
    Gate() = default;
    // A gate of artwork `type` at `position`, named by `letter` ('A' ...).
    Gate(const Vector2f& position, int type, char16_t letter);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    void Draw() override;
    using Place::Draw;
    bool Update(float seconds) override;

    int Get_Type() const override { return Gate_Place; }
    void Free() override { mState = Free_State; }
    bool Is_Needed_By(Airplane& airplane) override;
    bool Start_Service(Airplane& airplane) override;
    void Reserve(Airplane& airplane) override;
    bool Is_Busy(Airplane& airplane) override;
    bool Can_Accept(Airplane& airplane, bool show_hint) override;
    bool Is_Skippable(Airplane&) override { return false; }
    void Load_Resources() override;

    int Get_State() const { return mState; }
    int Get_Multiplier() const { return mMultiplier; }
    int Get_Streak_Colour() const { return mStreakColour; }
    int Get_Previous_Colour() const { return mPreviousColour; }
    float Get_Blink_Timer() const { return mBlinkTimer; }
    float Get_Speed() const { return mSpeed; }
    float Get_Progress() const { return mProgress; }
    int Get_Gate_Number() const { return mGateNumber; }
    int Get_Descriptor_Type() const { return mType; }
    bool Is_Returning_Airplane() const { return mReturningAirplane; }
    // The colour pair the coloured part is drawn in now (blinking between the
    // previous and the streak colour for a moment after a change).
    void Get_Streak_Colours(Color& top, Color& bottom) const;

private:
    const GateDescriptor& Record() const;
    // Refuses values read from a session that the gate cannot use.
    void Check_Loaded() const;
    void Update_Streak(const Airplane& airplane);
    void Celebrate_Combo(Airplane& airplane) const;
    void Work(float seconds, int finished_state);
    // The served airplane may have flown off the field since.
    bool Current_Airplane_Is_Gone() const;
    float Current_Loading_Time() const;

    void Draw_Arrows(const Vector2f& at) const;
    void Draw_Work_Bar(const Vector2f& at) const;

    float mSpeed = 0.0f;
    int mPreviousColour = 0;
    int mStreakColour = 0;
    int mMultiplier = 1;
    int mState = Free_State;
    float mBlinkTimer = 0.0f;
    bool mReturningAirplane = false;
    float mProgress = 0.0f;
    int mType = 0;
    int mGateNumber = 0;

    Surface* mColourImage = nullptr;
    Surface* mFront = nullptr;
    Surface* mLetter = nullptr;
    std::array<Surface*, 4> mLoadingArrows{};
    std::array<Surface*, 4> mUnloadingArrows{};
    // "INDICATORS.X2" .. "INDICATORS.X4", by multiplier - 2.
    std::array<Surface*, 3> mMultiplierLabels{};
    Surface* mUnloadingIcon = nullptr;
    Surface* mUnloadingBar = nullptr;
    Surface* mLoadingIcon = nullptr;
    Surface* mLoadingBar = nullptr;
};
