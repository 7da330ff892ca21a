#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"
#include "game/actors/Smoke.h"

#include <memory>
#include <vector>

// The tyre smoke behind one airplane while it touches down or rolls for
// take-off. The airplane feeds it every frame with where its wheels are and
// how fast they move; the tail lays puffs along the way, more of them the
// faster it goes, and keeps them until they have faded.
//
// When the airplane lets it go (or stops feeding it, as after a saved game
// was read back), the puffs already out live their time and the tail then
// removes itself.
class SmokeTail : public ZObject
{
public:
    // Seconds without food after which a tail counts as let go.
    static constexpr float Starving_Time = 0.5f;
    static constexpr float Min_Interval = 0.005f;
    // Without smoke density the next puff is as good as never due.
    static constexpr float Max_Interval = 1.0e6f;

    SmokeTail() = default;

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    // One frame of the airplane's run: `seconds` long, ending at `position`
    // with on-screen `velocity`; new puffs stand at `depth`.
    void Feed(const Vector2f& position, float depth, const Vector2f& velocity, float seconds);
    void Let_Go() { mLetGo = true; }

    // Seconds between two puffs at `speed` pixels per second.
    static float Interval(float speed);
    const std::vector<std::unique_ptr<Smoke>>& Get_Puffs() const { return mPuffs; }

private:
    std::vector<std::unique_ptr<Smoke>> mPuffs;
    float mEmissionTimer = 0.0f;
    float mUnfedTime = 0.0f;
    bool mLetGo = false;
};
