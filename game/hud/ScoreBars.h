#pragma once

#include <array>
#include <string>

class Archive;
struct LevelClock;

// The five thresholds a level's score is judged against (Goal, Expert,
// Master, Supreme, Perfect) and how far the player has come: the bars
// reached, and the fraction towards the next one as the HUD shows it. The
// shown fraction follows the score smoothly, so bars are reached and lost
// when the display gets there, not the instant the score moves.
class ScoreBars
{
public:
    static constexpr int Bar_Count = 5;
    // Reaching or losing a bar restarts this countdown.
    static constexpr float Countdown_Seconds = 3.0f;
    // The Goal reached only after the time is over earns this award.
    static constexpr int Award_Overtime_Goal = 44;

    // A fresh level: nothing reached, the given values and bars available.
    void Reset(const std::array<int, Bar_Count>& values, int available);
    void Set_Value(int index, int value) { mValues.at(static_cast<size_t>(index)) = value; }
    void Set_Available(int available) { mAvailable = available; }
    // The time running out restarts the countdown, like a bar reached.
    void Restart_Countdown() { mCountdown = Countdown_Seconds; }

    // One step of x seconds towards the score.
    void Advance(float step, int score, const LevelClock& clock);

    int Get_Available() const { return mAvailable; }
    int Get_Value(int index) const { return mValues.at(static_cast<size_t>(index)); }
    const std::array<int, Bar_Count>& Get_Values() const { return mValues; }
    int Get_Reached() const { return mReached; }
    float Get_Fraction() const { return mFraction; }
    float Get_Countdown() const { return mCountdown; }
    bool Is_Goal_In_Time() const { return mGoalInTime; }

    // The shown fraction, bars reached and available, the values and the
    // countdown; the goal-in-time flag goes apart (sessions keep it later).
    void Serialize(Archive& archive);
    void Set_Goal_In_Time(bool in_time) { mGoalInTime = in_time; }

private:
    void Move_Fraction(float step, int score);
    void Reach_Bar(const LevelClock& clock);
    void Lose_Bar();

    int mAvailable = 4;
    std::array<int, Bar_Count> mValues{};
    int mReached = 0;
    float mFraction = 0.0f;
    float mCountdown = 0.0f;
    bool mGoalInTime = false;
};
