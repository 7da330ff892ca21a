#pragma once

#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/object/Object.h"

#include <array>

class AirportInterface;
class CachedFontTT;
class Surface;

// The strip across the top of a level: the score on eight rolling digit
// wheels, the progress towards the five score bars, the level clock and the
// menu button. It reads everything from the airport it belongs to.
class InGameGUI : public Object
{
public:
    static constexpr int Wheel_Count = 8;
    // The digit strip: 30 pixels a digit, and the band the wheels turn in.
    static constexpr float Digit_Pitch = 30.0f;
    static constexpr float Wheel_Top = 315.0f;
    static constexpr float Wheel_Bottom = 15.0f;
    // The progress band, and where the marker rests with all bars reached.
    static constexpr float Bar_Left = 246.0f;
    static constexpr float Bar_Width = 230.0f;

    struct Wheel
    {
        float position = 0.0f;
        float target = 0.0f;
        float speed = 0.0f;
    };

    explicit InGameGUI(AirportInterface& airport);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    // Each frame before the field reads its clicks: takes Escape and the
    // menu button's clicks.
    void Handle_Input();
    void Draw() override;
    using Object::Draw;

    // Where the digit d rests on the strip.
    static float Digit_Position(int digit);

    int Get_Shown_Score() const { return mScoreShown; }
    const Wheel& Get_Wheel(int i) const { return mWheels.at(static_cast<size_t>(i)); }
    // A score below zero shows in red, with a minus on the leftmost wheel.
    bool Shows_Red() const { return mScoreTarget < 0; }
    float Get_Marker() const { return mMarker; }
    float Get_Hover_Fader() const { return mHoverFader; }

private:
    void Update_Marker();
    void Update_Wheels(float seconds);
    void Update_Menu_Button(float seconds);
    float Threshold_X(int bar) const;

    void Draw_Wheels() const;
    void Draw_Progress() const;
    void Draw_Back() const;
    void Draw_Menu() const;
    void Draw_Clock() const;
    void Load_Resources();

    AirportInterface& mAirport;
    int mScoreShown = 0;
    int mScoreTarget = 0;
    std::array<Wheel, Wheel_Count> mWheels{};
    float mMarker = Bar_Left;
    bool mHover = false;
    float mHoverFader = 0.0f;
    float mTime = 0.0f;

    Surface* mBack = nullptr;
    Surface* mRedNumbers = nullptr;
    Surface* mRedMinus = nullptr;
    Surface* mBlackNumbers = nullptr;
    Surface* mYellowDisc = nullptr;
    Surface* mBlueOrangeDisc = nullptr;
    Surface* mNoMoreTime = nullptr;
    Surface* mSeparator = nullptr;
    Surface* mMenuOver = nullptr;
    Surface* mProgressEffect = nullptr;
    Surface* mMoneySign = nullptr;
    CachedFontTT* mWhiteFont = nullptr;

    ConsoleVariable<bool> mActive{u"InGameGUI.Active", true};
    ConsoleVariable<float> mProgressCurve{u"InGameGUI::ProgressCurve", 0.6f};
    // Registered for the console; nothing reads it.
    ConsoleVariable<bool> mDetailedClock{u"InGameGUI::DetailedClock", false};
};
