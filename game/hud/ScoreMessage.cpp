/*
 * Draws a short text that rises from a fixed point, grows and fades over Lifetime seconds. Update
 * advances mAge and tells the caller whether the message should stay. Get_Opacity, Get_Scale and
 * Get_Y all depend on mAge alone, and Draw combines them into one transform. The font pointer is
 * not saved, so each constructor and each load through Serialize looks it up again.
 */
#include "game/hud/ScoreMessage.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <utility>

namespace {
const ClassRegistration registration("ScoreMessage", &Create_Default<ScoreMessage>);

constexpr const char* Font_Id = "FONTS.ULTRA";
constexpr float Rise_Speed = 20.0f; // pixels per second
constexpr float Fade_In = 0.5f;
constexpr float Fade_Out = 2.0f;
} // namespace

ScoreMessage::ScoreMessage()
{
    Load_Resources();
}

ScoreMessage::ScoreMessage(std::u16string text) : mText(std::move(text))
{
    Load_Resources();
}

const char* ScoreMessage::Get_Class_Name() const
{
    return "ScoreMessage";
}

void ScoreMessage::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mText & mAge);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite("ScoreMessage", {{"age", mAge}});
        Load_Resources();
    }
}

bool ScoreMessage::Update(float seconds)
{
    mAge += seconds;
    // The message reports itself finished once mAge reaches Lifetime (3 s), the same age at which
    // Get_Opacity reaches 0.
    return mAge < Lifetime;
}

float ScoreMessage::Get_Opacity() const
{
    // Opacity climbs from 0 to 1 over the first half second (age 0.25 gives 0.5), holds at 1, then
    // falls linearly from age 2 to 0 at age 3 (age 2.5 gives 0.5). The max keeps it from going
    // negative if Draw runs past Lifetime.
    if (mAge < Fade_In)
        return 2.0f * mAge;
    if (mAge > Fade_Out)
        return std::max(0.0f, 3.0f - mAge);
    return 1.0f;
}

float ScoreMessage::Get_Y() const
{
    // The text moves up 20 pixels each second from Start_Y: at age 0.5 it is drawn at y 6.
    return Start_Y - Rise_Speed * mAge;
}

void ScoreMessage::Draw()
{
    const float opacity = Get_Opacity();
    // Nothing is drawn without the font or when the text is fully transparent.
    if (!mFont || opacity <= 0.0f)
        return;
    Transform transform;
    transform.Scale(Get_Scale());
    transform.Modulate_Transparency(opacity);
    transform.Move(Start_X, Get_Y());
    mFont->Draw(transform, mText, H_CENTER, V_CENTER);
}

void ScoreMessage::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mFont = resources.Find_CachedFontTT(Font_Id);
}
