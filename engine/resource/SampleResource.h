#pragma once

#include "engine/resource/Resource.h"

class Sample;

// A sound effect or a tune, held in memory or streamed, made by the mixer of
// the screen that owns the group.
class SampleResource : public Resource
{
public:
    // `id` is the name the game fetches it by, which the log uses.
    SampleResource(std::string id, std::string path, bool streamed)
        : Resource(SAMPLE_RESOURCE, std::move(path)), mId(std::move(id)), mStreamed(streamed)
    {
    }

    // Without a mixer (no screen), or when a held sample cannot be decoded,
    // the payload stays null and that is logged: the game plays on without
    // that sound, as it draws on without a picture that did not load.
    void Load(ResourceGroup& group) override;
    // Hands the sample back to the mixer, which frees it once no line plays it.
    void Unload(ResourceGroup&) override;
    bool Is_Loaded() const override { return mSample != nullptr; }

    Sample* Get_Sample() const { return mSample; }
    bool Is_Streamed() const { return mStreamed; }

private:
    std::string mId;
    bool mStreamed;
    Sample* mSample = nullptr;
};
