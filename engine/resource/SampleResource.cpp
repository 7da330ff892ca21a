/*
 * Loads a sample through the mixer of the owning screen of the group, keeps the mixer's object by
 * pointer, and hands it back on unload.
 */
#include "engine/resource/SampleResource.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Sample.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/resource/ResourceGroup.h"

void SampleResource::Load(ResourceGroup& group)
{
    Screen* owner = group.Get_Owner();
    Mixer* mixer = owner ? owner->Get_Mixer() : nullptr;
    if (!mixer) {
        Log::Get().Printf("SampleResource::Load -> Cannot load: %s\n", Get_Path().c_str());
        return;
    }
    try {
        // If Create_Sample throws, the assignment never happens and mSample keeps its earlier
        // value, which is null for a fresh resource.
        mSample = &mixer->Create_Sample(Get_Path(), mStreamed, RESOURCES_DIRECTORY, mId);
    } catch (const Nimbo::Exception& failure) {
        Log::Get().Printf("SampleResource::Load -> Cannot load %s: %s\n", mId.c_str(), failure.what());
    }
}

void SampleResource::Unload(ResourceGroup&)
{
    if (mSample)
        mSample->Release();
    // Cleared even when nothing was loaded, so Is_Loaded reports false and a second Unload does
    // nothing.
    mSample = nullptr;
}
