#pragma once

#include "game/profiles/LevelVariant.h"

// A level of the level database: the normal variant and the variant played
// when the player owns the stage's extra airplane.
struct LevelRecord
{
    LevelVariant mNormal;
    LevelVariant mExtraPlane;

    LevelVariant& Get_Variant(bool extra_plane) { return extra_plane ? mExtraPlane : mNormal; }
    const LevelVariant& Get_Variant(bool extra_plane) const { return extra_plane ? mExtraPlane : mNormal; }
};
