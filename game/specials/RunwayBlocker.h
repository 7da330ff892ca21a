#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"

#include <string>

class BlockableRunway;
class Surface;

// Fog, ice or sand lying on a runway. While it is there the runway refuses
// every airplane; when it clears it tells its runway, which opens again, and
// then fades away. It shows up over a second or less, gives the airport a
// moment to send the remedy the player bought, blocks for its time and goes.
//
// Clear() is how a remedy (or anything else that removes the blocker early)
// sends it away.
class RunwayBlocker : public ZObject
{
public:
    // Seconds after it appears that the blocker calls its remedy.
    static constexpr float Remedy_Delay = 2.0f;

    // Removes the blocker early: the runway opens now or after a short
    // clearing, depending on the kind.
    virtual void Clear() = 0;

    void Serialize(Archive& archive) override;

    BlockableRunway* Get_Runway() const { return mRunway; }
    int Get_Phase() const { return mPhase; }
    // Seconds into the current stretch of its life (see each kind).
    float Get_Phase_Timer() const { return mPhaseTimer; }
    float Get_Amount() const { return mAmount; }
    // True while the runway is still closed by it.
    bool Is_Blocking() const { return mBlocking; }

protected:
    RunwayBlocker() = default;
    RunwayBlocker(BlockableRunway& runway, float depth);

    // Opens the runway again (once).
    void Release_Runway();
    // Sends the remedy the player bought for this kind of blocker; false
    // when none is owned. The level's remedy flags belong to the airport,
    // which does not hand them out yet, so no remedy comes.
    virtual bool Call_Remedy() { return false; }
    // Fog and ice: they appear, call their remedy, block for `release_time`
    // seconds unless cleared sooner, and fade. False once they have faded.
    bool Update_Phases(float seconds, float release_time);
    // The highest phase number of the kind (Update_Phases knows 0 to 3).
    virtual int Get_Last_Phase() const { return 3; }

    // Surfaces by id; nothing when the game's resource list is not loaded
    // (tools, unit tests).
    static Surface* Find_Surface(const std::string& id);

    BlockableRunway* mRunway = nullptr;
    int mPhase = 0;
    float mPhaseTimer = 0.0f;
    float mAmount = 0.0f;
    bool mBlocking = true;

private:
    void Serialize_Runway(Archive& archive);
};
