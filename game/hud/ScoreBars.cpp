#include "game/hud/ScoreBars.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "game/actors/AirportInterface.h"
#include "game/hud/LevelClock.h"
#include "game/hud/GoalBanner.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// However far off the score is, the display never crawls slower than this
// nor jumps faster than that (fractions of a bar per second).
constexpr float Slowest_Speed = 0.05f;
constexpr float Fastest_Speed = 0.9f;
// A bar lost while all of them were reached leaves the display just short
// of the top, where the score is about to win it back.
constexpr float Just_Below_Top = 0.999f;
void Earn(int award, int data)
{
    if (AirportInterface* airport = AirportInterface::Get_Current())
        airport->Earn_Award(award, data);
}

} // namespace

void ScoreBars::Reset(const std::array<int, Bar_Count>& values, int available)
{
    *this = ScoreBars();
    mValues = values;
    mAvailable = std::clamp(available, 0, Bar_Count);
}

void ScoreBars::Advance(float step, int score, const LevelClock& clock)
{
    if (mCountdown > 0.0f)
        mCountdown = std::max(0.0f, mCountdown - step);
    if (mReached < mAvailable)
        Move_Fraction(step, score);
    if (mFraction >= 1.0f && mReached < Bar_Count && mReached < mAvailable)
        Reach_Bar(clock);
    if (mFraction < 0.0f && mReached > 0)
        Lose_Bar();
    if (mReached > 0 && mReached == mAvailable && score < mValues[static_cast<size_t>(mReached - 1)]) {
        Lose_Bar();
        mFraction = Just_Below_Top;
    }
    mFraction = std::max(mFraction, 0.0f);
}

void ScoreBars::Move_Fraction(float step, int score)
{
    const int next = mValues[static_cast<size_t>(mReached)];
    const int prev = mReached > 0 ? mValues[static_cast<size_t>(mReached - 1)] : 0;
    // Two bars of one value (a faulty level entry) have no way between
    // them: the score is either past the next one or not.
    const float target = next > prev ? static_cast<float>(score - prev) / static_cast<float>(next - prev)
                                     : (score >= next ? 1.0f : 0.0f);
    const float difference = target - mFraction;
    const float speed = std::clamp(std::fabs(difference), Slowest_Speed, Fastest_Speed);
    const float move = step * speed;
    if (move >= std::fabs(difference))
        mFraction = target;
    else
        mFraction += difference > 0.0f ? move : -move;
}

void ScoreBars::Reach_Bar(const LevelClock& clock)
{
    if (mReached == 0) {
        if (!clock.mTimeOver) {
            mGoalInTime = true;
        } else if (!mGoalInTime) {
            Earn(Award_Overtime_Goal, static_cast<int>(clock.mSinceTimeOver));
            mGoalInTime = true;
        }
    }
    ++mReached;
    mFraction -= 1.0f;

    char sound[40];
    std::snprintf(sound, sizeof sound, "SOUNDS.GOAL_%1d_ACHIEVED", mReached);
    GameServices::Get().Play_Effect(sound);
    GoalBanner::Celebrate(mReached);
    mCountdown = Countdown_Seconds;
}

void ScoreBars::Lose_Bar()
{
    GameServices::Get().Play_Effect(mReached == 1 ? "SOUNDS.GOAL_1_LOST" : "SOUNDS.GOAL_GENERIC_LOST");
    --mReached;
    mFraction += 1.0f;
    mCountdown = Countdown_Seconds;
}

void ScoreBars::Serialize(Archive& archive)
{
    // The unused float keeps the place the saved sessions have for it.
    float reserved = 0.0f;
    (archive & mFraction & reserved & mReached & mAvailable);
    for (int& value : mValues)
        (archive & value);
    (archive & mCountdown);
    if (archive.Is_Loading()) {
        // The bars reached index the values; the fraction moves the display.
        using namespace ArchiveChecks;
        Check_Range(mAvailable, 0, Bar_Count, "ScoreBars", "bars available");
        Check_Range(mReached, 0, Bar_Count, "ScoreBars", "bars reached");
        Check_Finite("ScoreBars", {{"fraction", mFraction}, {"countdown", mCountdown}});
    }
}
