/*
 * Shows a stage-level label such as "2-5" that eases in and out. mAmount moves toward 1 while
 * mShown is set and toward 0 otherwise, at one unit per second. Draw turns mAmount into scale and
 * transparency. The font pointer is not saved, so it is looked up again after construction and
 * after every load.
 */
#include "game/hud/ShowAreaLevel.h"

#include "engine/core/TextConversion.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cstdio>

namespace {
const ClassRegistration registration("ShowAreaLevel", &Create_Default<ShowAreaLevel>);

constexpr const char* Font_Id = "FONTS.WHITE";
} // namespace

ShowAreaLevel::ShowAreaLevel()
{
    Load_Resources();
}

ShowAreaLevel::ShowAreaLevel(int stage, int level)
{
    char text[32];
    // Two ints and a dash need at most 24 bytes with the terminator, so the 32-byte buffer is
    // never truncated.
    std::snprintf(text, sizeof text, "%d-%d", stage, level);
    mText = Utf8_To_Utf16(text);
    Load_Resources();
}

const char* ShowAreaLevel::Get_Class_Name() const
{
    return "ShowAreaLevel";
}

void ShowAreaLevel::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mShown & mAmount & mText);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        Check_Finite("ShowAreaLevel", {{"amount", mAmount}});
        Load_Resources();
    }
}

bool ShowAreaLevel::Update(float seconds)
{
    // Example: a shown label at amount 0.7 with a 0.5 s frame reaches 1.2, which is clamped to 1.
    // Returning true keeps the label alive for good.
    mAmount = std::clamp(mAmount + (mShown ? seconds : -seconds), 0.0f, 1.0f);
    return true;
}

// Grows from half size while it fades in, so the label pops into place.
void ShowAreaLevel::Draw()
{
    if (!mFont || mAmount <= 0.0f)
        return;
    Transform transform;
    // At full amount no scale or transparency is applied, so the label draws at its natural size.
    // At amount 0.5 it draws at 0.75 size and half opacity.
    if (mAmount < 1.0f) {
        transform.Scale(0.5f + 0.5f * mAmount);
        transform.Modulate_Transparency(mAmount);
    }
    transform.Move(X, Y);
    mFont->Draw(transform, mText, H_LEFT, V_CENTER);
}

void ShowAreaLevel::Load_Resources()
{
    mFont = GameServices::Get().Get_Resources().Find_CachedFontTT(Font_Id);
}
