#pragma once

#include <algorithm>

// How much a control shows its highlighted look, 0..1: it follows the
// pointer at 8 per second each way, and the normal and highlighted pictures
// are drawn with opacities 1 - value and value.
class HoverValue
{
public:
    static constexpr float kRate = 8.0f;

    void Update(bool hovered, float seconds)
    {
        mValue = std::clamp(mValue + (hovered ? kRate : -kRate) * seconds, 0.0f, 1.0f);
    }
    void Reset() { mValue = 0.0f; }
    float Get() const { return mValue; }

private:
    float mValue = 0.0f;
};
