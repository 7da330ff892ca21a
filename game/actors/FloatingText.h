#pragma once

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Vector2.h"

#include <string>

// A short text over an airplane (points, a penalty, a judgement): it rises
// from where it appeared and goes after a few seconds.
struct FloatingText
{
    static constexpr float Rise_Speed = 15.0f; // pixels per second
    static constexpr float Lifetime = 3.0f;    // seconds

    std::u16string text;
    std::string font_id; // "FONTS.SCORE", "FONTS.SCORE_NEGATIVE" or "FONTS.MAIN"
    Vector2f start;
    float age = 0.0f;

    Vector2f Get_Position() const { return {start.x, start.y - Rise_Speed * age}; }
    bool Is_Over() const { return age >= Lifetime; }

    void Serialize(Archive& archive) { (archive & text & font_id & start & age); }
};
